/*
 * Checks a dictionary that keeps its entries in slots and walks them in slot order. Removing an
 * entry frees its slot, and new keys take the freed slots, latest first, before a slot is added at
 * the end. Insertion order therefore holds until a removed entry's slot is filled again.
 */
#include "core/collections/SlotDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Keys(const SlotDictionary<int, std::string>& dictionary) {
    std::vector<int> keys;
    for (const auto& [key, value] : dictionary)
        keys.push_back(key);
    return keys;
}

TEST(SlotDictionary, EnumeratesInInsertionOrderAndRefillsTheLastFreedSlotFirst) {
    SlotDictionary<int, std::string> dictionary;
    for (int key : {5, 3, 9, 1})
        dictionary.Set(key, std::to_string(key));
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{5, 3, 9, 1}));

    // The order of these two removals matters: 9 is freed after 3, so its slot is the first to be
    // refilled.
    EXPECT_TRUE(dictionary.Remove(3));
    EXPECT_TRUE(dictionary.Remove(9));
    EXPECT_FALSE(dictionary.Remove(9));
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{5, 1}));

    dictionary.Set(7, "7");  // takes 9's slot, the last freed
    dictionary.Set(8, "8");  // then 3's
    dictionary.Set(2, "2");  // then a new slot at the end
    // By slot: 5 stayed, 8 took the place of 3, 7 that of 9, 1 stayed, and 2 was appended.
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{5, 8, 7, 1, 2}));
    EXPECT_EQ(dictionary.Count(), 5u);
}

TEST(SlotDictionary, LookupsOverwritesAndRemovalWhileWalking) {
    SlotDictionary<int, std::string> dictionary;
    dictionary.Set(1, "a");
    dictionary.Set(2, "b");
    dictionary.Set(1, "c");  // an overwrite keeps its place
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{1, 2}));
    ASSERT_NE(dictionary.Find(1), nullptr);
    EXPECT_EQ(*dictionary.Find(1), "c");
    EXPECT_EQ(dictionary.Find(3), nullptr);
    // A missing key is stored with a default value, here an empty string, so 3 now counts as
    // present.
    EXPECT_EQ(dictionary.GetOrAdd(3), "");
    EXPECT_TRUE(dictionary.Contains(3));

    std::vector<int> walked;
    for (const auto& [key, value] : dictionary) {
        walked.push_back(key);
        // Removes the entry the walk would reach next. The walk must pass over the freed slot and
        // go on to 3.
        if (key == 1) dictionary.Remove(2);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 3}));

    dictionary.Clear();
    EXPECT_TRUE(dictionary.Empty());
    dictionary.Set(4, "d");
    EXPECT_EQ(Keys(dictionary), (std::vector<int>{4}));
}

}  // namespace
