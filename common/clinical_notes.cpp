#include "clinical_notes.h"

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

bool IsProgramSection(std::string_view heading) {
    const std::size_t colon = heading.find(':');
    return colon != std::string_view::npos && colon > 0 &&
           heading.substr(0, colon).find(' ') == std::string_view::npos;
}

}  // namespace

std::string NotesOfProgram(std::string_view markdown, std::string_view program) {
    const std::vector<Section> sections = SectionsOf(markdown);
    std::string shared;
    std::string own;
    bool beforePrograms = true;
    for (const Section& s : sections) {
        if (IsProgramSection(s.heading)) {
            beforePrograms = false;
            if (s.heading.substr(0, s.heading.find(':')) == program) own = s.text;
        } else if (beforePrograms) {
            shared += s.text;
        }
    }
    if (own.empty()) return {};
    return shared + own;
}

}  // namespace calc
