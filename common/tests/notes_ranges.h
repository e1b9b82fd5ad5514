// The plausible ranges the clinical notes list are the ones a program
// checks: every row of the program's "Plausible ranges" table names fields
// whose ranges in the core read as the row says, and every range of the core
// has its row. Each program's core test checks its own part of the notes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clinical_notes.h"
#include "number_text.h"
#include "plausible_range.h"

namespace calc::test {

// The ranges a program's core checks.
struct CheckedRanges {
    std::map<std::string, const PlausibleRange*> byField;

    // A range chosen by what a list shows (Kestrane's domestic creatinine
    // follows its unit list; the notes write "Text19, list shows umol/L"):
    // the field, the list's texts (each must have its row) and the range
    // for a text.
    std::string listField;
    std::vector<std::string> listTexts;
    std::function<const PlausibleRange*(const std::string&)> byListText;

    template <std::size_t N>
    CheckedRanges& Add(const FieldRange (&table)[N]) {
        for (const FieldRange& entry : table) byField[entry.field] = &entry.range;
        return *this;
    }
};

namespace notes_ranges {

inline std::string ReadNotes() {
    std::ifstream file(CLINICAL_NOTES_PATH);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A range as the notes write it: "20～2000 umol/l".
inline std::string Written(const PlausibleRange& r) {
    std::string text = ResultText(r.low) + "～" + ResultText(r.high);
    if (*r.unit) text += std::string(" ") + r.unit;
    return text;
}

// What the hint column says: "below 20: "…"" or "above 5: "…"", or nothing.
inline std::string WrittenSlip(const PlausibleRange& r) {
    if (!r.slipHint) return "";
    const bool below = std::isfinite(r.slipBelow);
    return std::string(below ? "below " : "above ") +
           ResultText(below ? r.slipBelow : r.slipAbove) + ": \"" + r.slipHint + "\"";
}

struct Row {
    std::set<std::string> fields;
    std::string condition;  // "list shows umol/L" for a range chosen by a list
    std::string range;
    std::string slip;
};

// The rows of the table under "### Plausible ranges" in a program's part.
inline std::vector<Row> RowsOf(const std::string& part) {
    std::vector<Row> rows;
    const std::size_t table = part.find("### Plausible ranges");
    if (table == std::string::npos) return rows;
    std::istringstream lines(part.substr(table));
    std::string line;
    const std::regex field("`(Text[0-9]+)`");
    const std::regex cells("^\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|");
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, cells) || line.find("`Text") == std::string::npos) continue;
        Row row;
        const std::string first = m[1];
        for (auto it = std::sregex_iterator(first.begin(), first.end(), field);
             it != std::sregex_iterator(); ++it) {
            row.fields.insert((*it)[1]);
        }
        if (const auto shows = first.find("list shows "); shows != std::string::npos) {
            row.condition = first.substr(shows + 11);
            row.condition.erase(row.condition.find_last_not_of(' ') + 1);
        }
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        row.range = trim(m[2]);
        row.slip = trim(m[3]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace notes_ranges

// The program's part of the notes lists exactly the ranges its core checks
// (none: its table has no rows).
inline void ExpectNotesListTheRanges(const char* program, const CheckedRanges& checked) {
    using namespace notes_ranges;
    SCOPED_TRACE(program);
    const std::string notes = ReadNotes();
    ASSERT_FALSE(notes.empty());
    const std::string part = NotesOfProgram(notes, program);
    EXPECT_NE(part.find("### Plausible ranges"), std::string::npos);

    std::set<std::string> listed;
    for (const Row& row : RowsOf(part)) {
        for (const std::string& f : row.fields) {
            SCOPED_TRACE(f);
            const PlausibleRange* range = nullptr;
            if (!row.condition.empty()) {
                if (checked.byListText) range = checked.byListText(row.condition);
                listed.insert(f + " " + row.condition);
            } else if (auto it = checked.byField.find(f); it != checked.byField.end()) {
                range = it->second;
                listed.insert(f);
            }
            ASSERT_NE(range, nullptr) << "the notes list a field the program does not check";
            EXPECT_EQ(row.range, Written(*range));
            EXPECT_EQ(row.slip, WrittenSlip(*range));
        }
    }
    for (const auto& [f, range] : checked.byField) {
        EXPECT_TRUE(listed.count(f)) << f << " is not in the notes";
    }
    for (const std::string& text : checked.listTexts) {
        EXPECT_TRUE(listed.count(checked.listField + " " + text)) << text;
    }
}

}  // namespace calc::test
