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
#include <optional>
#include <regex>
#include <set>
#include <span>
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
    // follows its unit list; the notes write "Text19, list shows µmol/L"):
    // the field, the list's texts (each must have its row) and the range
    // for a text.
    std::string listField;
    std::vector<std::string> listTexts;
    std::function<const PlausibleRange*(const std::string&)> byListText;

    CheckedRanges& Add(std::span<const FieldRange> table) {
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

// A range as the notes write it: "20～2000 µmol/L".
inline std::string Written(const PlausibleRange& r) {
    std::string text = ResultText(r.low) + "～" + ResultText(r.high);
    if (*r.unit) text += std::string(" ") + r.unit;
    return text;
}

// What the third column says: the note below the range and the other unit
// with its edge and conversion, "below 18: "成人公式…"" or
// "above 50: if ℉, (x - 32) ÷ 1.8 ℃", or nothing.
inline std::string WrittenSlip(const PlausibleRange& r) {
    std::vector<std::string> parts;
    if (r.belowLow) {
        parts.push_back("below " + ResultText(r.low) + ": \"" + r.belowLow + "\"");
    }
    if (const OtherUnit& o = r.slip; o.unit) {
        const bool below = std::isfinite(r.slipBelow);
        std::string text = std::string(below ? "below " : "above ") +
                           ResultText(below ? r.slipBelow : r.slipAbove) + ": if ";
        text += o.as ? std::string(o.as) + " (" + o.unit + ")" : std::string(o.unit);
        text += o.minus != 0 ? ", (x - " + ResultText(o.minus) + ")" : std::string(", x");
        if (o.times != 1) text += " × " + ResultText(o.times);
        if (o.per != 1) text += " ÷ " + ResultText(o.per);
        text += std::string(" ") + (o.into ? o.into : r.unit);
        parts.push_back(text);
    }
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
    return joined;
}

struct Row {
    std::set<std::string> fields;
    std::string condition;  // "list shows µmol/L" for a range chosen by a list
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

// Every caution the program's own part of the notes quotes as an example
// ("…，请核对", or a hint "若为 …") is one that a field of the program gives
// for one of the numbers in it, so that a changed range or conversion
// cannot leave a stale example behind.
inline void ExpectQuotedCautionsSaid(const char* program, const CheckedRanges& checked) {
    SCOPED_TRACE(program);
    std::vector<const PlausibleRange*> ranges;
    for (const auto& [f, range] : checked.byField) ranges.push_back(range);
    for (const std::string& text : checked.listTexts) {
        if (const PlausibleRange* range = checked.byListText(text)) ranges.push_back(range);
    }
    const std::string all = notes_ranges::ReadNotes();
    const std::size_t begin = all.find("\n## " + std::string(program) + ":");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = all.find("\n## ", begin + 1);
    // Lines joined as the notes window shows them.
    const std::string part =
        std::regex_replace(all.substr(begin, end - begin), std::regex("\n[ \t]*"), " ");
    const std::regex quoted("\"([^\"]*)\"");
    const std::regex number("[0-9]+(\\.[0-9]+)?");
    for (auto q = std::sregex_iterator(part.begin(), part.end(), quoted);
         q != std::sregex_iterator(); ++q) {
        const std::string example = (*q)[1];
        if (example.find("请核对") == std::string::npos && example.rfind("若为", 0) != 0) continue;
        std::vector<std::string> texts{"0"};
        for (auto n = std::sregex_iterator(example.begin(), example.end(), number);
             n != std::sregex_iterator(); ++n) {
            texts.push_back(n->str());
        }
        bool said = false;
        for (const PlausibleRange* range : ranges) {
            for (const std::string& text : texts) {
                const std::optional<std::string> caution = CautionText(*range, text);
                said = said || (caution && caution->find(example) != std::string::npos);
            }
        }
        EXPECT_TRUE(said) << "no field says \"" << example << '"';
    }
}

}  // namespace calc::test
