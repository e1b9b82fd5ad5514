// Values handed in by a record system and the result handed back, on a
// small calculation of our own: the JSON reader, the command line, the
// checks on every text, and a calculation run without a window.
#include "hand_off.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "dose_calculation.h"
#include "fhir.h"
#include "fhir_bundle.h"
#include "json.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace {

using calc::HandIn;
using calc::Invocation;
using calc::UsageError;

// ---- The program of two methods the hand-off is tried on.

const calc::ProgramCalculations& Program() {
    // Every test reads against this one program; the refusals below list dose and height as its
    // methods.
    return calc::testing::DoseProgram();
}

// A refused command line becomes a non-fatal failure and a default Invocation, so the test goes on
// to fail on its own checks instead of throwing from std::get.
Invocation Parsed(const std::vector<std::string>& args) {
    auto parsed = calc::ParseCommandLine(args);
    if (auto* error = std::get_if<UsageError>(&parsed)) {
        ADD_FAILURE() << "refused: " << error->message;
        return {};
    }
    return std::get<Invocation>(parsed);
}

// `file` carries the input file's contents rather than its name, and nullopt means there is no
// file; a command line Parsed refused still reaches ReadHandIn, as a default Invocation.
std::variant<HandIn, UsageError> Read(const std::vector<std::string>& args,
                                      std::optional<std::string> file = std::nullopt) {
    return calc::ReadHandIn(Parsed(args), Program(), file);
}

// ---- JSON

TEST(Json, ReadsWhatARecordSystemWrites) {
    auto parsed = calc::json::Parse(
        "\xEF\xBB\xBF{\"patient\": \"\\u5f20\\u4e09 \xE4\xBD\x8F\", \"values\": {\"a\": \"1\", "
        "\"b\": true, \"c\": [1, -2.5e3, null]}}");
    ASSERT_TRUE(std::holds_alternative<calc::json::Value>(parsed));
    const auto& v = std::get<calc::json::Value>(parsed);
    EXPECT_EQ(v.Member("patient")->string, "张三 住");
    EXPECT_TRUE(v.Member("values")->Member("b")->boolean);
    // items.at(1) is the array's second element, -2.5e3, which must be read as -2500.
    EXPECT_EQ(v.Member("values")->Member("c")->items.at(1).number, -2500);
}

// Places are a 1-based line and byte column of where the fault is seen: in {"a": "1", "a": "2"}
// column 12 is the opening quote of the repeated key, a leading zero ends the number so "1" at
// column 8 is unexpected, and a cut-off text is faulted one byte past its end, column 10 for 9
// bytes.
TEST(Json, RefusesWithItsPlace) {
    struct Case {
        const char* text;
        std::size_t line, column;
        const char* what;
    };
    const Case cases[] = {
        {"{\"a\": \"1\", \"a\": \"2\"}", 1, 12, "键“a”重复"},
        {"{\n  \"a\": 1,\n}", 3, 1, "此处应为带引号的键"},
        {"{\"a\": \"\xC3\x28\"}", 1, 8, "不是有效的 UTF-8 文字"},
        {"{\"a\": \"\xED\xA0\x80\"}", 1, 8, "不是有效的 UTF-8 文字"},  // a surrogate
        {"{\"a\": \"\\ud800\"}", 1, 14, "孤立的代理项"},
        {"{\"a\": \"x\ny\"}", 1, 9, "字符串中有未转义的控制字符"},
        {"{} {}", 1, 4, "值之后还有多余的内容"},
        {"{\"a\": 01}", 1, 8, "此处应为逗号或右花括号"},
        {"", 1, 1, "内容不完整"},
        {"{\"a\": \"1\"", 1, 10, "此处应为逗号或右花括号"},
    };
    for (const Case& c : cases) {
        auto parsed = calc::json::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<calc::json::ParseError>(parsed)) << c.text;
        const auto& e = std::get<calc::json::ParseError>(parsed);
        EXPECT_EQ(e.what, c.what) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
    }
}

