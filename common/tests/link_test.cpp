// A link from a record's web page, read on a small program of our own: what
// a good link fills, every fault refused with its message, and the known
// attacks on scheme handlers (options, Qt's own options, quotes and blanks,
// NULs and line breaks, paths, very long links) shown to reach nothing but
// a field's text or a refusal.
#include "link.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "dose_calculation.h"

#ifdef _WIN32
#include <windows.h>
// (kept apart: shellapi.h needs windows.h first)
#include <shellapi.h>
#endif

namespace {

using calc::HandIn;
using calc::UsageError;

// Every read in these tests goes against this one program. The expected messages show its method
// names, dose and height, and the keys of dose: weight, route, renal and group.
const calc::ProgramCalculations& Program() {
    return calc::testing::DoseProgram();
}

// Reads the link against that program and gives either a HandIn, which holds what the link fills,
// or a UsageError whose message the refusal cases compare word for word.
std::variant<HandIn, UsageError> Read(std::string_view link) {
    return calc::ReadLink(link, Program());
}

// A link of exactly `bytes` bytes that fills the weight: "&" pads it.
std::string LinkOfSize(std::size_t bytes) {
    // The base link is 29 bytes, so `bytes` must be at least 29. An empty part between ampersands
    // is skipped by the reader, as a case below shows, so the padding changes only the length.
    std::string link = "quenlor-calc://Demo?weight=70";
    // For example, kMaxLinkBytes, which the refusal message gives as 2048, appends 2019
    // ampersands; one byte more is refused as 2049.
    link.append(bytes - link.size(), '&');
    return link;
}

// Each case names the patient, the method and the handed values a good link must give. An item's
// value comes out in the form the read stores it, for example route=iv as 静脉 and group=儿童 as
// child.
TEST(Link, FillsAsTheCommandLineWould) {
    struct Case {
        std::string link;
        // Left empty when the link has no patient part.
        std::optional<std::string> patient;
        std::string method;
        calc::HandedValues values;
    };
    // The cases cover escaped and raw UTF-8, a host and scheme in any case, a trailing slash, a
    // literal plus sign, full-width digits, empty parts and an empty value. They also cover the
    // limits that are still accepted: an 80-character patient, a 64-character value and a link of
    // exactly kMaxLinkBytes.
    const Case cases[] = {
        {"quenlor-calc://Demo?patient=%E5%BC%A0%E4%B8%89%20%E4%BD%8F%E9%99%A2%E5%8F%B7123456"
         "&weight=72&route=iv&renal=true&group=child",
         "张三 住院号123456",
         "dose",
         {{"weight", "72"}, {"route", "静脉"}, {"renal", "true"}, {"group", "child"}}},
        // Raw UTF-8, and the items' own texts.
        {"quenlor-calc://Demo?patient=张三 住院号123456&route=静脉&group=儿童",
         "张三 住院号123456",
         "dose",
         {{"route", "静脉"}, {"group", "child"}}},
        // The host in any case, a trailing "/", the scheme in capitals.
        {"QUENLOR-CALC://demo/?weight=70", {}, "dose", {{"weight", "70"}}},
        {"quenlor-calc://DEMO/", {}, "dose", {}},
        {"quenlor-calc://Demo", {}, "dose", {}},
        // "+" is a plus sign; an escaped key is the key.
        {"quenlor-calc://Demo?patient=A+B&%77eight=%2B7", "A+B", "dose", {{"weight", "+7"}}},
        // Full-width digits folded as a typed field folds them.
        {"quenlor-calc://Demo?weight=%EF%BC%97%EF%BC%90", {}, "dose", {{"weight", "70"}}},
        // Empty parts between and after.
        {"quenlor-calc://Demo?&weight=70&&", {}, "dose", {{"weight", "70"}}},
        {"quenlor-calc://Demo?method=height&height=170", {}, "height", {{"height", "170"}}},
        // A value may be empty, as --set weight= empties the field.
        {"quenlor-calc://Demo?weight=", {}, "dose", {{"weight", ""}}},
        // The longest patient and value, and a link of 2 KiB.
        {"quenlor-calc://Demo?patient=" + std::string(80, 'x') + "&weight=" + std::string(64, '7'),
         std::string(80, 'x'),
         "dose",
         {{"weight", std::string(64, '7')}}},
        {LinkOfSize(calc::kMaxLinkBytes), {}, "dose", {{"weight", "70"}}},
    };
    // SCOPED_TRACE names the link in any failure. A refused case records its message and moves on,
    // so one fault does not hide the rest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        auto read = Read(c.link);
        if (auto* error = std::get_if<UsageError>(&read)) {
            ADD_FAILURE() << "refused: " << error->message;
            continue;
        }
        // After the refused branch has continued, the variant can only hold a HandIn.
        const HandIn& in = std::get<HandIn>(read);
        EXPECT_EQ(in.patient, c.patient);
        // With no method part the reader chooses dose; method=height switches the calculation and
        // with it the keys it accepts.
        EXPECT_EQ(in.calculation->method, c.method);
        EXPECT_EQ(in.values, c.values);
        // A link never sets a request, whatever it carries.
        EXPECT_FALSE(in.request);
    }
}

