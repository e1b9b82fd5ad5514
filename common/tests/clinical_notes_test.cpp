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

TEST(NotesOfProgram, SharedSectionsThenTheProgramsOwn) {
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Alpha"),
              "## Intended use\nshared A\n## How numbers are read\nshared B\n```\n"
              "## Not a heading: inside a code block\n```\n"
              "## Alpha: first program\nalpha text\n### Its ranges\nalpha ranges\n");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Beta"),
              "## Intended use\nshared A\n## How numbers are read\nshared B\n```\n"
              "## Not a heading: inside a code block\n```\n"
              "## Beta: second program\nbeta text\n");
}

TEST(NotesOfProgram, NothingForAnUnknownProgram) {
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Gamma"), "");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Alph"), "");
    EXPECT_EQ(calc::NotesOfProgram(kFixture, "Not"), "");
    EXPECT_EQ(calc::NotesOfProgram("", "Alpha"), "");
}

std::string ReadNotes() {
    std::ifstream file(CLINICAL_NOTES_PATH);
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

// The real document: every program's part is there, holds its formula,
// sources, bands and ranges, and none of the other programs' parts.
TEST(NotesOfProgram, EveryProgramsPartOfTheDocument) {
    const std::string notes = ReadNotes();
    ASSERT_FALSE(notes.empty()) << CLINICAL_NOTES_PATH;
    const std::vector<std::string> programs = ListedPrograms();
    ASSERT_EQ(programs.size(), 5u) << PROGRAMS_LIST_PATH;
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        const std::string part = calc::NotesOfProgram(notes, program);
        EXPECT_NE(part.find("## Intended use"), std::string::npos);
        EXPECT_NE(part.find(std::string("## ") + program + ":"), std::string::npos);
        EXPECT_NE(part.find("### Plausible ranges"), std::string::npos);
        EXPECT_NE(part.find("Source"), std::string::npos);
        EXPECT_EQ(part.find("## How these sources were checked"), std::string::npos);
        for (const std::string& other : programs) {
            if (other != program) {
                EXPECT_EQ(part.find(std::string("## ") + other + ":"), std::string::npos) << other;
            }
        }
    }
}

}  // namespace
