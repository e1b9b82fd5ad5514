// What the pure tests of a core's plausible ranges share: a table of field
// texts and the cautions they get.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plausible_range.h"

namespace calc {

// The caution a field's text gets; nullptr for none.
struct RangeCase {
    const char* field;
    const char* text;
    const char* caution;
};

// The caution of a field of the table for a text; a field the table does
// not hold fails the test.
inline std::optional<std::string> CautionOfField(std::span<const FieldRange> table,
                                                 std::string_view field, std::string_view text) {
    for (const FieldRange& entry : table) {
        if (field == entry.field) return CautionText(entry.range, text);
    }
    ADD_FAILURE() << field << " is not in the table";
    return std::nullopt;
}

// Checks each case against the table.
inline void ExpectCautions(std::span<const FieldRange> table, std::span<const RangeCase> cases) {
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + '"');
        const std::optional<std::string> caution = CautionOfField(table, c.field, c.text);
        if (!c.caution) {
            EXPECT_FALSE(caution.has_value()) << *caution;
        } else {
            EXPECT_EQ(caution.value_or("(none)"), c.caution);
        }
    }
}

}  // namespace calc
