#include "hand_off.h"

#include <algorithm>
#include <cstdint>

#include "caution_texts.h"
#include "fhir.h"
#include "json.h"

namespace calc {
namespace {

// Calls `each` with every code point of a UTF-8 text known to be
// well-formed, until it returns false.
template <typename Each>
void ForEachCodePoint(std::string_view s, Each each) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::uint32_t code = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!each(code)) return;
        i += n;
    }
}

// A control character, a line or paragraph separator (each would break a
// summary line), or a bidirectional mark, embedding, override or isolate
// (each can make a text read otherwise than it is stored).
bool IsForbidden(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

std::string Join(const std::vector<std::string>& items, std::string_view by = ", ") {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += by;
        out += item;
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Accepted(const HandKey& key) {
    switch (key.kind) {
        case KeyKind::Number:
            return "一个数值";
        case KeyKind::Check:
            return "true 或 false";
        case KeyKind::Pick:
        case KeyKind::Option: {
            std::vector<std::string> words;
            for (const KeyWord& w : key.words) words.push_back(w.word + "（" + w.text + "）");
            return Join(words, "、");
        }
    }
    return {};
}

// A value of a key as its field takes it, or why it is refused. `isBool`:
// the JSON value was a boolean (`flag` holds it).
std::variant<std::string, UsageError> Resolve(const HandKey& key, std::string_view text,
                                              std::optional<bool> flag) {
    const std::string name = "键“" + key.key + "”";
    if (key.kind == KeyKind::Check) {
        if (flag) return std::string(*flag ? "true" : "false");
        if (text == "true" || text == "false") return std::string(text);
        return UsageError{name + "的值应为 true 或 false"};
    }
    if (flag) return UsageError{name + "的值应为带引号的文字，不是 true 或 false"};
    if (auto fault = TextFault(text, kMaxValueChars, name + "的值")) return UsageError{*fault};
    switch (key.kind) {
        case KeyKind::Number:
            return FoldWideForms(text);
        case KeyKind::Pick:
            for (const KeyWord& w : key.words) {
                if (text == w.text || Lower(text) == Lower(w.word)) return w.text;
            }
            break;
        case KeyKind::Option:
            for (const KeyWord& w : key.words) {
                if (text == w.text || Lower(text) == Lower(w.word)) return w.word;
            }
            break;
        case KeyKind::Check:
            break;
    }
    return UsageError{name + "不接受“" + std::string(text) + "”；可用：" + Accepted(key)};
}

// The options that take a value.
const std::vector<std::string> kValued = {"--set",    "--input",  "--patient",       "--request",
                                          "--method", "--result", "--result-format", "--batch"};
const std::vector<std::string> kFlags = {"--help", "-h", "--version", "--compute", "--calculate"};

}  // namespace

const HandKey* Calculation::Key(std::string_view key) const {
    for (const HandKey& k : keys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

const HandKey* Calculation::KeyOfControl(std::string_view control) const {
    for (const HandKey& k : keys) {
        if (std::find(k.controls.begin(), k.controls.end(), control) != k.controls.end()) return &k;
    }
    return nullptr;
}

std::string Calculation::KeyList() const {
    std::vector<std::string> names;
    for (const HandKey& k : keys) names.push_back(k.key);
    return Join(names);
}

const Calculation* ProgramCalculations::Method(std::string_view name) const {
    for (const Calculation& c : methods) {
        if (c.method == name) return &c;
    }
    return nullptr;
}

std::string ProgramCalculations::MethodList() const {
    std::vector<std::string> names;
    for (const Calculation& c : methods) names.push_back(c.method);
    return Join(names);
}

std::optional<std::string> TextFault(std::string_view text, std::size_t maxChars,
                                     std::string_view what) {
    if (!json::IsUtf8(text)) return std::string(what) + "不是有效的 UTF-8 文字";
    std::size_t count = 0;
    std::optional<std::uint32_t> forbidden;
    ForEachCodePoint(text, [&](std::uint32_t c) {
        ++count;
        if (IsForbidden(c)) forbidden = c;
        return !forbidden;
    });
    if (forbidden) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(*forbidden));
        return std::string(what) + "含有不允许的控制或方向字符（" + hex + "）";
    }
    if (count > maxChars) {
        return std::string(what) + "过长：" + std::to_string(count) + " 个字符，最多 " +
               std::to_string(maxChars) + " 个";
    }
    return std::nullopt;
}

std::variant<Invocation, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
    Invocation inv;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0) {
            const std::size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        const bool valued = std::find(kValued.begin(), kValued.end(), arg) != kValued.end();
        const bool flag = std::find(kFlags.begin(), kFlags.end(), arg) != kFlags.end();
        if (!valued && !flag) {
            if (auto fault = TextFault(args[i], 200, "参数")) return UsageError{*fault};
            if (args[i].rfind("-", 0) == 0) {
                return UsageError{"未知的选项“" + arg +
                                  "”；可用：--set、--input、--patient、--request、"
                                  "--method、--result、--result-format、--compute、--calculate、"
                                  "--batch、--help、--version"};
            }
            return UsageError{"多余的参数“" + args[i] + "”；数值请用 --set 键=值 给出"};
        }
        if (flag && value) return UsageError{"选项 " + arg + " 不带值"};
        if (arg != "--set") {
            const std::string name = arg == "-h" ? "--help" : arg;
            if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
                return UsageError{"选项 " + name + " 只能给出一次"};
            }
            seen.push_back(name);
        }
        if (valued && !value) {
            if (i + 1 >= args.size()) return UsageError{"选项 " + arg + " 缺少值"};
            value = args[++i];
        }
        if (arg == "--help" || arg == "-h") {
            inv.help = true;
        } else if (arg == "--version") {
            inv.version = true;
        } else if (arg == "--compute") {
            inv.compute = true;
        } else if (arg == "--calculate") {
            inv.calculate = true;
        } else if (arg == "--set") {
            inv.sets.push_back(*value);
        } else if (arg == "--input") {
            inv.input = *value;
        } else if (arg == "--patient") {
            inv.patient = *value;
        } else if (arg == "--request") {
            inv.request = *value;
        } else if (arg == "--method") {
            inv.method = *value;
        } else if (arg == "--batch") {
            if (value->empty()) return UsageError{"选项 --batch 缺少文件名（标准输入为 -）"};
            inv.batch = *value;
        } else if (arg == "--result") {
            if (value->empty()) return UsageError{"选项 --result 缺少文件名"};
            inv.result = *value;
        } else if (arg == "--result-format") {
            if (*value != "json" && *value != "text" && *value != "fhir") {
                return UsageError{"--result-format 不接受“" + *value + "”；可用：json、text、fhir"};
            }
            inv.resultFormat = *value;
        }
    }
    if (inv.input && inv.input->empty()) return UsageError{"选项 --input 缺少文件名"};
    if (inv.compute && inv.calculate) {
        return UsageError{"--compute 不开窗口，不能与 --calculate 同用"};
    }
    if (inv.batch) {
        if (!inv.compute) return UsageError{"--batch 只用于 --compute"};
        if (!inv.sets.empty() || inv.patient || inv.method || inv.input || inv.request ||
            inv.result) {
            return UsageError{
                "--batch 的每一行自带数值、患者和计算方法：不能再给出 --set、--input、"
                "--patient、--request、--method 或 --result"};
        }
        if (inv.resultFormat == "text") {
            return UsageError{"--batch 不输出摘要文字：请用 json 或 fhir"};
        }
    }
    if (inv.resultFormat == "text" && !inv.compute) {
        return UsageError{"--result-format text 只用于 --compute"};
    }
    return inv;
}

