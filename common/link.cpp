#include "link.h"

#include <algorithm>

namespace calc {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

std::string TooLong(std::size_t bytes) {
    return "链接过长：" + std::to_string(bytes) + " 字节，最多 " + std::to_string(kMaxLinkBytes) +
           " 字节";
}

// The host of a link of our scheme (before any "/", "?" or "#"), whatever
// follows it, or why it has none.
std::variant<std::string_view, UsageError> HostOf(std::string_view link) {
    const std::string start = std::string(kLinkScheme) + "://";
    if (!SameIgnoringCase(link.substr(0, start.size()), start)) {
        return UsageError{"不是本系列程序的链接：应以 " + start + " 开头"};
    }
    const std::string_view rest = link.substr(start.size());
    return rest.substr(0, rest.find_first_of("/?#"));
}

// The parts of a link after its checks as a whole: its host and its query.
struct LinkParts {
    std::string_view host;
    std::string_view query;
};

std::variant<LinkParts, UsageError> SplitLink(std::string_view link) {
    if (link.size() > kMaxLinkBytes) return UsageError{TooLong(link.size())};
    if (auto fault = TextFault(link, kMaxLinkBytes, "链接")) return UsageError{*fault};
    auto host = HostOf(link);
    if (auto* error = std::get_if<UsageError>(&host)) return *error;
    LinkParts parts;
    parts.host = std::get<std::string_view>(host);
    std::string_view rest =
        link.substr(std::string_view(kLinkScheme).size() + 3 + parts.host.size());
    if (rest.find('#') != std::string_view::npos) {
        return UsageError{"链接中有“#”，其后的内容无法读取；文字中的“#”请写作 %23"};
    }
    const std::size_t mark = rest.find('?');
    if (mark != std::string_view::npos) parts.query = rest.substr(mark + 1);
    const std::string_view path = rest.substr(0, mark);
    if (!path.empty() && path != "/") {
        return UsageError{"链接只能指明程序：程序名之后不能带路径"};
    }
    return parts;
}

// A part of the query with its percent escapes decoded ("+" stays a plus
// sign), or why not.
std::variant<std::string, UsageError> Decoded(std::string_view part) {
    std::string out;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] != '%') {
            out += part[i];
            continue;
        }
        const int high = i + 1 < part.size() ? HexDigit(part[i + 1]) : -1;
        const int low = i + 2 < part.size() ? HexDigit(part[i + 2]) : -1;
        if (high < 0 || low < 0) {
            // The escape named as far as it is plain ASCII.
            std::string shown = "%";
            for (std::size_t k = i + 1; k < part.size() && k <= i + 2; ++k) {
                const unsigned char c = static_cast<unsigned char>(part[k]);
                if (c <= 0x20 || c >= 0x7F) break;
                shown += part[k];
            }
            return UsageError{"链接中的百分号转义“" + shown + "”无效：% 之后应为两位十六进制数字"};
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::variant<std::string, UsageError> LinkProgram(std::string_view link,
                                                  const std::vector<std::string>& programs) {
    if (link.size() > kMaxHandedLinkBytes) return UsageError{TooLong(link.size())};
    auto found = HostOf(link);
    if (auto* error = std::get_if<UsageError>(&found)) return *error;
    const std::string_view host = std::get<std::string_view>(found);
    if (host.empty()) {
        return UsageError{"链接未指明程序（" + std::string(kLinkScheme) + "://程序名?…）；可用：" +
                          JoinNames(programs)};
    }
    for (const std::string& program : programs) {
        if (SameIgnoringCase(host, program)) return program;
    }
    if (auto fault = TextFault(host, kMaxValueChars, "链接中的程序名")) return UsageError{*fault};
    return UsageError{"未知的程序“" + std::string(host) + "”；可用：" + JoinNames(programs)};
}

std::variant<Invocation, UsageError> LinkInvocation(std::string_view link,
                                                    std::string_view program) {
    auto split = SplitLink(link);
    if (auto* error = std::get_if<UsageError>(&split)) return *error;
    const auto [host, whole] = std::get<LinkParts>(split);
    if (host.empty()) {
        return UsageError{"链接未指明程序（" + std::string(kLinkScheme) + "://" +
                          std::string(program) + "?…）"};
    }
    if (!SameIgnoringCase(host, program)) {
        if (auto fault = TextFault(host, kMaxValueChars, "链接中的程序名"))
            return UsageError{*fault};
        return UsageError{"链接打开的是“" + std::string(host) + "”，不是 " + std::string(program)};
    }
    Invocation inv;
    std::string_view query = whole;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;  // "a=1&&b=2", a trailing "&"
        const std::size_t eq = part.find('=');
        auto name = Decoded(part.substr(0, eq));
        if (auto* error = std::get_if<UsageError>(&name)) return *error;
        auto value =
            Decoded(eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1));
        if (auto* error = std::get_if<UsageError>(&value)) return *error;
        const std::string& key = std::get<std::string>(name);
        if (eq == std::string_view::npos || key.empty() || key.find('=') != std::string::npos) {
            const std::string whole =
                key + (eq == std::string_view::npos ? "" : "=" + std::get<std::string>(value));
            if (auto fault = TextFault(whole, 2 * kMaxValueChars, "链接中的参数")) {
                return UsageError{*fault};
            }
            return UsageError{"链接中的参数“" + whole + "”应写作 键=值"};
        }
        std::string& text = std::get<std::string>(value);
        if (key == "patient" || key == "method") {
            std::optional<std::string>& into = key == "patient" ? inv.patient : inv.method;
            if (into) return UsageError{"链接中“" + key + "”给出了两次"};
            into = std::move(text);
        } else {
            inv.sets.push_back(key + "=" + text);
        }
    }
    return inv;
}

std::variant<HandIn, UsageError> ReadLink(std::string_view link,
                                          const ProgramCalculations& program) {
    auto inv = LinkInvocation(link, program.program);
    if (auto* error = std::get_if<UsageError>(&inv)) return *error;
    return ReadHandIn(std::get<Invocation>(inv), program, std::nullopt);
}

std::optional<std::string> LinkOfArguments(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "--") return args[1];
    return std::nullopt;
}

std::string QuotedWindowsArgument(std::string_view arg) {
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // Those before the closing quote are doubled.
    out.append(2 * backslashes, '\\');
    out += '"';
    return out;
}

}  // namespace calc
