#include "clinical_notes.h"

#include <algorithm>
#include <vector>

namespace calc {
namespace {

struct Section {
    std::string_view heading;  // the heading line without "## "
    std::string_view text;     // heading line and body
};

// The level-two sections of a Markdown text, in order. Lines inside fenced
// code blocks are never headings.
std::vector<Section> SectionsOf(std::string_view markdown) {
    std::vector<Section> sections;
    bool fenced = false;
    std::size_t start = std::string_view::npos;
    std::size_t pos = 0;
    auto close = [&](std::size_t end) {
        if (start == std::string_view::npos) return;
        std::string_view text = markdown.substr(start, end - start);
        std::string_view heading = text.substr(3, text.find('\n') - 3);
        sections.push_back({heading, text});
    };
    while (pos < markdown.size()) {
        std::size_t end = markdown.find('\n', pos);
        if (end == std::string_view::npos) end = markdown.size();
        const std::string_view line = markdown.substr(pos, end - pos);
        if (line.starts_with("```")) fenced = !fenced;
        if (!fenced && (line.starts_with("## ") || line.starts_with("# "))) {
            close(pos);
            start = line.starts_with("## ") ? pos : std::string_view::npos;
        }
        pos = end + 1;
    }
    close(markdown.size());
    return sections;
}

// The program a section is about: the single word before its heading's
// colon (plain or full-width), or nothing for a shared section.
std::string_view ProgramOf(std::string_view heading) {
    const std::size_t colon = std::min(heading.find(':'), heading.find("\uFF1A"));
    if (colon == std::string_view::npos || colon == 0) return {};
    const std::string_view name = heading.substr(0, colon);
    return name.find(' ') == std::string_view::npos ? name : std::string_view{};
}

}  // namespace

std::string NotesOfProgram(std::string_view markdown, std::string_view program) {
    const std::vector<Section> sections = SectionsOf(markdown);
    std::string shared;
    std::string own;
    bool beforePrograms = true;
    for (const Section& s : sections) {
        const std::string_view name = ProgramOf(s.heading);
        if (!name.empty()) {
            beforePrograms = false;
            if (name == program) own = s.text;
        } else if (beforePrograms) {
            shared += s.text;
        }
    }
    if (own.empty()) return {};
    // The program's own page first: it is what the reader came for.
    if (!own.ends_with('\n')) own += '\n';
    return own + shared;
}

bool DesktopPrefersChinese(std::string_view language, std::string_view locale) {
    const std::string_view first = language.substr(0, language.find(':'));
    const std::string_view asked = first.empty() ? locale : first;
    return asked.starts_with("zh");
}

}  // namespace calc
