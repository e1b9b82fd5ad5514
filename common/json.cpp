#include "json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace calc::json {
namespace {

// The length of the UTF-8 sequence at `p`, 0 when it is not a well-formed one.
std::size_t Utf8Length(std::string_view s, std::size_t p) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(p);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t code = 0;
    // Lead bytes C0 and C1 are left out because they could only start overlong two-byte forms of
    // ASCII; bytes above F4 could only start code points beyond 0x10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused instead of read past the end.
    if (p + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        // Each continuation byte must look like 10xxxxxx; its six low bits extend the code point.
        if ((byte(p + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(p + i) & 0x3F);
    }
    // Overlong three- and four-byte forms and code points above 0x10FFFF are refused. For example,
    // E0 80 80 decodes to 0, which is below 0x800, so the result is 0.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF))) return 0;
    // Surrogate code points are not characters in UTF-8, so ED A0 80 (0xD800) is refused.
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    return n;
}

// Encodes a code point in its shortest form. For example, 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One Parser reads one text once. p_ only moves forward, except where a failure first steps it
// back to the fault, and error_ keeps the last failure for Run to return.
class Parser {
  public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::variant<Value, ParseError> Run() {
        // Columns still count bytes from the text's start, mark included.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
        Value v;
        if (!ParseValue(v, 0)) return error_;
        SkipBlanks();
        // Trailing content such as "{} x" is refused, not ignored.
        if (p_ != s_.size()) return Fail("值之后还有多余的内容");
        return v;
    }

  private:
    ParseError Fail(std::string what) {
        error_ = {1, 1, std::move(what)};
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < p_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++error_.line;
                lineStart = i + 1;
            }
        }
        error_.column = p_ - lineStart + 1;
        return error_;
    }
    bool Failed(std::string what) {
        Fail(std::move(what));
        return false;
    }