std::variant<HandIn, UsageError> ReadHandIn(const Invocation& inv,
                                            const ProgramCalculations& program,
                                            const std::optional<std::string>& inputText) {
    HandIn in;
    std::optional<std::string> method;
    // The file's values, then the command line's over them.
    std::vector<std::pair<std::string, std::pair<std::string, std::optional<bool>>>> fileValues;
    if (inputText) {
        if (inputText->size() > kMaxInputBytes) {
            return UsageError{"输入文件过大：最多 1 MiB"};
        }
        auto parsed = json::Parse(*inputText);
        if (auto* error = std::get_if<json::ParseError>(&parsed)) {
            return UsageError{"输入文件不是有效的 JSON：第 " + std::to_string(error->line) +
                              " 行第 " + std::to_string(error->column) + " 字节处" + error->what};
        }
        const json::Value& root = std::get<json::Value>(parsed);
        if (root.kind != json::Value::Kind::Object) {
            return UsageError{"输入文件应为一个 JSON 对象"};
        }
        for (const auto& [name, value] : root.members) {
            if (name == "patient" || name == "method" || name == "request") {
                if (value.kind != json::Value::Kind::String) {
                    return UsageError{"输入文件中“" + name + "”的值应为文字"};
                }
                if (name == "patient") in.patient = value.string;
                if (name == "method") method = value.string;
                if (name == "request") in.request = value.string;
            } else if (name == "values") {
                if (value.kind != json::Value::Kind::Object) {
                    return UsageError{"输入文件中“values”应为一个对象"};
                }
                for (const auto& [key, v] : value.members) {
                    if (v.kind == json::Value::Kind::String) {
                        fileValues.push_back({key, {v.string, std::nullopt}});
                    } else if (v.kind == json::Value::Kind::Bool) {
                        fileValues.push_back({key, {"", v.boolean}});
                    } else {
                        return UsageError{"输入文件中键“" + key +
                                          "”的值应为带引号的文字（勾选项为 true 或 false）"};
                    }
                }
            } else {
                return UsageError{"输入文件中有未知的项“" + name +
                                  "”；可用：patient、method、request、values"};
            }
        }
    }
    if (inv.patient) in.patient = inv.patient;
    if (inv.request) in.request = inv.request;
    if (inv.method) method = inv.method;

    if (in.patient) {
        if (auto fault = TextFault(*in.patient, kMaxPatientChars, "患者"))
            return UsageError{*fault};
    }
    if (in.request) {
        if (auto fault = TextFault(*in.request, kMaxRequestChars, "请求标识")) {
            return UsageError{*fault};
        }
    }
    in.calculation = &program.methods.front();
    if (method) {
        if (auto fault = TextFault(*method, kMaxValueChars, "计算方法")) return UsageError{*fault};
        const Calculation* found = program.methods.size() > 1 ? program.Method(*method) : nullptr;
        if (!found) {
            if (program.methods.size() == 1) {
                return UsageError{program.program + " 只有一种计算，不接受 --method"};
            }
            return UsageError{"未知的计算方法“" + *method + "”；可用：" + program.MethodList()};
        }
        in.calculation = found;
    }
    const Calculation& calc = *in.calculation;
    const std::string where =
        program.program + (program.methods.size() > 1 ? "（" + calc.method + "）" : "");

    auto take = [&](const std::string& key, std::string_view text, std::optional<bool> flag,
                    HandedValues& into) -> std::optional<UsageError> {
        if (auto fault = TextFault(key, kMaxValueChars, "键")) return UsageError{*fault};
        const HandKey* k = calc.Key(key);
        if (!k)
            return UsageError{"未知的键“" + key + "”；" + where + "可用的键：" + calc.KeyList()};
        if (into.count(key)) return UsageError{"键“" + key + "”给出了两次"};
        auto value = Resolve(*k, text, flag);
        if (auto* error = std::get_if<UsageError>(&value)) return *error;
        into[key] = std::get<std::string>(value);
        return std::nullopt;
    };
    HandedValues fromFile;
    for (const auto& [key, v] : fileValues) {
        if (auto error = take(key, v.first, v.second, fromFile)) {
            error->message = "输入文件：" + error->message;
            return *error;
        }
    }
    HandedValues fromLine;
    for (const std::string& set : inv.sets) {
        const std::size_t eq = set.find('=');
        if (eq == std::string::npos || eq == 0) {
            if (auto fault = TextFault(set, kMaxValueChars * 2, "--set 的内容")) {
                return UsageError{*fault};
            }
            return UsageError{"--set 应写作 键=值，而不是“" + set + "”"};
        }
        if (auto error = take(set.substr(0, eq), std::string_view(set).substr(eq + 1), std::nullopt,
                              fromLine)) {
            return *error;
        }
    }
    in.values = std::move(fromFile);
    for (auto& [key, value] : fromLine) in.values[key] = value;
    if (calc.complete) {
        if (auto error = calc.complete(in.values)) return UsageError{*error};
    }
    return in;
}

