// A small, strict JSON reader and writer for what a record system hands in
// and takes back. Strict where a lenient reader would hide a fault: text
// that is not UTF-8, a key given twice in one object (most readers keep the
// last silently), nesting past a fixed depth, anything after the value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace calc::json {

struct KeyValue;

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;             // UTF-8
    std::vector<Value> items;       // an array's
    std::vector<KeyValue> members;  // an object's, in order

    // An object's member by key; none when absent or not an object.
    const Value* Member(std::string_view key) const;
};

struct KeyValue {
    std::string key;
    Value value;
};

struct ParseError {
    std::size_t line = 1;    // from 1
    std::size_t column = 1;  // from 1, in bytes
    std::string what;        // in Chinese, as the reminders say it
};

inline constexpr int kMaxDepth = 32;

// The value of the whole text; a byte-order mark at its start is skipped.
std::variant<Value, ParseError> Parse(std::string_view text);

// Whether a text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

// Writes JSON with two-space indentation, or on one line, members in the
// order written.
class Writer {
  public:
    explicit Writer(bool oneLine = false) : oneLine_(oneLine) {}
    Writer& BeginObject();
    Writer& EndObject();
    Writer& BeginArray();
    Writer& EndArray();
    Writer& Key(std::string_view key);
    Writer& String(std::string_view utf8);
    Writer& Number(double value);  // null when not finite
    Writer& Bool(bool value);
    Writer& Null();
    Writer& OptionalString(const std::optional<std::string>& text);

    // The text so far, with a final line break once the outer value is closed.
    std::string Text() const;

  private:
    void BeforeValue();
    void Indent();
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool afterKey_ = false;
    bool oneLine_ = false;
};

// A JSON string literal of UTF-8 text, quotes included.
std::string Quote(std::string_view utf8);

}  // namespace calc::json