    void SkipBlanks() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) {
            ++p_;
        }
    }

    bool Literal(std::string_view word) {
        if (s_.substr(p_, word.size()) != word) return Failed("无法识别的内容");
        p_ += word.size();
        return true;
    }

    // depth counts the open objects and arrays, so kMaxDepth bounds both the nesting accepted and
    // the recursion.
    bool ParseValue(Value& v, int depth) {
        SkipBlanks();
        if (p_ >= s_.size()) return Failed("内容不完整");
        const char c = s_[p_];
        if (c == '{' || c == '[') {
            if (depth >= kMaxDepth) return Failed("嵌套层数过多");
            return c == '{' ? ParseObject(v, depth + 1) : ParseArray(v, depth + 1);
        }
        if (c == '"') {
            v.kind = Value::Kind::String;
            return ParseString(v.string);
        }
        // The first letter picks the literal, and Literal then demands the whole word, so "tru" or
        // "nul" fails.
        if (c == 't') {
            v.kind = Value::Kind::Bool;
            v.boolean = true;
            return Literal("true");
        }
        if (c == 'f') {
            v.kind = Value::Kind::Bool;
            return Literal("false");
        }
        if (c == 'n') {
            v.kind = Value::Kind::Null;
            return Literal("null");
        }
        if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(v);
        return Failed("无法识别的内容");
    }

    bool ParseObject(Value& v, int depth) {
        v.kind = Value::Kind::Object;
        ++p_;
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == '}') {
            ++p_;
            return true;
        }
        while (true) {
            SkipBlanks();
            if (p_ >= s_.size() || s_[p_] != '"') return Failed("此处应为带引号的键");
            const std::size_t keyAt = p_;
            std::string key;
            if (!ParseString(key)) return false;
            // On a repeated key, p_ goes back to that key's opening quote, so the error points at
            // the repeat rather than past it.
            for (const KeyValue& member : v.members) {
                if (member.key == key) {
                    p_ = keyAt;
                    return Failed("键“" + key + "”重复");
                }
            }
            SkipBlanks();
            if (p_ >= s_.size() || s_[p_] != ':') return Failed("此处应为冒号");
            ++p_;
            Value member;
            // Members parse at the object's own depth; only a nested { or [ raises it, in
            // ParseValue.
            if (!ParseValue(member, depth)) return false;
            v.members.push_back({std::move(key), std::move(member)});
            SkipBlanks();
            if (p_ < s_.size() && s_[p_] == ',') {
                ++p_;
                // After a comma, the loop requires a quoted key, so a trailing comma as in
                // {"a":1,} fails with "key expected".
                continue;
            }
            if (p_ < s_.size() && s_[p_] == '}') {
                ++p_;
                return true;
            }
            return Failed("此处应为逗号或右花括号");
        }
    }

    bool ParseArray(Value& v, int depth) {
        v.kind = Value::Kind::Array;
        ++p_;
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == ']') {
            ++p_;
            return true;
        }
        while (true) {
            Value item;
            // After a comma, ParseValue meets the ] of a trailing comma, so [1,] fails as
            // unrecognised content.
            if (!ParseValue(item, depth)) return false;
            v.items.push_back(std::move(item));
            SkipBlanks();
            if (p_ < s_.size() && s_[p_] == ',') {
                ++p_;
                continue;
            }
            if (p_ < s_.size() && s_[p_] == ']') {
                ++p_;
                return true;
            }
            return Failed("此处应为逗号或右方括号");
        }
    }

    // Reads exactly four hex digits of either case. p_ advances only when all four are valid, so a
    // failure points at the first digit.
    bool Hex4(std::uint32_t& code) {
        if (p_ + 4 > s_.size()) return Failed("转义序列不完整");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[p_ + i];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return Failed("\\u 之后应为四位十六进制数");
            }
        }
        p_ += 4;
        return true;
    }

    bool ParseString(std::string& out) {
        ++p_;  // the opening quote
        while (true) {
            if (p_ >= s_.size()) return Failed("字符串没有结束的引号");
            const unsigned char c = static_cast<unsigned char>(s_[p_]);
            if (c == '"') {
                ++p_;
                return true;
            }
            // Raw bytes below 0x20 must be escaped inside strings, so a literal tab or newline
            // fails.
            if (c < 0x20) return Failed("字符串中有未转义的控制字符");
            if (c == '\\') {
                if (p_ + 1 >= s_.size()) return Failed("转义序列不完整");
                const char e = s_[p_ + 1];
                // p_ skips the backslash and its letter before decoding; the default case steps
                // back so the error points at the backslash.
                p_ += 2;
                switch (e) {
                    case '"':
                        out += '"';
                        break;
                    case '\\':
                        out += '\\';
                        break;
                    case '/':
                        out += '/';
                        break;
                    case 'b':
                        out += '\b';
                        break;
                    case 'f':
                        out += '\f';
                        break;
                    case 'n':
                        out += '\n';
                        break;
                    case 'r':
                        out += '\r';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u': {
                        std::uint32_t code = 0;
                        if (!Hex4(code)) return false;
                        // A low surrogate with no high surrogate before it is refused.
                        if (code >= 0xDC00 && code <= 0xDFFF) return Failed("孤立的代理项");
                        if (code >= 0xD800 && code <= 0xDBFF) {
                            std::uint32_t low = 0;
                            if (s_.substr(p_, 2) != "\\u") return Failed("孤立的代理项");
                            p_ += 2;
                            if (!Hex4(low)) return false;
                            if (low < 0xDC00 || low > 0xDFFF) return Failed("孤立的代理项");
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        }
                        AppendUtf8(out, code);
                        break;
                    }
                    default:
                        p_ -= 2;
                        return Failed("无效的转义序列");
                }
                continue;
            }
            // Unescaped bytes are copied one whole UTF-8 sequence at a time, so malformed UTF-8
            // inside a string fails here.
            const std::size_t n = Utf8Length(s_, p_);
            if (n == 0) return Failed("不是有效的 UTF-8 文字");
            out.append(s_.substr(p_, n));
            p_ += n;
        }
    }

    // Follows JSON's number grammar: an optional minus, then a lone 0 or digits, then an optional
    // fraction and exponent, each needing at least one digit. "1." and "-" fail here. "01" reads
    // as 0, after which the caller finds "1" where a separator or the end belongs.
    bool ParseNumber(Value& v) {
        const std::size_t start = p_;
        if (s_[p_] == '-') ++p_;
        const auto digits = [&] {
            const std::size_t from = p_;
            while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
            return p_ - from;
        };
        if (p_ < s_.size() && s_[p_] == '0') {
            ++p_;
        } else if (digits() == 0) {
            return Failed("数字格式不正确");
        }
        if (p_ < s_.size() && s_[p_] == '.') {
            ++p_;
            if (digits() == 0) return Failed("数字格式不正确");
        }
        if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
            ++p_;
            if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
            if (digits() == 0) return Failed("数字格式不正确");
        }
        v.kind = Value::Kind::Number;
        // from_chars reads the same span. For an out-of-range value such as 1e999 it reports an
        // error, the number becomes 0, and parsing still succeeds.
        const auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + p_, v.number);
        if (ec != std::errc() || end != s_.data() + p_) v.number = 0;
        return true;
    }

    std::string_view s_;
    std::size_t p_ = 0;
    ParseError error_;
};

}  // namespace