std::string HelpText(const ProgramCalculations& program) {
    std::string t;
    t += "用法：" + program.program + " [选项]\n";
    t += "不带选项时打开空白窗口。由病历系统调用时：\n";
    t += "  --set 键=值        填入一个数值（可多次给出）\n";
    t += "  --input 文件       从 UTF-8 JSON 文件填入：{\"patient\": \"…\", \"method\": \"…\", "
         "\"request\": \"…\", \"values\": {\"键\": \"值\"}}\n";
    t += "  --patient 文字     患者（姓名、住院号），显示在窗口下方并写入结果\n";
    t += "  --request 标识     调用方自己的请求标识，原样写入结果\n";
    if (program.methods.size() > 1) {
        t += "  --method 方法      " + program.MethodList() + "（默认 " +
             program.methods.front().method + "）\n";
    }
    t += "  --result 文件      医生复制结果时，同时把结果（JSON）写入此文件\n";
    t += "  --calculate        窗口打开后计算一次\n";
    t += "  --compute          不开窗口，计算并把结果写到标准输出\n";
    t += "  --result-format    json（默认）、fhir（FHIR R4 Bundle）或 text（与 --compute "
         "同用：摘要文字）\n";
    t += "  --batch 文件       与 --compute 同用：每行一个 JSON 对象（同 --input，方法写在行内），"
         "每行输出一行；- 为标准输入\n";
    t += "  --help、--version\n";
    t += "退出码：0 已交回结果或计算完成；1 计算未完成（提示文字），或批量中有未完成或有误的行；"
         "2 参数错误；3 窗口关闭而未交回结果\n";
    for (const Calculation& c : program.methods) {
        t += "\n" + c.title;
        if (program.methods.size() > 1) t += "（--method " + c.method + "）";
        t += "：\n";
        for (const HandKey& k : c.keys) {
            t += "  " + k.key + "  " + k.label;
            if (!k.unit.empty()) t += "（" + k.unit + "）";
            if (k.kind != KeyKind::Number) t += "：" + Accepted(k);
            t += "\n";
        }
    }
    return t;
}