// 100000 open brackets must be refused with the nesting message rather than exhausting the stack,
// while kMaxDepth nested empty arrays must still parse.
TEST(Json, StopsAtADepthInsteadOfTheStack) {
    const std::string deep(100000, '[');
    auto parsed = calc::json::Parse(deep);
    ASSERT_TRUE(std::holds_alternative<calc::json::ParseError>(parsed));
    EXPECT_EQ(std::get<calc::json::ParseError>(parsed).what, "嵌套层数过多");
    const std::string fine =
        std::string(calc::json::kMaxDepth, '[') + std::string(calc::json::kMaxDepth, ']');
    EXPECT_TRUE(std::holds_alternative<calc::json::Value>(calc::json::Parse(fine)));
}

// Quotes, backslashes, line breaks and the bytes 0x01 and 0x7F must survive escaping, 0.1 must
// come back exactly equal, and infinity, which JSON cannot hold, must be read back as null.
TEST(Json, WritesWhatItReadsBack) {
    const std::string text = std::string("a\"b\\c\nd\x01\x7F") + "张";
    calc::json::Writer w;
    w.BeginObject().Key("t").String(text).Key("n").Number(0.1).Key("inf").Number(1.0 / 0.0);
    w.Key("e").BeginArray().EndArray().EndObject();
    auto parsed = calc::json::Parse(w.Text());
    ASSERT_TRUE(std::holds_alternative<calc::json::Value>(parsed)) << w.Text();
    const auto& v = std::get<calc::json::Value>(parsed);
    EXPECT_EQ(v.Member("t")->string, text);
    EXPECT_EQ(v.Member("n")->number, 0.1);
    EXPECT_EQ(v.Member("inf")->kind, calc::json::Value::Kind::Null);
}

// ---- Texts handed in

TEST(TextFault, RefusesWhatCouldForgeOrHideText) {
    struct Case {
        std::string text;
        bool refused;
    };
    // The limit of 64 counts characters; the NUL case is built with an explicit length of 3, since
    // a plain "a\0b" would end at the NUL and test only "a".
    const Case cases[] = {
        {"张三 住院号123456", false},
        {std::string(64, 'x'), false},
        {std::string(65, 'x'), true},
        {[] {
             // Each 张 takes three bytes in UTF-8, so these 64 characters are 192 bytes and would
             // be refused if bytes were counted.
             std::string s;
             for (int i = 0; i < 64; ++i) s += "张";
             return s;
         }(),
         false},  // characters, not bytes
        {"a\nb", true},
        {"a\rb", true},
        {"a\tb", true},
        {std::string("a\0b", 3), true},
        {"a\x7F", true},
        {"a\xC2\x85", true},  // NEL
        {"abc\xE2\x80\xAE"
         "fdp.exe",
         true},  // right-to-left override
        {"a\xE2\x81\xA6"
         "b",
         true},  // left-to-right isolate
        {"a\xE2\x80\xA8"
         "b",
         true},  // line separator
        {"\xFF\xFE", true},
        {"\xE5\xBC", true},  // cut short
    };
    for (const Case& c : cases) {
        // The third argument names the text in the message, as the two exact messages below show:
        // the length fault gives the count and the limit, the character fault the code point in U+
        // form.
        EXPECT_EQ(calc::TextFault(c.text, 64, "值").has_value(), c.refused) << c.text;
    }
    EXPECT_EQ(*calc::TextFault(std::string(65, 'x'), 64, "患者"),
              "患者过长：65 个字符，最多 64 个");
    EXPECT_EQ(*calc::TextFault("a\xE2\x80\xAE", 64, "患者"),
              "患者含有不允许的控制或方向字符（U+202E）");
}

// ---- The command line

TEST(CommandLine, TakesEachOptionOnceAndSetAnyNumberOfTimes) {
    // --set may repeat and takes its value either after a space or after '=', keeping the order
    // given; the other options take either form too, and a flag not given stays false.
    const Invocation inv =
        Parsed({"--set", "weight=70", "--set=route=iv", "--patient", "张三", "--request=R-1",
                "--method", "dose", "--result", "out.json", "--calculate", "--input", "in.json"});
    EXPECT_EQ(inv.sets, (std::vector<std::string>{"weight=70", "route=iv"}));
    EXPECT_EQ(inv.patient, "张三");
    EXPECT_EQ(inv.request, "R-1");
    EXPECT_EQ(inv.result, "out.json");
    EXPECT_EQ(inv.input, "in.json");
    EXPECT_TRUE(inv.calculate);
    EXPECT_FALSE(inv.compute);
}

