#include "reading_notes.h"

#include <gtest/gtest.h>

#include "core_test_support.h"
#include "number_text.h"

namespace {

struct LenientCase {
    const char* text;
    const char* caution;  // nullptr: reads as it looks
};

// Every text a lenient reading takes otherwise than it looks is cautioned
// with the value actually used; a plain number is not.
TEST(LenientCaution, SaysTheValueTheReadingUsed) {
    const LenientCase cases[] = {
        {"7.40", nullptr},
        {" 7.4 ", nullptr},
        {"1e3", nullptr},
        {"-.5", nullptr},
        {"5.", nullptr},
        {"", "未填写，按 0 计算"},
        {" ", "未填写，按 0 计算"},
        {"\t \n", "未填写，按 0 计算"},
        {"7,40", "「7,40」按 7 计算，小数点请用“.”"},
        {"7 ,4", "「7 ,4」按 7 计算，小数点请用“.”"},
        {"<5", "「<5」按 0 计算"},
        {"12abc", "「12abc」按 12 计算"},
        {"1.2.3", "「1.2.3」按 1.2 计算"},
        {"abc", "「abc」按 0 计算"},
        {"1 2", "「1 2」按 12 计算"},
        {"1e", "「1e」按 1 计算"},
        {"-", "「-」按 0 计算"},
        {"7,", "「7,」按 7 计算"},    // no digit after the comma: no decimal comma
        {"a,5", "「a,5」按 0 计算"},  // the comma did not cut a number short
        {"1.5,2", "「1.5,2」按 1.5 计算，小数点请用“.”"},
        {"38.5℃", "「38.5℃」按 38.5 计算"},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> caution = calc::LenientCaution(c.text);
        if (c.caution) {
            EXPECT_EQ(caution, c.caution);
        } else {
            EXPECT_FALSE(caution) << *caution;
        }
    }
}

TEST(LenientCaution, ShortensALongTextByCharactersNotBytes) {
    const std::string text = "12这是一段很长很长的说明文字不属于数字";
    EXPECT_EQ(calc::LenientCaution(text), "「12这是一段很长很长的说明文字不…」按 12 计算");
}

// The value read and the value the caution names are one and the same.
TEST(ReadLenient, ReadsAsLenientValueAndNotesTheField) {
    std::vector<calc::InputNote> notes;
    EXPECT_EQ(calc::ReadLenient(notes, "Text6", "7,40"), 7.0);
    EXPECT_EQ(calc::ReadLenient(notes, "Text7", "5.2"), 5.2);
    EXPECT_EQ(calc::ReadLenient(notes, "Text8", ""), 0.0);
    EXPECT_EQ(notes, (std::vector<calc::InputNote>{{"Text6", "「7,40」按 7 计算，小数点请用“.”"},
                                                   {"Text8", "未填写，按 0 计算"}}));
}

TEST(UnlistedCaution, NamesTheTextAndWhatItCountedAs) {
    constexpr const char* items[] = {"男性", "女性"};
    EXPECT_FALSE(calc::UnlistedCaution("男性", items));
    EXPECT_FALSE(calc::UnlistedCaution("女性", items, "「女性」"));
    EXPECT_EQ(calc::UnlistedCaution("男", items, "「女性」"),
              "「男」不是列表中的选项，按「女性」计算");
    EXPECT_EQ(calc::UnlistedCaution("男性 ", items), "「男性 」不是列表中的选项");
    EXPECT_EQ(calc::UnlistedCaution("", items, " 2 分"), "「」不是列表中的选项，按 2 分计算");
}

}  // namespace