std::string NeedsCheckSuffix(std::string_view caution) {
    std::string text(caution);
    const std::string_view please = kPleaseCheck;
    if (text.size() >= please.size() && text.compare(text.size() - please.size(), please.size(),
                                                     please.data(), please.size()) == 0) {
        text.resize(text.size() - please.size());
    }
    if (text.empty()) return {};
    return "（需核对：" + text + "）";
}

std::string Summary::PlainText() const {
    std::string t = heading;
    if (!patient.empty()) t += std::string("\n") + kPatientLabel + patient;
    t += "\n" + program + "\n计算时间：" + clicked;
    for (const auto& [label, text] : inputs) t += "\n" + label + "：" + text;
    for (const auto& [label, text] : results) t += "\n" + label + "：" + text;
    t += "\n依据：" + source + "\n仅供临床参考";
    return t;
}

HandBack HandBackOf(const Calculation& calculation, const Record& record, const HandIn& handedIn,
                    const std::function<std::string(std::string_view)>& textOf,
                    const std::function<std::string(std::string_view)>& caution) {
    std::vector<HandedInput> inputs;
    for (const RecordLine& line : record.inputs) {
        const HandKey* key = calculation.KeyOfControl(line.field);
        HandedInput in;
        in.label = line.label;
        in.caution = caution(line.field);
        if (key) {
            in.key = key->key;
            in.unit = key->unit;
            in.kind = key->kind;
            if (key->kind == KeyKind::Option) {
                // The record names the group by its chosen option.
                for (std::size_t i = 0; i < key->controls.size(); ++i) {
                    if (key->controls[i] == line.field) {
                        in.text = key->words[i].word;
                        in.says = key->words[i].text;
                    }
                }
            } else if (key->kind == KeyKind::Check) {
                in.text = line.text == "是" ? "true" : "false";
            } else {
                in.text = textOf(line.field);
                if (key->kind == KeyKind::Pick) in.says = in.text;
            }
        }
        inputs.push_back(std::move(in));
    }
    HandBack back;
    back.calculation = calculation.method;
    back.heading = record.heading;
    back.codes = calculation.codes;
    back.patient = handedIn.patient;
    back.request = handedIn.request;
    back.inputs = std::move(inputs);
    back.results = record.results;
    back.source = record.source;
    return back;
}