// --help and -h count as one option, a flag refuses an attached value, and the control character
// in the last case is reported before the argument is refused as extra, so texts are checked
// first.
TEST(CommandLine, RefusesWithWhatIsAccepted) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--patient", "a", "--patient", "b"}, "选项 --patient 只能给出一次"},
        {{"--help", "-h"}, "选项 --help 只能给出一次"},
        {{"--set"}, "选项 --set 缺少值"},
        {{"--compute=yes"}, "选项 --compute 不带值"},
        {{"--compute", "--calculate"}, "--compute 不开窗口，不能与 --calculate 同用"},
        {{"--result-format", "text"}, "--result-format text 只用于 --compute"},
        {{"--compute", "--result-format", "xml"},
         "--result-format 不接受“xml”；可用：json、text、fhir"},
        {{"--result", ""}, "选项 --result 缺少文件名"},
        {{"weight=70"}, "多余的参数“weight=70”；数值请用 --set 键=值 给出"},
        {{"a\xE2\x80\xAE"}, "参数含有不允许的控制或方向字符（U+202E）"},
    };
    for (const Case& c : cases) {
        auto parsed = calc::ParseCommandLine(c.args);
        // ASSERT ends the test at the first accepted case, since std::get<UsageError> would throw
        // on an Invocation.
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

// The options Qt reads for itself are refused here as unknown, single dash or double, rather than
// skipped; only the unknown-option wording is looked for in the message.
TEST(CommandLine, QtsOwnOptionsAreNotOptionsOfOurs) {
    for (const char* qt :
         {"-platform", "-stylesheet", "-platformpluginpath", "-qwindowicon", "--platform"}) {
        auto parsed = calc::ParseCommandLine({qt, "x"});
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << qt;
        EXPECT_NE(std::get<UsageError>(parsed).message.find("未知的选项"), std::string::npos);
    }
}

// ---- The hand-in

TEST(HandIn, ReadsEachKindOfInputAsItsFieldTakesIt) {
    // Full-width digits and point fold to 70.5, the route's key given in capitals becomes its
    // item's text, and the group's item text becomes its key, child.
    auto read = Read({"--set", "weight=７０．５", "--set", "route=IV", "--set", "renal=true",
                      "--set", "group=儿童"});
    // The message after ASSERT is evaluated only on failure, so std::get<UsageError> runs only
    // when the variant holds one.
    ASSERT_TRUE(std::holds_alternative<HandIn>(read)) << std::get<UsageError>(read).message;
    const HandIn& in = std::get<HandIn>(read);
    EXPECT_EQ(in.calculation->method, "dose");
    // Wide forms folded as the field folds them; words to the item's text.
    EXPECT_EQ(in.values,
              (calc::HandedValues{
                  {"weight", "70.5"}, {"route", "静脉"}, {"renal", "true"}, {"group", "child"}}));
}

// Per key, the command line replaces the file: patient and weight come from the command line,
// request and renal from the file, and the file's JSON true for renal is kept as the text "true".
TEST(HandIn, TheCommandLineWinsOverTheFile) {
    const std::string file =
        R"({"patient": "甲", "method": "dose", "request": "R1",
            "values": {"weight": "60", "renal": true, "route": "oral"}})";
    auto read = Read({"--set", "weight=61", "--patient", "乙"}, file);
    ASSERT_TRUE(std::holds_alternative<HandIn>(read)) << std::get<UsageError>(read).message;
    const HandIn& in = std::get<HandIn>(read);
    EXPECT_EQ(in.patient, "乙");
    EXPECT_EQ(in.request, "R1");
    EXPECT_EQ(in.values.at("weight"), "61");
    EXPECT_EQ(in.values.at("renal"), "true");
    EXPECT_EQ(in.values.at("route"), "口服");

    // With the method switched to height by the command line, the file's weight is unknown to it,
    // so the whole hand-in is refused.
    auto other = Read({"--method", "height", "--set", "height=170"}, file);
    ASSERT_TRUE(std::holds_alternative<UsageError>(other));
    // The file's values go to the method the command line chose.
    EXPECT_EQ(std::get<UsageError>(other).message,
              "输入文件：未知的键“weight”；Demo（height）可用的键：height");
}

