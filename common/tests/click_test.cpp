#include "click.h"

#include <gtest/gtest.h>

#include "checked_math.h"
#include "core_test_support.h"

namespace {

using calc::FieldWrite;

// A failed step keeps what was written before it and marks the outcome.
TEST(GuardClick, StopsAtTheFailedStepAndKeepsEarlierWrites) {
    const calc::Outcome out = calc::GuardClick([](calc::Outcome& o) {
        o.writes.push_back({"Text1", "1"});
        o.writes.push_back({"Text2", calc::ResultText(calc::Divide(1, 0))});
        o.writes.push_back({"Text3", "never"});
    });
    EXPECT_TRUE(out.failed);
    EXPECT_EQ(out.writes, (std::vector<FieldWrite>{{"Text1", "1"}}));
    EXPECT_FALSE(out.reminder);
}

TEST(GuardClick, PassesRemindersAndWritesThrough) {
    const calc::Outcome reminded =
        calc::GuardClick([](calc::Outcome& o) { o.reminder = "请重新输入"; });
    EXPECT_EQ(reminded.reminder, "请重新输入");
    EXPECT_FALSE(reminded.failed);

    const calc::Outcome written = calc::GuardClick([](calc::Outcome& o) {
        o.writes.push_back({"Text4", "2.5"});
    });
    EXPECT_FALSE(written.failed);
    EXPECT_EQ(written.WrittenText("Text4"), "2.5");
}

}  // namespace
