#include "record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Rounding {
    double value;
    int decimals;
    const char* text;
};

// Half away from zero on the double itself: 0.125 and 2.5 are exact halves
// and go up; 2.675 and 1.005 lie just below their halves as doubles and go
// down, though their 15-digit texts end in 5.
const Rounding kRoundings[] = {
    {4.97385893297612, 2, "4.97"},
    {0.125, 2, "0.13"},
    {-0.125, 2, "-0.13"},
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {3.5, 0, "4"},
    {2.675, 2, "2.67"},
    {1.005, 2, "1.00"},
    {0.005, 2, "0.01"},
    {99.95, 1, "100.0"},
    {9.96, 1, "10.0"},
    {999.5, 0, "1000"},
    {93.4579439252336, 1, "93.5"},
    {100, 1, "100.0"},
    {170, 0, "170"},
    {0, 2, "0.00"},
    {-0.001, 2, "0.00"},
    {-0.0, 0, "0"},
    {1e20, 1, "100000000000000000000.0"},
    {std::numeric_limits<double>::denorm_min(), 6, "0.000000"},
    {std::numeric_limits<double>::max(), 0,
     "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
     "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
     "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
     "723168738177180919299881250404026184124858368"},
};

TEST(RoundedTextTest, RoundsTheDoubleHalfAwayFromZero) {
    for (const Rounding& r : kRoundings) {
        EXPECT_EQ(calc::RoundedText(r.value, r.decimals), r.text)
            << r.value << " to " << r.decimals;
    }
}

TEST(RecordLineTest, WritesUnitsAsAClinicianDoes) {
    EXPECT_EQ(calc::InputLine("Text4", "体温", "38.5", "℃").text, "38.5 ℃");
    EXPECT_EQ(calc::InputLine("Text1", "年龄", "45", "岁").text, "45岁");
    EXPECT_EQ(calc::InputLine("Text2", "呼吸频率", "35", "次/分").text, "35次/分");
    EXPECT_EQ(calc::InputLine("Text6", "动脉血 pH", "7.4").text, "7.4");
    // An empty field shows no unit.
    EXPECT_EQ(calc::InputLine("Text6", "动脉血 pH", "", "mmHg").text, "未填写");
    EXPECT_EQ(calc::YesNoLine("Check1", "常住养老院", true).text, "是");
    EXPECT_EQ(calc::YesNoLine("Check1", "常住养老院", false).text, "否");
    EXPECT_EQ(calc::ResultLine("psi", "PSI 评分", 170, 0, "分"),
              (calc::RecordLine{"", "PSI 评分", "170分", "psi", 170.0, "分"}));
    // The value handed back is the one shown, not the unrounded double.
    EXPECT_EQ(calc::ResultLine("egfr", "eGFR", 79.754, 1).value, 79.8);
    EXPECT_EQ(calc::ResultLine("egfr", "eGFR", 79.754, 1, "mL/(min·1.73 m²)").text,
              "79.8 mL/(min·1.73 m²)");
}

}  // namespace
