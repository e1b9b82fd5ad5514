// The Chinese clinical notes (docs/clinical.zh.md) say what the English
// ones (docs/clinical.md) say: the same sections in the same order, every
// table row with the same numbers, every number and every cited author of a
// program's part in its Chinese part, and the plausible ranges row by row.
// A number changed in one document and not in the other fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clinical_notes.h"
#include "unit_spelling.h"

namespace {

std::string Read(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const char* const kPrograms[] = {"Tavrel", "Mirobel", "Kestrane", "Ovidan", "Lunfar"};

// A program's own part: its section of NotesOfProgram, which comes first.
std::string OwnPart(const std::string& notes, const char* program) {
    const std::string part = calc::NotesOfProgram(notes, program);
    const std::size_t next = part.find("\n## ");
    return next == std::string::npos ? part : part.substr(0, next + 1);
}

// The numbers a text writes, in order; control names in code spans
// (`Text1`) are the English document's only and are not numbers of it.
std::vector<std::string> Numbers(std::string text) {
    text = std::regex_replace(text, std::regex("`[A-Za-z]+[0-9]+`"), "");
    std::vector<std::string> numbers;
    const std::regex number("[0-9]+(\\.[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(it->str());
    }
    return numbers;
}

std::multiset<std::string> NumberSet(const std::string& text) {
    const std::vector<std::string> n = Numbers(text);
    return {n.begin(), n.end()};
}

// The rows of every table, header and rule lines left out.
std::vector<std::string> TableRows(const std::string& part) {
    std::vector<std::string> rows;
    std::istringstream lines(part);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (!line.starts_with("|")) {
            header = true;
            continue;
        }
        if (header || line.starts_with("|---")) {
            header = line.starts_with("|---") ? false : header;
            continue;
        }
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (std::size_t bar = row.find('|', start); bar != std::string::npos;
         start = bar + 1, bar = row.find('|', start)) {
        std::string cell = row.substr(start, bar - start);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
    }
    return cells;
}

// The rows of the plausible-range table, the last table of a part.
std::vector<std::string> RangeRows(const std::string& part, const char* heading) {
    const std::size_t at = part.find(heading);
    return at == std::string::npos ? std::vector<std::string>{} : TableRows(part.substr(at));
}

// Cited authors as references write them: a surname and its initials
// ("Prevoo MLL,", "Inoue E et al."), outside the tables.
std::set<std::string> Authors(const std::string& text) {
    std::set<std::string> authors;
    const std::regex author("\\b[A-Z][a-z]+ [A-Z]{1,4}(?=,| et al)");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("|")) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), author);
             it != std::sregex_iterator(); ++it) {
            authors.insert(it->str());
        }
    }
    return authors;
}

// The level-two headings of a document, programs by name.
std::vector<std::string> Outline(const std::string& notes) {
    std::vector<std::string> outline;
    std::istringstream lines(notes);
    std::string line;
    bool fenced = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("```")) fenced = !fenced;
        if (fenced || !line.starts_with("## ")) continue;
        std::string entry = "shared";
        for (const char* program : kPrograms) {
            if (line.starts_with(std::string("## ") + program + ":") ||
                line.starts_with(std::string("## ") + program + "\uFF1A")) {
                entry = program;
            }
        }
        outline.push_back(entry);
    }
    return outline;
}

class NotesInStep : public testing::Test {
  protected:
    const std::string english = Read(CLINICAL_NOTES_PATH);
    const std::string chinese = Read(CLINICAL_NOTES_ZH_PATH);
};

TEST_F(NotesInStep, SameSectionsInTheSameOrder) {
    ASSERT_FALSE(english.empty()) << CLINICAL_NOTES_PATH;
    ASSERT_FALSE(chinese.empty()) << CLINICAL_NOTES_ZH_PATH;
    EXPECT_EQ(Outline(chinese), Outline(english));
    for (const char* program : kPrograms) {
        EXPECT_FALSE(calc::NotesOfProgram(chinese, program).empty()) << program;
    }
}