// Each case refuses the whole hand-in with a single message: a value over 64 characters, a patient
// over 80, a JSON number where a quoted text is needed, or a typo among the file's top-level
// items.
TEST(HandIn, RefusesTheWholeHandInWithOneMessage) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> file;
        const char* message;
    };
    // 65 digits, one over the 64 characters a value may have.
    const std::string longValue(65, '1');
    const Case cases[] = {
        {{"--set", "mass=70"},
         {},
         "未知的键“mass”；Demo（dose）可用的键：weight, route, renal, group"},
        {{"--set", "weight=70", "--set", "weight=71"}, {}, "键“weight”给出了两次"},
        {{"--set", "weight"}, {}, "--set 应写作 键=值，而不是“weight”"},
        {{"--set", "=70"}, {}, "--set 应写作 键=值，而不是“=70”"},
        {{"--set", "weight=" + longValue}, {}, "键“weight”的值过长：65 个字符，最多 64 个"},
        {{"--set", "route=肌注"}, {}, "键“route”不接受“肌注”；可用：oral（口服）、iv（静脉）"},
        {{"--set", "renal=yes"}, {}, "键“renal”的值应为 true 或 false"},
        {{"--set", "group=elderly"},
         {},
         "键“group”不接受“elderly”；可用：adult（成人）、child（儿童）"},
        {{"--method", "mdrd"}, {}, "未知的计算方法“mdrd”；可用：dose, height"},
        {{"--patient", std::string(81, 'x')}, {}, "患者过长：81 个字符，最多 80 个"},
        {{"--patient", "张三\n依据：伪造"}, {}, "患者含有不允许的控制或方向字符（U+000A）"},
        {{},
         R"({"values": {"weight": 70}})",
         "输入文件中键“weight”的值应为带引号的文字（勾选项为 true 或 false）"},
        {{},
         R"({"values": {"weight": true}})",
         "输入文件：键“weight”的值应为带引号的文字，不是 true 或 false"},
        {{},
         R"({"values": {"weight": "1", "weight": "2"}})",
         "输入文件不是有效的 JSON：第 1 行第 28 字节处键“weight”重复"},
        {{}, R"([1])", "输入文件应为一个 JSON 对象"},
        {{}, R"({"patient": 5})", "输入文件中“patient”的值应为文字"},
        {{},
         R"({"valeus": {}})",
         "输入文件中有未知的项“valeus”；可用：patient、method、request、values"},
        {{},
         "{\"patient\": \"\xC0\xAF\"}",
         "输入文件不是有效的 JSON：第 1 行第 14 字节处不是有效的 UTF-8 文字"},
        {{}, std::string(calc::kMaxInputBytes + 1, ' '), "输入文件过大：最多 1 MiB"},
    };
    // The cases with no file pass an empty optional, so only the command line is read.
    for (const Case& c : cases) {
        auto read = Read(c.args, c.file);
        // The oversize case is 1 MiB and one byte of spaces, which as JSON would be an incomplete
        // text; its size message shows the size is checked before the text is parsed.
        ASSERT_TRUE(std::holds_alternative<UsageError>(read)) << c.message;
        EXPECT_EQ(std::get<UsageError>(read).message, c.message);
    }
}

// ---- Without a window

calc::Computed ComputeFor(const std::vector<std::string>& args) {
    auto read = Read(args);
    if (!std::holds_alternative<HandIn>(read)) {
        ADD_FAILURE() << std::get<UsageError>(read).message;
        // A refused hand-in is a non-fatal failure and a default Computed, whose checks then fail
        // in the test.
        return {};
    }
    // The four texts are the program's name, its version, the time shown in the summary and the
    // time handed back as "clicked".
    return calc::Compute(std::get<HandIn>(read),
                         {"Demo", "2.0.1", "2026-12-14 09:30", "2026-12-14T09:30:05+08:00"});
}

TEST(Compute, GivesTheReminderOfAnIncompleteCalculation) {
    const calc::Computed c = ComputeFor({"--set", "route=iv"});
    // Without a weight the calculation stops at the reminder, and no JSON is handed back.
    EXPECT_EQ(c.reminder, "请输入体重");
    EXPECT_TRUE(c.json.empty());
}

