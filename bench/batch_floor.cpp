// The floor of a batch run: the same reading, JSON reader, JSON writer and
// writing as `--compute --batch`, and no calculation. Each line is parsed
// and written back on one line.
//
//   batch_floor FILE|-
#include <cstdio>
#include <variant>

#include "hand_off_window.h"
#include "json.h"

namespace {

void Write(calc::json::Writer& w, const calc::json::Value& v) {
    using Kind = calc::json::Value::Kind;
    switch (v.kind) {
        case Kind::Null:
            w.Null();
            break;
        case Kind::Bool:
            w.Bool(v.boolean);
            break;
        case Kind::Number:
            w.Number(v.number);
            break;
        case Kind::String:
            w.String(v.string);
            break;
        case Kind::Array:
            w.BeginArray();
            for (const calc::json::Value& item : v.items) Write(w, item);
            w.EndArray();
            break;
        case Kind::Object:
            w.BeginObject();
            for (const calc::json::KeyValue& member : v.members) {
                w.Key(member.key);
                Write(w, member.value);
            }
            w.EndObject();
            break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: batch_floor FILE|-\n", stderr);
        return 2;
    }
    return calc::RunLines("batch_floor", argv[1], [](std::string_view line, std::size_t number) {
        calc::BatchLine out;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto parsed = calc::json::Parse(line);
        calc::json::Writer w(true);
        if (auto* value = std::get_if<calc::json::Value>(&parsed)) {
            Write(w, *value);
            out.computed = true;
        } else {
            w.BeginObject().Key("line").Number(double(number));
            w.Key("error").String(std::get<calc::json::ParseError>(parsed).what).EndObject();
        }
        out.out = w.Text();
        return out;
    });
}