std::string ResultJson(const HandBack& back, bool oneLine) {
    json::Writer w(oneLine);
    w.BeginObject();
    w.Key("program").String(back.program);
    w.Key("version").String(back.version);
    w.Key("calculation").String(back.calculation);
    w.Key("clicked").String(back.clicked);
    w.Key("patient").OptionalString(back.patient);
    w.Key("request").OptionalString(back.request);
    bool needsCheck = false;
    w.Key("inputs").BeginArray();
    for (const HandedInput& in : back.inputs) {
        w.BeginObject();
        w.Key("key").String(in.key);
        w.Key("label").String(in.label);
        w.Key("text").String(in.text);
        w.Key("value");
        if (in.text == "true" || in.text == "false") {
            w.Bool(in.text == "true");
        } else if (auto v = StrictValue(in.text)) {
            w.Number(*v);
        } else {
            w.Null();
        }
        w.Key("unit").String(in.unit);
        w.Key("caution").OptionalString(in.caution.empty() ? std::nullopt
                                                           : std::optional(in.caution));
        needsCheck = needsCheck || !in.caution.empty();
        w.EndObject();
    }
    w.EndArray();
    w.Key("results").BeginArray();
    for (const RecordLine& r : back.results) {
        w.BeginObject();
        w.Key("key").String(r.key);
        w.Key("label").String(r.label);
        w.Key("value");
        if (r.value) {
            w.Number(*r.value);
        } else {
            w.Null();
        }
        w.Key("unit").String(r.unit);
        w.Key("text").String(r.text);
        w.EndObject();
    }
    w.EndArray();
    w.Key("needsCheck").Bool(needsCheck);
    w.Key("source").String(back.source);
    w.Key("summary").String(back.summary);
    w.EndObject();
    return w.Text();
}

std::map<std::string, std::string> CautionsOf(const Calculation& calculation,
                                              const HandedValues& values, const Outcome& outcome) {
    std::map<std::string, std::string> cautions;
    for (const HandKey& key : calculation.keys) {
        if (key.kind != KeyKind::Number) continue;
        const auto value = values.find(key.key);
        if (value == values.end()) continue;
        for (const std::string& control : key.controls) {
            if (auto range = calculation.range(control, values)) {
                if (auto text = CautionText(*range, value->second)) cautions[control] = *text;
            }
        }
    }
    for (const InputNote& note : outcome.notes) cautions[note.field] = note.caution;
    return cautions;
}