// 400 kg lies outside the 1 to 300 kg range, so the summary carries its caution; route and renal
// are not handed in and show their defaults, and 2000.0 mg is 5 mg per kg of the 400 entered.
TEST(Compute, SummaryNamesThePatientAndCarriesTheCautions) {
    const calc::Computed c =
        ComputeFor({"--set", "weight=400", "--set", "group=child", "--patient", "张三 住院号1"});
    // The summary is checked only once no reminder stopped the calculation.
    ASSERT_FALSE(c.reminder);
    EXPECT_EQ(c.summary,
              "剂量\n患者：张三 住院号1\nDemo 版本 2.0.1\n计算时间：2026-12-14 09:30\n"
              "体重：400 kg（需核对：超出常见范围 1～300 kg）\n途径：口服\n肾功能不全：否\n"
              "人群：儿童\n剂量：2000.0 mg\n依据：test source\n仅供临床参考");
}

// The inputs come back in the program's order, four of them, including route and group, which were
// not handed in: route with its item's text, group with its key.
TEST(Compute, HandsBackEveryInputAndResult) {
    const calc::Computed c =
        ComputeFor({"--set", "weight=7,5", "--set", "renal=true", "--request", "Q-9"});
    auto parsed = calc::json::Parse(c.json);
    ASSERT_TRUE(std::holds_alternative<calc::json::Value>(parsed)) << c.json;
    const auto& v = std::get<calc::json::Value>(parsed);
    EXPECT_EQ(v.Member("program")->string, "Demo");
    EXPECT_EQ(v.Member("version")->string, "2.0.1");
    EXPECT_EQ(v.Member("calculation")->string, "dose");
    EXPECT_EQ(v.Member("clicked")->string, "2026-12-14T09:30:05+08:00");
    // No --patient was given, so patient is JSON null rather than an empty text.
    EXPECT_EQ(v.Member("patient")->kind, calc::json::Value::Kind::Null);
    EXPECT_EQ(v.Member("request")->string, "Q-9");
    EXPECT_TRUE(v.Member("needsCheck")->boolean);
    const auto& inputs = v.Member("inputs")->items;
    ASSERT_EQ(inputs.size(), 4u);
    // Read leniently as 7: the value is none, the caution says how it was read.
    EXPECT_EQ(inputs[0].Member("key")->string, "weight");
    EXPECT_EQ(inputs[0].Member("text")->string, "7,5");
    EXPECT_EQ(inputs[0].Member("value")->kind, calc::json::Value::Kind::Null);
    EXPECT_EQ(inputs[0].Member("unit")->string, "kg");
    EXPECT_NE(inputs[0].Member("caution")->string.find("按 7 计算"), std::string::npos);
    EXPECT_EQ(inputs[1].Member("text")->string, "口服");
    EXPECT_EQ(inputs[2].Member("value")->boolean, true);
    EXPECT_EQ(inputs[3].Member("key")->string, "group");
    EXPECT_EQ(inputs[3].Member("text")->string, "adult");
    const auto& results = v.Member("results")->items;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Member("key")->string, "dose");
    // 35 mg is 5 mg per kg of the 7 kg that the lenient reading of "7,5" took.
    EXPECT_EQ(results[0].Member("value")->number, 35);
    EXPECT_EQ(results[0].Member("unit")->string, "mg");
    EXPECT_EQ(results[0].Member("text")->string, "35.0 mg");
    EXPECT_EQ(v.Member("summary")->string, c.summary);
}

}  // namespace

