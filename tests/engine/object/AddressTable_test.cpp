/*
 * Runs a hash table keyed by addresses next to a std::map and demands the same contents, then
 * checks the empty and the cleared table.
 */
#include "engine/object/AddressTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

using engine::AddressTable;

// Random sets and erasures on keys that share homes, checked against a map after every step.
TEST(AddressTableTest, AgreesWithAMapThroughGrowthAndShiftedErasures) {
    // Supplies 600 distinct addresses as keys. The vector must not be resized, or the keys would
    // move.
    std::vector<int> storage(600);
    AddressTable<int, int> table;
    std::map<const int*, int> model;
    // The fixed seed repeats the same steps in every run, so a reported step number can be reached
    // again.
    std::mt19937 random(42);
    for (int step = 0; step < 20000; ++step) {
        const int* key = &storage[random() % storage.size()];
        // About a third of the steps erase, also keys that are absent, which must change nothing.
        if (random() % 3 == 0) {
            table.Erase(key);
            model.erase(key);
        } else {
            table.Set(key, step);
            model[key] = step;
        }
        ASSERT_EQ(table.size(), model.size()) << "step " << step;
        // The size is compared at each step, the full contents only at every 97th, as that takes
        // 600 lookups. Looking up absent keys too catches entries that outlive their erasure.
        if (step % 97 == 0)
            for (const int& slot : storage) {
                const auto found = model.find(&slot);
                const int* value = table.Find(&slot);
                ASSERT_EQ(value != nullptr, found != model.end()) << "step " << step;
                if (value) {
                    ASSERT_EQ(*value, found->second) << "step " << step;
                }
            }
    }
}

TEST(AddressTableTest, EmptyAndClearedTablesFindNothing) {
    int a = 0;
    AddressTable<int, int> table;
    EXPECT_EQ(table.Find(&a), nullptr);
    // Erasing from a table that has never held anything must be harmless.
    table.Erase(&a);
    table.Set(&a, 5);
    ASSERT_NE(table.Find(&a), nullptr);
    EXPECT_EQ(*table.Find(&a), 5);
    table.Clear();
    EXPECT_EQ(table.Find(&a), nullptr);
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
