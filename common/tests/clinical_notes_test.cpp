// The part of the clinical notes each program shows on F1.
#include "clinical_notes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kFixture =
    "# Notes\n"
    "intro\n"
    "## Intended use\n"
    "shared A\n"
    "## How numbers are read\n"
    "shared B\n"
    "```\n"
    "## Not a heading: inside a code block\n"
    "```\n"
    "## Alpha: first program\n"
    "alpha text\n"
    "### Its ranges\n"
    "alpha ranges\n"
    "## Beta: second program\n"
    "beta text\n"
    "## How these sources were checked\n"
    "after the programs\n";

TEST(NotesOfProgram, TheProgramsOwnThenTheSharedSections) {
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Alpha"),
              "## Alpha: first program\nalpha text\n### Its ranges\nalpha ranges\n"
              "## Intended use\nshared A\n## How numbers are read\nshared B\n```\n"
              "## Not a heading: inside a code block\n```\n");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Beta"),
              "## Beta: second program\nbeta text\n"
              "## Intended use\nshared A\n## How numbers are read\nshared B\n```\n"
              "## Not a heading: inside a code block\n```\n");
}

// The Chinese notes name a program before a full-width colon; a program's
// section at the end of the text still ends its page with a line break.
TEST(NotesOfProgram, FullWidthColonAndTheLastSection) {
    const char* const chinese =
        "# 说明\n"
        "## 记录结果\n共用\n"
        "## Alpha：第一个程序\n甲\n"
        "## Beta：第二个程序\n乙";
    EXPECT_EQ(calc::NotesOfProgram(chinese, "Alpha"),
              "## Alpha：第一个程序\n甲\n## 记录结果\n共用\n");
    EXPECT_EQ(calc::NotesOfProgram(chinese, "Beta"),
              "## Beta：第二个程序\n乙\n## 记录结果\n共用\n");
    EXPECT_EQ(calc::NotesOfProgram(chinese, "记录结果"), "");
}

TEST(NotesOfProgram, NothingForAnUnknownProgram) {
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Gamma"), "");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Alph"), "");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Not"), "");
    EXPECT_EQ(calc::NotesOfProgram("", "Alpha"), "");
}

std::string ReadNotes(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The programs' names, from programs.list (one a line: the name, then the
// folder; "#" starts a comment line).
std::vector<std::string> ListedPrograms() {
    std::ifstream file(PROGRAMS_LIST_PATH);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name;
        if (words >> name && name[0] != '#') names.push_back(name);
    }
    return names;
}

// The real documents: every program's part is there and comes first, holds
// its formula, sources, bands and ranges, then the shared parts, and none of
// the other programs' parts.
TEST(NotesOfProgram, EveryProgramsPartOfTheDocuments) {
    struct Document {
        const char* path;
        const char* shared;  // a shared section
        const char* ranges;  // the heading of the plausible ranges
        const char* source;
        const char* colon;
    };
    const Document documents[] = {
        {CLINICAL_NOTES_PATH, "## Intended use", "### Plausible ranges", "Source", ":"},
        {CLINICAL_NOTES_ZH_PATH, "## 适用范围", "### 合理范围", "文献来源", "\uFF1A"},
    };
    const std::vector<std::string> programs = ListedPrograms();
    ASSERT_EQ(programs.size(), 5u) << PROGRAMS_LIST_PATH;
    for (const Document& d : documents) {
        SCOPED_TRACE(d.path);
        const std::string notes = ReadNotes(d.path);
        ASSERT_FALSE(notes.empty());
        for (const std::string& program : programs) {
            SCOPED_TRACE(program);
            const std::string part = calc::NotesOfProgram(notes, program);
            EXPECT_TRUE(part.starts_with(std::string("## ") + program + d.colon));
            EXPECT_NE(part.find(d.shared), std::string::npos);
            EXPECT_NE(part.find(d.ranges), std::string::npos);
            EXPECT_LT(part.find(d.ranges), part.find(d.shared));
            EXPECT_NE(part.find(d.source), std::string::npos);
            EXPECT_EQ(part.find("## How these sources were checked"), std::string::npos);
            EXPECT_EQ(part.find("## 来源核查情况"), std::string::npos);
            for (const std::string& other : programs) {
                if (other != program) {
                    EXPECT_EQ(part.find(std::string("## ") + other), std::string::npos) << other;
                }
            }
        }
    }
}

// The Chinese notes where the desktop asks for Chinese: LANGUAGE's first
// choice where it is set, else the locale.
TEST(DesktopPrefersChinese, LanguageFirstThenTheLocale) {
    struct Case {
        const char* language;
        const char* locale;
        bool chinese;
    };
    const Case cases[] = {
        {"", "zh_CN.UTF-8", true},
        {"", "zh_TW.UTF-8", true},
        {"", "en_US.UTF-8", false},
        {"", "C.UTF-8", false},
        {"", "", false},
        {"zh_CN", "C.UTF-8", true},
        {"zh_CN:en", "en_US", true},
        {"en_US:zh_CN", "zh_CN.UTF-8", false},
        {"de", "zh_CN.UTF-8", false},
        {"", "POSIX", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::DesktopPrefersChinese(c.language, c.locale), c.chinese)
            << "LANGUAGE=" << c.language << " locale=" << c.locale;
    }
}

}  // namespace