namespace {

// ---- Many cases in one run

TEST(Batch, OneLineOutPerLineInWhateverTheLine) {
    struct Case {
        const char* what;
        std::string line;
        bool computed;
        const char* holds;  // in the line out; empty for a blank line
    };
    // Each case gives one line out, or none for a blank line, which counts as computed; a trailing
    // CR is accepted, and errors carry the line number passed in.
    const Case cases[] = {
        {"good", R"({"values": {"weight": "70"}, "request": "A1"})", true, R"("request":"A1")"},
        {"CR LF", "{\"values\": {\"weight\": \"70\"}}\r", true, R"("text":"70")"},
        {"method in the line", R"({"method": "height", "values": {"height": "170"}})", false,
         R"("reminder":"none")"},
        {"reminder", R"({"values": {"route": "iv"}})", false, R"("reminder":"请输入体重")"},
        {"blank", "", true, ""},
        {"blanks", " \t\r", true, ""},
        {"not JSON", "weight=70", false, R"({"line":7,"error":"此行不是有效的 JSON：)"},
        {"unknown key", R"({"values": {"mass": "70"}})", false,
         R"({"line":7,"error":"此行：未知的键“mass”)"},
        {"key twice", R"({"values": {"weight": "1", "weight": "2"}})", false, "重复"},
        {"over 1 MiB", "{\"patient\": \"" + std::string(calc::kMaxBatchLine, 'x') + "\"}", false,
         R"({"line":7,"error":"此行过长：最多 1 MiB"})"},
    };
    for (const Case& c : cases) {
        // 7 stands as the line's number in the input, which error lines echo as "line":7.
        const calc::BatchLine out = calc::ComputeBatchLine(
            Program(), c.line, 7, {"Demo", "2.0.1", "2026-12-14 09:30", "2026-12-14T09:30:05Z"});
        EXPECT_EQ(out.computed, c.computed) << c.what;
        // No line out may hold a line break, or it would split into two lines of the output.
        EXPECT_EQ(out.out.find('\n'), std::string::npos) << c.what;
        if (std::string(c.holds).empty()) {
            EXPECT_EQ(out.out, "") << c.what;
        } else {
            EXPECT_NE(out.out.find(c.holds), std::string::npos) << c.what << ": " << out.out;
            // Error lines, not only results, must themselves be valid JSON.
            EXPECT_TRUE(std::holds_alternative<calc::json::Value>(calc::json::Parse(out.out)))
                << c.what;
        }
    }
}

TEST(Batch, ItsOptionsStandAlone) {
    // --batch runs only with --compute and stands alone: --set, --patient, --method and the text
    // format are refused beside it, as is an empty name; the fhir format is accepted with it
    // further down.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--batch", "-"},
             {"--compute", "--batch", "-", "--set", "weight=1"},
             {"--compute", "--batch", "-", "--patient", "张三"},
             {"--compute", "--batch", "-", "--method", "dose"},
             {"--compute", "--batch", "-", "--result-format", "text"},
             {"--compute", "--batch", ""}}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(calc::ParseCommandLine(args)))
            << args.back();
    }
    EXPECT_TRUE(std::holds_alternative<Invocation>(
        calc::ParseCommandLine({"--compute", "--batch", "cases.jsonl"})));
}

// ---- The record's own language: FHIR

TEST(Fhir, EachKindOfInputAndItsCautionInTheBundle) {
    // Two bundles are checked: a plain dose, and one where every input carries a caution or a
    // patient and request are named.
    calc::testing::CheckBundle(Program(), {"dose", {"--set", "weight=70", "--set", "route=iv"}});
    calc::testing::CheckBundle(
        Program(), {"dose-cautions",
                    {"--set", "weight=7,5", "--set", "renal=true", "--set", "group=child",
                     "--patient", "张三 住院号1", "--request", "Q-9"}});
}

TEST(Fhir, NamedIdentifiersAreUuidsOfTheirName) {
    const std::string a = calc::fhir::UuidFor("Demo#input0");
    // The identifier depends only on the name: the same name gives the same identifier, and
    // another name, even the empty one, gives another.
    EXPECT_EQ(a, calc::fhir::UuidFor("Demo#input0"));
    EXPECT_NE(a, calc::fhir::UuidFor("Demo#input1"));
    EXPECT_NE(a, calc::fhir::UuidFor(""));
    // 9 characters of prefix plus the 36 of the UUID make 45; index 23 is 9 + 8 + 1 + 4 + 1, the
    // first character of the UUID's third group.
    EXPECT_EQ(a.size(), 45u);
    EXPECT_EQ(a.substr(0, 9), "urn:uuid:");
    EXPECT_EQ(a[23], '8');  // the version
}