Computed Compute(const HandIn& in, const Computation& at) {
    Computed out;
    const Calculation& calculation = *in.calculation;
    const Outcome outcome = calculation.click(in.values);
    if (outcome.reminder) {
        out.reminder = *outcome.reminder;
        return out;
    }
    if (outcome.failed || !outcome.record) {
        out.reminder = kCalcFailedText;
        return out;
    }
    const Record& record = *outcome.record;
    const std::map<std::string, std::string> cautions = CautionsOf(calculation, in.values, outcome);
    const auto caution = [&cautions](std::string_view control) -> std::string {
        const auto found = cautions.find(std::string(control));
        return found == cautions.end() ? std::string() : found->second;
    };
    Summary summary;
    summary.heading = record.heading;
    summary.patient = in.patient.value_or("");
    summary.program = at.program + " 版本 " + at.version;
    summary.clicked = at.clicked;
    for (const RecordLine& line : record.inputs) {
        summary.inputs.emplace_back(line.label, line.text + NeedsCheckSuffix(caution(line.field)));
    }
    for (const RecordLine& line : record.results)
        summary.results.emplace_back(line.label, line.text);
    summary.source = record.source;
    out.summary = summary.PlainText();

    HandBack back = HandBackOf(
        calculation, record, in,
        [texts = calculation.texts(in.values)](std::string_view control) {
            for (const auto& [field, text] : texts) {
                if (field == control) return text;
            }
            return std::string();
        },
        caution);
    back.program = at.program;
    back.version = at.version;
    back.clicked = at.clickedIso;
    back.summary = out.summary;
    out.json = at.fhir ? fhir::ResultBundle(back, at.oneLine) : ResultJson(back, at.oneLine);
    return out;
}

std::string ReminderJson(const Computation& at, const HandIn& in, const std::string& reminder) {
    if (at.fhir) return fhir::Outcome("processing", reminder, std::nullopt, at.oneLine);
    json::Writer w(at.oneLine);
    w.BeginObject();
    w.Key("program").String(at.program);
    w.Key("version").String(at.version);
    w.Key("calculation").String(in.calculation->method);
    w.Key("request").OptionalString(in.request);
    w.Key("reminder").String(reminder);
    w.EndObject();
    return w.Text();
}

BatchLine ComputeBatchLine(const ProgramCalculations& program, std::string_view line,
                           std::size_t number, const Computation& at) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    BatchLine out;
    const auto fault = [&](const std::string& what, std::string_view code = "invalid") {
        if (at.fhir) {
            out.out = fhir::Outcome(code, what, number, true);
            return out;
        }
        json::Writer w(true);
        w.BeginObject().Key("line").Number(double(number)).Key("error").String(what).EndObject();
        out.out = w.Text();
        return out;
    };
    if (line.size() > kMaxBatchLine) return fault("此行过长：最多 1 MiB", "too-long");
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
        out.computed = true;  // a blank line stays blank
        return out;
    }
    Invocation inv;
    inv.input = "-";
    auto read = ReadHandIn(inv, program, std::string(line));
    if (auto* error = std::get_if<UsageError>(&read)) {
        std::string message = error->message;
        const std::string file = "输入文件";
        if (message.rfind(file, 0) == 0) message = "此行" + message.substr(file.size());
        return fault(message);
    }
    const HandIn& in = std::get<HandIn>(read);
    Computation oneLine = at;
    oneLine.oneLine = true;
    const Computed computed = Compute(in, oneLine);
    if (computed.reminder) {
        out.out = ReminderJson(oneLine, in, *computed.reminder);
        return out;
    }
    out.out = computed.json;
    out.computed = true;
    return out;
}

}  // namespace calc