// Returns null for a value that is not an object or for a missing key. Since Parse refuses
// duplicate keys, at most one member of a parsed object matches.
const Value* Value::Member(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (const KeyValue& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

std::variant<Value, ParseError> Parse(std::string_view text) {
    return Parser(text).Run();
}

// Uses the same sequence rules as string parsing; an empty text counts as UTF-8.
bool IsUtf8(std::string_view text) {
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t n = Utf8Length(text, p);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

namespace {

// DEL (0x7F) is escaped along with what JSON requires. Bytes from 0x80 up pass through, so
// non-ASCII text is written as UTF-8.
bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '"' || c == '\\';
}

// Appends the literal of `utf8` to `out`: runs of plain text whole, each
// character that needs it escaped.
void AppendQuoted(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (!NeedsEscape(c)) continue;
        // Before each escaped byte, the plain run since the previous one is appended in one piece.
        out.append(utf8.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            }
        }
    }
    out.append(utf8.data() + run, utf8.size() - run);
    out += '"';
}

}  // namespace

std::string Quote(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    AppendQuoted(out, utf8);
    return out;
}

// In multi-line output each item starts on a new line, indented two spaces per open container.
// One-line output adds no whitespace.
void Writer::Indent() {
    if (oneLine_) return;
    out_ += '\n';
    out_.append(first_.size() * 2, ' ');
}

// first_.back() stays true until the current container gets its first item; every later item is
// preceded by a comma. A value right after Key gets neither comma nor line break, since Key
// already placed them. At top level (empty stack) nothing is added.
void Writer::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
        Indent();
    }
}

Writer& Writer::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

// An empty container closes on the same line as "{}"; otherwise the brace goes on its own line at
// the outer indent.
Writer& Writer::EndObject() {
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) Indent();
    out_ += '}';
    return *this;
}

Writer& Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

Writer& Writer::EndArray() {
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) Indent();
    out_ += ']';
    return *this;
}

Writer& Writer::Key(std::string_view key) {
    BeforeValue();
    AppendQuoted(out_, key);
    // Multi-line output puts a space after the colon.
    out_ += oneLine_ ? ":" : ": ";
    afterKey_ = true;
    return *this;
}

Writer& Writer::String(std::string_view utf8) {
    BeforeValue();
    AppendQuoted(out_, utf8);
    return *this;
}

Writer& Writer::Number(double value) {
    BeforeValue();
    // JSON has no NaN or infinity, so non-finite numbers are written as null.
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back as the same double; for
    // example, 0.1 is written as "0.1".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, ec == std::errc() ? end : buffer);
    return *this;
}

Writer& Writer::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

Writer& Writer::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

Writer& Writer::OptionalString(const std::optional<std::string>& text) {
    return text ? String(*text) : Null();
}

// A finished multi-line document ends with a line break. One-line output, such as a batch line,
// and unfinished output are returned as they stand.
std::string Writer::Text() const {
    return first_.empty() && !out_.empty() && !oneLine_ ? out_ + "\n" : out_;
}

}  // namespace calc::json
