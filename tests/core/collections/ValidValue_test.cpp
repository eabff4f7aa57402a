/*
 * Checks a holder that pairs a value with a validity flag. Clear resets both, SetValue stores a
 * value and makes the holder valid again, and the constructors can set the flag apart from the
 * value. Holders cannot be copied, so code that needs the same state shares one through a pointer.
 */
#include "core/collections/ValidValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct Position {
    float x = 0, y = 0, z = 0;
    bool operator==(const Position&) const = default;
};

static_assert(!std::is_copy_constructible_v<ValidValue<int>> && !std::is_copy_assignable_v<ValidValue<int>>,
              "a holder is shared, not copied");

TEST(ValidValueTest, CreationSetsFlagAndValueIndependently) {
    struct Case {
        const char* name;
        // A function and not a finished holder, since the cases are copied into the vector and a
        // unique_ptr member would prevent that.
        std::function<std::unique_ptr<ValidValue<int>>()> make;
        bool valid;
        int value;
    };
    const std::vector<Case> cases = {
        {"no argument", [] { return std::make_unique<ValidValue<int>>(); }, false, 0},
        {"a value", [] { return std::make_unique<ValidValue<int>>(3); }, true, 3},
        {"a false flag keeps the value", [] { return std::make_unique<ValidValue<int>>(false, 5); }, false,
         5},
        {"a true flag", [] { return std::make_unique<ValidValue<int>>(true, 6); }, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = c.make();
        EXPECT_EQ(holder->IsValid(), c.valid);
        EXPECT_EQ(holder->IsInvalid(), !c.valid);
        // The conversion to bool reports the flag and not the value: the holder built from (false,
        // 5) converts to false although it holds 5.
        EXPECT_EQ(static_cast<bool>(*holder), c.valid);
        EXPECT_EQ(holder->Value(), c.value);
    }
}

TEST(ValidValueTest, ClearStoresTheDefaultAndSetValueSetsTheFlagAgain) {
    auto goal = std::make_shared<ValidValue<Position>>(Position{1, 2, 3});
    // Copies the pointer and not the holder, so the clearing and setting done through goal must
    // show through sameGoal.
    auto sameGoal = goal;
    goal->Clear();
    EXPECT_FALSE(sameGoal->IsValid());
    EXPECT_EQ(sameGoal->Value(), Position{}) << "a cleared position is the zero vector";
    goal->SetValue(Position{4, 5, 6});
    EXPECT_TRUE(*sameGoal);
    EXPECT_EQ(sameGoal->Value(), (Position{4, 5, 6}));

    ValidValue<std::shared_ptr<int>> object(std::make_shared<int>(1));
    object.Clear();
    EXPECT_EQ(object.Value(), nullptr) << "a cleared object is none";
}

}  // namespace