// The messages name the place of each fault. A raw bad byte or control character is reported
// against the whole link, while an escaped one is reported against the patient, the key or the
// value after decoding. Duplicates are found after unescaping, so %77eight repeats weight.
TEST(Link, RefusesEachFaultNamingIt) {
    struct Case {
        std::string link;
        std::string message;
    };
    // The prefix of a well-formed link to Demo, so each case differs only in its query.
    const std::string start = "quenlor-calc://Demo?";
    // The 81-character patient and the 65-character value sit one past the limits accepted in the
    // cases above. The last case shows that the part is split on '=' only after decoding.
    const Case cases[] = {
        {"quenlor-calc://Nosuch?weight=1", "链接打开的是“Nosuch”，不是 Demo"},
        {"quenlor-calc://?weight=1", "链接未指明程序（quenlor-calc://Demo?…）"},
        {"quenlor-calc:///", "链接未指明程序（quenlor-calc://Demo?…）"},
        {start + "dose=1", "未知的键“dose”；Demo（dose）可用的键：weight, route, renal, group"},
        // A key of the other calculation, not chosen.
        {start + "height=170",
         "未知的键“height”；Demo（dose）可用的键：weight, route, renal, group"},
        {start + "weight=1&weight=2", "键“weight”给出了两次"},
        {start + "weight=1&%77eight=2", "键“weight”给出了两次"},
        {start + "patient=a&patient=b", "链接中“patient”给出了两次"},
        {start + "method=dose&method=height", "链接中“method”给出了两次"},
        {start + "method=mdrd", "未知的计算方法“mdrd”；可用：dose, height"},
        {LinkOfSize(calc::kMaxLinkBytes + 1), "链接过长：2049 字节，最多 2048 字节"},
        {LinkOfSize(100000), "链接过长：100000 字节，最多 2048 字节"},
        {start + "weight=%zz", "链接中的百分号转义“%zz”无效：% 之后应为两位十六进制数字"},
        {start + "weight=%4", "链接中的百分号转义“%4”无效：% 之后应为两位十六进制数字"},
        {start + "weight=7%", "链接中的百分号转义“%”无效：% 之后应为两位十六进制数字"},
        {start + "weight=%张三", "链接中的百分号转义“%”无效：% 之后应为两位十六进制数字"},
        {start + "patient=\xff", "链接不是有效的 UTF-8 文字"},
        {start + "patient=%FF", "患者不是有效的 UTF-8 文字"},
        {start + "patient=%E5%BC", "患者不是有效的 UTF-8 文字"},
        {start + std::string("patient=a\0b", 11), "链接含有不允许的控制或方向字符（U+0000）"},
        {start + "patient=a%00b", "患者含有不允许的控制或方向字符（U+0000）"},
        {start + "weight=7%00", "键“weight”的值含有不允许的控制或方向字符（U+0000）"},
        {start + "patient=%E5%BC%A0%E4%B8%89%0a%E4%BE%9D%E6%8D%AE",
         "患者含有不允许的控制或方向字符（U+000A）"},
        {start + "patient=a%0d%0aweight=1", "患者含有不允许的控制或方向字符（U+000D）"},
        {start + "patient=a\nb", "链接含有不允许的控制或方向字符（U+000A）"},
        {start + "patient=abc%E2%80%AEfdp.exe", "患者含有不允许的控制或方向字符（U+202E）"},
        {start + "patient=abc\u202efdp.exe", "链接含有不允许的控制或方向字符（U+202E）"},
        {start + "wei%00ght=1", "键含有不允许的控制或方向字符（U+0000）"},
        {start + "patient=" + std::string(81, 'x'), "患者过长：81 个字符，最多 80 个"},
        {start + "weight=" + std::string(65, '7'), "键“weight”的值过长：65 个字符，最多 64 个"},
        {start + "route=肌注", "键“route”不接受“肌注”；可用：oral（口服）、iv（静脉）"},
        {"http://Demo?weight=1", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"file:///etc/passwd", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"javascript:alert(1)", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"quenlor-calc:Demo?weight=1", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"quenlor-calcx://Demo?weight=1", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {" quenlor-calc://Demo?weight=1", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {start + "weight=1#route=iv", "链接中有“#”，其后的内容无法读取；文字中的“#”请写作 %23"},
        {"quenlor-calc://Demo/../../etc/passwd?weight=1", "链接只能指明程序：程序名之后不能带路径"},
        {"quenlor-calc://Demo//", "链接只能指明程序：程序名之后不能带路径"},
        {start + "weight", "链接中的参数“weight”应写作 键=值"},
        {start + "=70", "链接中的参数“=70”应写作 键=值"},
        {start + "weight%3D1=2", "链接中的参数“weight=1=2”应写作 键=值"},
    };
    // The trace is cut at 200 characters because LinkOfSize(100000) would otherwise flood the
    // output.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 200));
        auto read = Read(c.link);
        // Being accepted counts as a failure. Skipping to the next case keeps std::get below from
        // throwing bad_variant_access.
        if (std::holds_alternative<HandIn>(read)) {
            ADD_FAILURE() << "accepted";
            continue;
        }
        EXPECT_EQ(std::get<UsageError>(read).message, c.message);
    }
}

// What web pages try on scheme handlers: each is refused, or reaches only
// the text of a field or of the patient; never an option of the command
// line, a file, or Qt.
TEST(Link, AttacksReachNothingButATextOrARefusal) {
    // `text`, when set, is the field (patient or a key) and the exact string it must arrive as;
    // when unset, the link must be refused.
    struct Case {
        std::string link;
        // The patient or weight it may leave as plain text; refused when none.
        std::optional<std::pair<std::string, std::string>> text;
    };
    const std::string start = "quenlor-calc://Demo?";
    const Case cases[] = {
        {start + "result=/tmp/x.json", {}},
        {start + "input=/etc/passwd", {}},
        {start + "request=R-1", {}},
        {start + "compute=true", {}},
        {start + "calculate=true", {}},
        {start + "batch=-", {}},
        {start + "help=1", {}},
        {start + "set=weight%3D70", {}},
        {start + "--result=/tmp/x.json", {}},
        {start + "--calculate=", {}},
        {start + "-platform=offscreen", {}},
        {start + "-platformpluginpath=/tmp/evil", {}},
        {start + "-stylesheet=/tmp/evil.qss", {}},
        {start + "-qwindowicon=/tmp/evil.png", {}},
        {start + "weight=70&-style=fusion", {}},
        {"quenlor-calc://Demo --result /tmp/x.json", {}},
        {"quenlor-calc://Demo\" --result \"/tmp/x.json", {}},
        {"quenlor-calc://Demo%20--result%20/tmp/x.json", {}},
        {"quenlor-calc://-platformpluginpath=/tmp?weight=1", {}},
        {"quenlor-calc://../../usr/bin/xterm?weight=1", {}},
        {"quenlor-calc://Demo/../Other?weight=1", {}},
        {"quenlor-calc://%2E%2E%2FDemo?weight=1", {}},
        {start + "patient=x%00--result%00/tmp/x.json", {}},
        {start + "patient=x%0a--result=/tmp/x.json", {}},
        // Texts that look like options, quotes and paths are texts.
        {start + "patient=a%22%20--result%20/tmp/x.json%20%22",
         std::pair{"patient", "a\" --result /tmp/x.json \""}},
        {start + "patient=\" --result /tmp/x.json \"",
         std::pair{"patient", "\" --result /tmp/x.json \""}},
        {start + "patient=-platform offscreen -stylesheet x.qss",
         std::pair{"patient", "-platform offscreen -stylesheet x.qss"}},
        {start + "patient=../../etc/passwd", std::pair{"patient", "../../etc/passwd"}},
        {start + "weight=7 --compute", std::pair{"weight", "7 --compute"}},
        {start + "weight=$(reboot)`id`;|", std::pair{"weight", "$(reboot)`id`;|"}},
    };
    // Each link is checked two ways: as the invocation it would make for Demo, and as what it
    // fills when read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // LinkInvocation may refuse the link too; its flags are checked only when it builds an
        // Invocation.
        auto inv = calc::LinkInvocation(c.link, "Demo");
        if (auto* made = std::get_if<calc::Invocation>(&inv)) {
            // None of these options may come from a link, and the result format stays at json
            // whatever the query holds.
            EXPECT_FALSE(made->help || made->version || made->compute || made->calculate);
            EXPECT_FALSE(made->input || made->request || made->result || made->batch);
            EXPECT_EQ(made->resultFormat, "json");
        }
        auto read = Read(c.link);
        // No expected text means that Read must refuse.
        if (!c.text) {
            EXPECT_TRUE(std::holds_alternative<UsageError>(read)) << "accepted";
            continue;
        }
        if (auto* error = std::get_if<UsageError>(&read)) {
            ADD_FAILURE() << "refused: " << error->message;
            continue;
        }
        const HandIn& in = std::get<HandIn>(read);
        EXPECT_FALSE(in.request);
        // A patient text must leave the values empty, so nothing spilled into a field. Any other
        // text must be the only handed value, whole: for example, weight gets "7 --compute" as one
        // string.
        if (c.text->first == "patient") {
            EXPECT_EQ(in.patient, c.text->second);
            EXPECT_TRUE(in.values.empty());
        } else {
            EXPECT_EQ(in.values, (calc::HandedValues{{c.text->first, c.text->second}}));
        }
    }
}