TEST_F(NotesInStep, EveryTableRowHasTheSameNumbers) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const std::vector<std::string> en = TableRows(OwnPart(english, program));
        const std::vector<std::string> zh = TableRows(OwnPart(chinese, program));
        ASSERT_EQ(zh.size(), en.size());
        for (std::size_t i = 0; i < en.size(); ++i) {
            EXPECT_EQ(Numbers(zh[i]), Numbers(en[i])) << en[i] << "\n" << zh[i];
        }
    }
}

TEST_F(NotesInStep, PlausibleRangesRowByRow) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const std::vector<std::string> en =
            RangeRows(OwnPart(english, program), "### Plausible ranges");
        const std::vector<std::string> zh = RangeRows(OwnPart(chinese, program), "### 合理范围");
        EXPECT_NE(OwnPart(chinese, program).find("### 合理范围"), std::string::npos);
        ASSERT_EQ(zh.size(), en.size());
        const std::regex quoted("\"([^\"]+)\"");
        for (std::size_t i = 0; i < en.size(); ++i) {
            const std::vector<std::string> e = Cells(en[i]);
            const std::vector<std::string> z = Cells(zh[i]);
            ASSERT_GE(e.size(), 3u);
            ASSERT_EQ(z.size(), e.size()) << zh[i];
            EXPECT_EQ(z[1], e[1]) << "range of " << e[0];
            // The unit-slip hint: the same edge and the caution's own text.
            EXPECT_EQ(Numbers(z[2]), Numbers(e[2])) << e[0];
            std::smatch hint;
            if (std::regex_search(e[2], hint, quoted)) {
                EXPECT_NE(z[2].find(hint[1].str()), std::string::npos) << z[2];
            }
        }
    }
}

TEST_F(NotesInStep, EveryNumberAndAuthorOfAProgramsPart) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const std::string en = OwnPart(english, program);
        const std::string zh = OwnPart(chinese, program);
        const std::multiset<std::string> inChinese = NumberSet(zh);
        for (const std::string& n : NumberSet(en)) {
            EXPECT_TRUE(inChinese.count(n)) << n << " is not in the Chinese notes";
        }
        for (const std::string& a : Authors(en)) {
            EXPECT_NE(zh.find(a), std::string::npos) << a << " is not cited in the Chinese notes";
        }
    }
}

// What the shared parts name exactly (the system's own texts and the keys)
// is in both.
TEST_F(NotesInStep, SharedPartsQuoteTheSameTexts) {
    const std::string en =
        calc::NotesOfProgram(english, "Lunfar").substr(OwnPart(english, "Lunfar").size());
    const std::string zh =
        calc::NotesOfProgram(chinese, "Lunfar").substr(OwnPart(chinese, "Lunfar").size());
    const std::regex quoted("\"([^\"]*[^\\x00-\\x7F][^\"]*)\"");
    for (auto it = std::sregex_iterator(en.begin(), en.end(), quoted); it != std::sregex_iterator();
         ++it) {
        EXPECT_NE(zh.find((*it)[1].str()), std::string::npos) << (*it)[1].str();
    }
    for (const char* key : {"Ctrl+Shift+C", "F1"}) EXPECT_NE(zh.find(key), std::string::npos);
}

// Neither document writes litre as an l that reads as a 1, nor "mim": a unit
// in the text is written as the windows write it. Code spans quote what is
// typed or what a window once showed (`umol/l`, `ml/mim`), not units.
TEST_F(NotesInStep, NoUnitReadsAsANumber) {
    for (const std::string* notes : {&english, &chinese}) {
        std::istringstream lines(std::regex_replace(*notes, std::regex("`[^`\n]*`"), "``"));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            for (const std::string& slip : calc::probe::LitreSlips(line)) {
                ADD_FAILURE() << (notes == &english ? "clinical.md:" : "clinical.zh.md:") << number
                              << ": \"" << slip << "\" in " << line;
            }
        }
    }
}

}  // namespace
