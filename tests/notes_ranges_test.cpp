// The plausible ranges the clinical notes list are the ones the programs
// check: every row of each program's "Plausible ranges" table names fields
// whose ranges in the core read as the row says, and every range of a core
// has its row.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "caphos_core.h"
#include "clinical_notes.h"
#include "das28_core.h"
#include "number_text.h"
#include "pneumonia_core.h"
#include "renal_core.h"
#include "stone_core.h"

namespace {

std::string ReadNotes() {
    std::ifstream file(CLINICAL_NOTES_PATH);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A range as the notes write it: "20～2000 umol/l".
std::string Written(const calc::PlausibleRange& r) {
    std::string text = calc::ResultText(r.low) + "～" + calc::ResultText(r.high);
    if (*r.unit) text += std::string(" ") + r.unit;
    return text;
}

// What the third column says: the note below the range and the other unit
// with its edge and conversion, "below 18: "成人公式…"" or
// "above 50: if ℉, (x - 32) ÷ 1.8 ℃", or nothing.
std::string WrittenSlip(const calc::PlausibleRange& r) {
    std::vector<std::string> parts;
    if (r.belowLow) {
        parts.push_back("below " + calc::ResultText(r.low) + ": \"" + r.belowLow + "\"");
    }
    if (const calc::OtherUnit& o = r.slip; o.unit) {
        const bool below = std::isfinite(r.slipBelow);
        std::string text = std::string(below ? "below " : "above ") +
                           calc::ResultText(below ? r.slipBelow : r.slipAbove) + ": if ";
        text += o.as ? std::string(o.as) + " (" + o.unit + ")" : std::string(o.unit);
        text += o.minus != 0 ? ", (x - " + calc::ResultText(o.minus) + ")" : std::string(", x");
        if (o.times != 1) text += " × " + calc::ResultText(o.times);
        if (o.per != 1) text += " ÷ " + calc::ResultText(o.per);
        text += std::string(" ") + (o.into ? o.into : r.unit);
        parts.push_back(text);
    }
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
    return joined;
}

struct Row {
    std::set<std::string> fields;
    std::string condition;  // "list shows umol/L" for a range chosen by a list
    std::string range;
    std::string slip;
};

// The rows of the table under "### Plausible ranges" in a program's part.
std::vector<Row> RowsOf(const std::string& part) {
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

struct Program {
    const char* name;
    std::map<std::string, const calc::PlausibleRange*> ranges;  // by field
};

template <std::size_t N>
void Add(Program& p, const calc::FieldRange (&table)[N]) {
    for (const calc::FieldRange& entry : table) p.ranges[entry.field] = &entry.range;
}

TEST(NotesRanges, AreTheCoresRanges) {
    const std::string notes = ReadNotes();
    ASSERT_FALSE(notes.empty());
    Program tavrel{"Tavrel", {}}, mirobel{"Mirobel", {}}, kestrane{"Kestrane", {}},
        ovidan{"Ovidan", {}};
    Add(tavrel, das28::kPlausibleRanges);
    Add(mirobel, caphos::kPlausibleRanges);
    Add(ovidan, pneumonia::kPlausibleRanges);
    Add(kestrane, renal::kClearanceRanges);
    Add(kestrane, renal::kCockcroftGaultRanges);
    Add(kestrane, renal::kMdrdRanges);
    Add(kestrane, renal::kDomesticRanges);
    Add(kestrane, renal::kCystatinRanges);

    for (Program* p : {&tavrel, &mirobel, &kestrane, &ovidan}) {
        SCOPED_TRACE(p->name);
        std::set<std::string> listed;
        for (const Row& row : RowsOf(calc::NotesOfProgram(notes, p->name))) {
            for (const std::string& f : row.fields) {
                SCOPED_TRACE(f);
                const calc::PlausibleRange* range = nullptr;
                if (!row.condition.empty()) {
                    // Kestrane's domestic creatinine follows its unit list.
                    range = renal::DomesticCreatinineRange(row.condition);
                    listed.insert(f + " " + row.condition);
                } else if (p->ranges.count(f)) {
                    range = p->ranges[f];
                    listed.insert(f);
                }
                ASSERT_NE(range, nullptr) << "the notes list a field the program does not check";
                EXPECT_EQ(row.range, Written(*range));
                EXPECT_EQ(row.slip, WrittenSlip(*range));
            }
        }
        for (const auto& [f, range] : p->ranges) {
            EXPECT_TRUE(listed.count(f)) << f << " is not in the notes";
        }
        if (p == &kestrane) {
            for (const char* unit : renal::kCreatinineUnitItems) {
                EXPECT_TRUE(listed.count(std::string("Text19 ") + unit)) << unit;
            }
        }
    }
}

// Every caution the notes quote as an example ("…，请核对", or a hint
// "若为 …") is one that a field of the programs gives for one of the
// numbers in it, so that a changed range or conversion cannot leave a stale
// example behind.
TEST(NotesRanges, QuotedCautionsAreWhatTheFieldsSay) {
    std::vector<const calc::PlausibleRange*> ranges;
    const auto add = [&ranges](std::span<const calc::FieldRange> table) {
        for (const calc::FieldRange& entry : table) ranges.push_back(&entry.range);
    };
    add(das28::kPlausibleRanges);
    add(caphos::kPlausibleRanges);
    add(pneumonia::kPlausibleRanges);
    add(renal::kClearanceRanges);
    add(renal::kCockcroftGaultRanges);
    add(renal::kMdrdRanges);
    add(renal::kDomesticRanges);
    add(renal::kCystatinRanges);
    for (const char* unit : renal::kCreatinineUnitItems) {
        ranges.push_back(renal::DomesticCreatinineRange(unit));
    }

    // Lines joined as the notes window shows them.
    const std::string notes = std::regex_replace(ReadNotes(), std::regex("\n[ \t]*"), " ");
    const std::regex quoted("\"([^\"]*)\"");
    const std::regex number("[0-9]+(\\.[0-9]+)?");
    int examples = 0;
    for (auto q = std::sregex_iterator(notes.begin(), notes.end(), quoted);
         q != std::sregex_iterator(); ++q) {
        const std::string example = (*q)[1];
        if (example.find("请核对") == std::string::npos && example.rfind("若为", 0) != 0) continue;
        ++examples;
        std::vector<std::string> texts{"0"};
        for (auto n = std::sregex_iterator(example.begin(), example.end(), number);
             n != std::sregex_iterator(); ++n) {
            texts.push_back(n->str());
        }
        bool said = false;
        for (const calc::PlausibleRange* range : ranges) {
            for (const std::string& text : texts) {
                const std::optional<std::string> caution = calc::CautionText(*range, text);
                said = said || (caution && caution->find(example) != std::string::npos);
            }
        }
        EXPECT_TRUE(said) << "no field says \"" << example << '"';
    }
    EXPECT_GE(examples, 5);
}

// Lunfar reads no numbers: its notes say so, and list no range.
TEST(NotesRanges, LunfarHasNone) {
    const std::string part = calc::NotesOfProgram(ReadNotes(), "Lunfar");
    EXPECT_NE(part.find("### Plausible ranges"), std::string::npos);
    EXPECT_TRUE(RowsOf(part).empty());
}

}  // namespace