// LinkProgram looks only at the host. It matches listed names in any case and returns the name as
// listed, so ovidan gives Ovidan. It leaves faults in the query, a trailing path or a '#' to the
// program it finds.
TEST(Link, TheHandlerFindsOnlyAListedProgram) {
    const std::vector<std::string> programs = {"Tavrel", "Ovidan"};
    struct Case {
        std::string link;
        std::string program;  // empty: refused with `message`
        std::string message;
    };
    const Case cases[] = {
        {"quenlor-calc://Ovidan?age=72", "Ovidan", ""},
        {"quenlor-calc://ovidan/?age=72", "Ovidan", ""},
        {"QUENLOR-CALC://TAVREL", "Tavrel", ""},
        // The program reads the rest and refuses its faults itself.
        {"quenlor-calc://Ovidan?nosuchkey=1&%zz", "Ovidan", ""},
        {"quenlor-calc://Kestrane?age=72", "", "未知的程序“Kestrane”；可用：Tavrel, Ovidan"},
        {"quenlor-calc://Ovidan.exe?age=72", "", "未知的程序“Ovidan.exe”；可用：Tavrel, Ovidan"},
        {"quenlor-calc://C:\\Windows\\System32\\cmd?x=1", "",
         "未知的程序“C:\\Windows\\System32\\cmd”；可用：Tavrel, Ovidan"},
        {"quenlor-calc://?age=72", "",
         "链接未指明程序（quenlor-calc://程序名?…）；可用：Tavrel, Ovidan"},
        {"quenlor-calc://" + std::string(65, 'x'), "", "链接中的程序名过长：65 个字符，最多 64 个"},
        {"quenlor-calc://Ovidan/../Tavrel", "Ovidan", ""},
        {"quenlor-calc://Ovidan#x?age=1", "Ovidan", ""},
        {"quenlor-calc://Ovidan?patient=\xff%00\n", "Ovidan", ""},
        {"quenlor-calc://Ovidan?" + std::string(calc::kMaxHandedLinkBytes - 22, '&'), "Ovidan", ""},
        {"quenlor-calc://Ovidan?" + std::string(calc::kMaxHandedLinkBytes - 21, '&'), "",
         "链接过长：16385 字节，最多 2048 字节"},
        {"https://Ovidan", "", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"quenlor-calc:Ovidan", "", "不是本系列程序的链接：应以 quenlor-calc:// 开头"},
        {"quenlor-calc://Ovi\xff", "", "链接中的程序名不是有效的 UTF-8 文字"},
        {"quenlor-calc://Ovidan\u202e", "", "链接中的程序名含有不允许的控制或方向字符（U+202E）"},
        {"quenlor-calc://Ovidan\n?age=1", "", "链接中的程序名含有不允许的控制或方向字符（U+000A）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        auto found = calc::LinkProgram(c.link, programs);
        if (c.program.empty()) {
            // ASSERT stops the case before std::get runs on the wrong alternative.
            ASSERT_TRUE(std::holds_alternative<UsageError>(found));
            EXPECT_EQ(std::get<UsageError>(found).message, c.message);
        } else {
            // The streamed message is built only when the assertion fails, and found then holds a
            // UsageError.
            ASSERT_TRUE(std::holds_alternative<std::string>(found))
                << std::get<UsageError>(found).message;
            EXPECT_EQ(std::get<std::string>(found), c.program);
        }
    }
}

// LinkOfArguments accepts exactly "--" followed by one argument and returns that argument without
// checking it, so "--result=x" comes back and is refused later by the reader. A missing marker, a
// marker that is not first, extra arguments or no arguments at all yield nothing.
TEST(Link, ALaunchByLinkIsTheMarkAndOneArgument) {
    const std::string link = "quenlor-calc://Demo?weight=70";
    EXPECT_EQ(calc::LinkOfArguments({"--", link}), link);
    EXPECT_EQ(calc::LinkOfArguments({"--", "--result=x"}), "--result=x");  // then refused
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{link},
                                               {"--"},
                                               {"--", link, "--result=x"},
                                               {"--", link, link},
                                               {"--result=x", "--", link},
                                               {"--set", "weight=70"},
                                               {"-platform", "offscreen"},
                                               {}}) {
        // args.size() is streamed to tell the failing list apart.
        EXPECT_FALSE(calc::LinkOfArguments(args)) << args.size();
    }
}