TEST(Fhir, UnitsByTheFixedTable) {
    const std::pair<const char*, const char*> units[] = {
        {"mL/(min·1.73 m²)", "mL/min/{1.73_m2}"},
        {"mg²/dL²", "mg2/dL2"},
        {"µmol/L", "umol/L"},
        {"℃", "Cel"},
        {"岁", "a"},
        {"分", "{score}"},
        {"mmHg", "mm[Hg]"},
    };
    // Units match only as the programs write them; the second argument marks a score, which is the
    // only way an empty unit gets a code.
    for (const auto& [unit, ucum] : units) EXPECT_EQ(calc::fhir::UcumOf(unit, false), ucum) << unit;
    EXPECT_EQ(calc::fhir::UcumOf("", true), "{score}");  // a score without a unit
    EXPECT_FALSE(calc::fhir::UcumOf("", false));
    EXPECT_FALSE(calc::fhir::UcumOf("mmol/l", false));  // only as the programs write it
}

TEST(Fhir, AReminderOrABadLineIsAnOperationOutcome) {
    struct Case {
        const char* what;
        std::string line;
        const char* type;         // the resource
        const char* code;         // its issue's code; empty for a Bundle
        const char* diagnostics;  // the start of its diagnostics
    };
    // A good line gives a Bundle; a reminder or a bad line gives an OperationOutcome with a single
    // error issue, whose diagnostics start with the line number for a bad line but with the
    // reminder alone for a reminder.
    const Case cases[] = {
        {"good", R"({"values": {"weight": "70"}, "request": "A1"})", "Bundle", "", ""},
        {"reminder", R"({"values": {"route": "iv"}})", "OperationOutcome", "processing",
         "请输入体重"},
        {"not JSON", "weight=70", "OperationOutcome", "invalid", "第 7 行：此行不是有效的 JSON"},
        {"unknown key", R"({"values": {"mass": "70"}})", "OperationOutcome", "invalid",
         "第 7 行：此行：未知的键“mass”"},
        {"over 1 MiB", "{\"patient\": \"" + std::string(calc::kMaxBatchLine, 'x') + "\"}",
         "OperationOutcome", "too-long", "第 7 行：此行过长"},
    };
    calc::Computation at{"Demo", "2.0.1", "2026-12-14 09:30", "2026-12-14T09:30:05Z"};
    // The fhir flag switches the batch's line out from the JSON result to FHIR resources.
    at.fhir = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const calc::BatchLine out = calc::ComputeBatchLine(Program(), c.line, 7, at);
        EXPECT_EQ(out.out.find('\n'), std::string::npos);
        calc::testing::WriteForSchema(std::string("batch-") + c.what, out.out);
        const calc::json::Value v = calc::testing::ParsedOrFail(out.out);
        EXPECT_EQ(calc::testing::StringAt(v, "resourceType"), c.type);
        // A Bundle has no issue to check.
        if (std::string(c.code).empty()) continue;
        const calc::json::Value* issues = v.Member("issue");
        ASSERT_TRUE(issues && issues->items.size() == 1);
        EXPECT_EQ(calc::testing::StringAt(issues->items[0], "severity"), "error");
        EXPECT_EQ(calc::testing::StringAt(issues->items[0], "code"), c.code);
        // rfind with position 0 looks only at the start, so 0 means the diagnostics begin with the
        // expected text.
        EXPECT_EQ(calc::testing::StringAt(issues->items[0], "diagnostics").rfind(c.diagnostics, 0),
                  0u)
            << calc::testing::StringAt(issues->items[0], "diagnostics");
    }
}

TEST(Fhir, AcceptedWhereverAResultIsWritten) {
    // fhir is accepted wherever a result is written: with --compute, with --result, and with
    // --batch.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--compute", "--result-format", "fhir"},
             {"--result", "r.json", "--result-format", "fhir"},
             {"--compute", "--batch", "-", "--result-format", "fhir"}}) {
        EXPECT_EQ(Parsed(args).resultFormat, "fhir");
    }
    auto refused = calc::ParseCommandLine({"--compute", "--result-format", "hl7"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(refused));
    EXPECT_EQ(std::get<UsageError>(refused).message,
              "--result-format 不接受“hl7”；可用：json、text、fhir");
}

}  // namespace
