/*
 * Checks how an enum value becomes text through the member table that EnumMembers supplies for its
 * type. TestWeapon has a small table with a described member, one without a description and one
 * with an empty description, so each step of the fallback meets a value; the save keys then take
 * the same path.
 */
#include "core/utility/EnumExtensions.h"

#include <gtest/gtest.h>

#include <array>

#include "core/save/KorvoLocalSaveKey.h"

enum class TestWeapon : int { Sword = 1, Bow = 2, Staff = 5 };

// A specialization must stand in a namespace that encloses the primary template, so it cannot go
// into the unnamed one below.
template <>
struct EnumMembers<TestWeapon> {
    static std::span<const EnumMember<TestWeapon>> List() {
        // The returned span only points at the array, so the array is static and outlives the
        // call.
        static constexpr std::array<EnumMember<TestWeapon>, 3> members{{
            {TestWeapon::Sword, "Sword", "Long sword"},
            {TestWeapon::Bow, "Bow"},
            {TestWeapon::Staff, "Staff", ""},
        }};
        return members;
    }
};

namespace {

TEST(EnumExtensionsTest, TheDescriptionFallsBackToTheNameAndThenToTheNumber) {
    EXPECT_EQ(EnumExtensions::GetDescription(TestWeapon::Sword), "Long sword");
    EXPECT_EQ(EnumExtensions::GetDescription(TestWeapon::Bow), "Bow");
    EXPECT_EQ(EnumExtensions::GetDescription(TestWeapon::Staff), "Staff");
    EXPECT_EQ(EnumExtensions::GetDescription(static_cast<TestWeapon>(3)), "3");

    EXPECT_EQ(EnumExtensions::GetName(TestWeapon::Sword), "Sword");
    EXPECT_EQ(EnumExtensions::GetName(static_cast<TestWeapon>(3)), "");
}

TEST(EnumExtensionsTest, PreferenceKeysDescribeThemselvesByTheirStoreName) {
    EXPECT_EQ(EnumExtensions::GetDescription(KorvoLocalSaveKey::isShowedVipPassDate), "isShowedVipPassDate");
    EXPECT_EQ(EnumExtensions::GetDescription(static_cast<KorvoLocalSaveKey>(54)), "54");
    // Ties the table to the count constant, so a key added to just one of them fails here.
    EXPECT_EQ(EnumMembers<KorvoLocalSaveKey>::List().size(),
              static_cast<std::size_t>(KorvoLocalSaveKeyCount));
}

}  // namespace