TEST(Link, AnArgumentQuotedForWindowsReadsBackWhole) {
    const std::pair<std::string, std::string> cases[] = {
        {"quenlor-calc://Ovidan?age=72", "\"quenlor-calc://Ovidan?age=72\""},
        {"", "\"\""},
        {"a b", "\"a b\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"a\\b", "\"a\\b\""},
        {"a\\", "\"a\\\\\""},
        {"a\\\\", "\"a\\\\\\\\\""},
        {"\" --result \"x", "\"\\\" --result \\\"x\""},
        {"张三 %20\t^&|<>", "\"张三 %20\t^&|<>\""},
    };
    for (const auto& [arg, quoted] : cases) {
        EXPECT_EQ(calc::QuotedWindowsArgument(arg), quoted) << arg;
#ifdef _WIN32
        // Read back as the started program reads its command line.
        const std::string line = "\"C:\\p q\\Ovidan.exe\" -- " + calc::QuotedWindowsArgument(arg);
        // Passing -1 makes the count include the terminating NUL; the first call only measures and
        // the second converts.
        const int n = MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, nullptr, 0);
        std::wstring wide(n, L'\0');
        MultiByteToWideChar(CP_UTF8, 0, line.c_str(), -1, wide.data(), n);
        int count = 0;
        wchar_t** argv = CommandLineToArgvW(wide.c_str(), &count);
        ASSERT_EQ(count, 3) << arg;
        const int m = WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, nullptr, 0, nullptr, nullptr);
        // m includes the terminating NUL, so `back` holds m - 1 bytes.
        std::string back(m - 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[2], -1, back.data(), m, nullptr, nullptr);
        EXPECT_EQ(back, arg);
        EXPECT_EQ(std::wstring(argv[1]), L"--");
        // CommandLineToArgvW returns its array as one block, which LocalFree releases.
        LocalFree(argv);
#endif
    }
}

}  // namespace
