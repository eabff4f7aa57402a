/*
 * Checks a dictionary whose entries are walked by an order number rather than by key. Plain adds
 * take the next number from a counter, while an add with an explicit number places the entry
 * without moving that counter. Most tests start from Abc(), change it, and compare the walked keys
 * and the order numbers. The others cover error reporting, copying out, and iterators and
 * collections that keep the content they were taken from.
 */
#include "core/collections/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Dict = OrderedDictionary<std::string, int>;
using Pair = Dict::KeyValuePair;

std::vector<std::string> KeysOf(const Dict& dict) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dict)
        keys.push_back(key);
    return keys;
}

// GetValueWithOrder gives the value first and the order number second. It throws for a missing
// key, so the key must exist.
std::uint32_t OrderOf(const Dict& dict, const std::string& key) {
    return dict.GetValueWithOrder(key).second;
}

// A, B and C get the numbers 0, 1 and 2, so the next plain add takes 3. The expected numbers in
// the tests build on this.
Dict Abc() {
    Dict dict;
    dict.Add("A", 1);
    dict.Add("B", 2);
    dict.Add("C", 3);
    return dict;
}

// Each case changes a fresh Abc() and lists the resulting key order, along with the numbers worth
// checking.
TEST(OrderedDictionaryTest, EntriesKeepThePositionTheirOrderNumbersGive) {
    struct Case {
        const char* name;
        std::function<void(Dict&)> change;
        std::vector<std::string> order;
        std::vector<std::pair<std::string, std::uint32_t>> numbers;
    };
    const std::vector<Case> cases = {
        {"a new value keeps its place", [](Dict& d) { d.Set("B", 20); }, {"A", "B", "C"}, {{"B", 1}}},
        {"a new key written through the indexer goes last",
         [](Dict& d) { d.Set("D", 4); },
         {"A", "B", "C", "D"},
         {{"D", 3}}},
        {"a removed key added again goes last with a new number",
         [](Dict& d) {
             // Removing B does not free its number 1. The counter stands at 3, so B comes back
             // behind C.
             d.Remove("B");
             d.Add("B", 2);
         },
         {"A", "C", "B"},
         {{"B", 3}}},
        {"a successor takes its predecessor's number",
         [](Dict& d) {
             // The number has to be read before the removal, since the lookup fails for a missing
             // key. D takes over 1, and because an explicit number leaves the counter alone, E
             // gets 3.
             std::uint32_t order = d.GetValueWithOrder("B").second;
             d.Remove("B");
             d.Add("D", 4, order);
             d.Add("E", 5);
         },
         {"A", "D", "C", "E"},
         {{"D", 1}, {"E", 3}}},
        {"an explicit number may be lower or higher than the others",
         [](Dict& d) {
             d.Remove("A");
             d.Add("Z", 0, 0);
             // The 10 does not push the counter up: W, added afterwards, gets 3 and is walked
             // before Y.
             d.Add("Y", 0, 10);
             d.Add("W", 0);
         },
         {"Z", "B", "C", "W", "Y"},
         {{"W", 3}, {"Y", 10}}},
        {"Clear restarts numbering at 0",
         [](Dict& d) {
             d.Clear();
             EXPECT_EQ(d.Count(), 0);
             d.Add("X", 9);
             d.Add("Y", 9);
         },
         {"X", "Y"},
         {{"X", 0}, {"Y", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dict dict = Abc();
        c.change(dict);
        EXPECT_EQ(KeysOf(dict), c.order);
        for (const auto& [key, number] : c.numbers)
            EXPECT_EQ(OrderOf(dict, key), number) << key;
        EXPECT_EQ(dict.Count(), static_cast<int>(c.order.size()));
    }
    Dict written = Abc();
    written.Set("B", 20);
    EXPECT_EQ(written.Get("B"), 20);
}

// The content stays the same on each path, but the counter may not: a failed add without an
// explicit number still uses one up.
TEST(OrderedDictionaryTest, AddingAnExistingKeyFailsAndLeavesTheContent) {
    struct Case {
        const char* name;
        std::function<void(Dict&)> add;
        // The number the next plain add gets after the failure: 4 if the failed add used up 3,
        // otherwise 3.
        std::uint32_t nextPlainNumber;
    };
    const std::vector<Case> cases = {
        {"Add(key, value) uses up a number", [](Dict& d) { d.Add("B", 99); }, 4},
        {"Add(pair) uses up a number",
         [](Dict& d) {
             d.Add(Pair{"B", 99});
         },
         4},
        {"Add(key, value, order) leaves the counter", [](Dict& d) { d.Add("B", 99, 7); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dict dict = Abc();
        try {
            c.add(dict);
            // Reached only if the add did not throw.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "key");
        }
        EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(dict.GetValueWithOrder("B"), (Dict::ValueWithOrder{2, 1}));
        dict.Add("N", 0);
        EXPECT_EQ(OrderOf(dict, "N"), c.nextPlainNumber);
    }
}

// Keys, values, enumerators and iterators all hold the content from the moment they were taken, so
// the dictionary may be changed or destroyed while they are in use.
TEST(OrderedDictionaryTest, EnumerationsAndCollectionsKeepTheContentTheyWereTakenFrom) {
    Dict dict = Abc();
    auto keys = dict.Keys();
    auto values = dict.Values();
    auto pairs = dict.GetEnumerator();

    std::vector<std::string> walked;
    // The first step already removes C, yet the walk still visits it and adds C+. The removals in
    // later steps find nothing. What remains is A, B and then the three new keys in the order they
    // were added.
    for (const auto& [key, value] : dict) {
        walked.push_back(key);
        dict.Add(key + "+", value);
        dict.Remove("C");
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "C"})) << "the walk sees the entries it began with";
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{"A", "B", "A+", "B+", "C+"}));

    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pairs.Count(), 3);
    EXPECT_EQ(std::vector<Pair>(pairs.begin(), pairs.end()),
              (std::vector<Pair>{{"A", 1}, {"B", 2}, {"C", 3}}));

    auto heapDict = std::make_unique<Dict>(Abc());
    auto later = heapDict->GetEnumerator();
    // Taken while the dictionary is alive and read after it is gone, so the iterator has to keep
    // the entries alive itself.
    auto it = heapDict->begin();
    heapDict.reset();
    EXPECT_EQ(it->first, "A") << "an iterator outlives its dictionary";
    EXPECT_EQ(later.Count(), 3);
}

// Contains and Remove taking a pair need both parts to match: B with 3 is not found and B stays,
// although the key exists.
TEST(OrderedDictionaryTest, PairOperationsMatchKeyAndValueTogether) {
    struct Case {
        Pair pair;
        bool matches;
    };
    for (const Case& c : {Case{{"B", 2}, true}, Case{{"B", 3}, false}, Case{{"Z", 2}, false}}) {
        SCOPED_TRACE(c.pair.first + "=" + std::to_string(c.pair.second));
        Dict dict = Abc();
        EXPECT_EQ(dict.Contains(c.pair), c.matches);
        EXPECT_EQ(dict.Remove(c.pair), c.matches);
        EXPECT_EQ(dict.ContainsKey("B"), !c.matches);
        EXPECT_EQ(dict.Count(), c.matches ? 2 : 3);
    }
}

// The cases fix the order of the checks by breaking more than one rule at once: with no array and
// index -1, the missing array is what gets reported.
TEST(OrderedDictionaryTest, CopyToChecksArrayThenIndexThenRoomAndCopiesNothingOnFailure) {
    enum class Error { None, Null, OutOfRange, TooSmall };
    struct Case {
        const char* name;
        bool hasArray;
        std::size_t length;
        int index;
        int entries;
        Error error;
    };
    // Index 3 in an array of length 2 fails even with 0 entries, while index 0 in an empty array
    // is fine, because an index equal to the length is allowed when nothing is copied.
    const std::vector<Case> cases = {
        {"no array comes before a bad index", false, 0, -1, 3, Error::Null},
        {"a negative index comes before the room", true, 0, -1, 3, Error::OutOfRange},
        {"3 entries do not fit after index 3 of 5", true, 5, 3, 3, Error::TooSmall},
        {"an index past the end leaves no room", true, 2, 3, 0, Error::TooSmall},
        {"2 entries fill positions 3 and 4", true, 5, 3, 2, Error::None},
        {"nothing to copy into an empty array", true, 0, 0, 0, Error::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dict dict;
        for (int i = 0; i < c.entries; ++i)
            dict.Add(std::string(1, static_cast<char>('a' + i)), i);
        // The filler pair matches no real entry, so any position that was written shows up in the
        // final comparison.
        std::vector<Pair> array(c.length, Pair{"-", -1});
        // An optional span separates having no array from having an array of length 0.
        std::optional<std::span<Pair>> target;
        if (c.hasArray) target = std::span<Pair>(array);
        Error raised = Error::None;
        try {
            // The handlers run from the specific classes to ArgumentException, since a handler for
            // a base class placed first would also take the derived ones.
            dict.CopyTo(target, c.index);
        } catch (const ArgumentNullException& error) {
            raised = Error::Null;
            EXPECT_EQ(error.ParamName(), "array");
        } catch (const ArgumentOutOfRangeException& error) {
            raised = Error::OutOfRange;
            EXPECT_EQ(error.ParamName(), "arrayIndex");
        } catch (const ArgumentException& error) {
            raised = Error::TooSmall;
            EXPECT_STREQ(error.what(), "配列の残り容量が不足しています。");
        }
        EXPECT_EQ(raised, c.error);
        // Builds the whole expected array. With 2 entries at index 3 of 5, positions 0 to 2 keep
        // the filler and 3 and 4 hold a and b; after a failure all positions keep it.
        std::vector<Pair> expected(c.length, Pair{"-", -1});
        if (c.error == Error::None)
            for (int i = 0; i < c.entries; ++i)
                expected[c.index + i] = Pair{std::string(1, static_cast<char>('a' + i)), i};
        EXPECT_EQ(array, expected);
    }
}

TEST(OrderedDictionaryTest, MissingKeysFailOnReadAndGiveTheDefaultOnTryGet) {
    Dict dict = Abc();
    EXPECT_THROW(dict.Get("Z"), KeyNotFoundException);
    EXPECT_THROW(dict.GetValueWithOrder("Z"), std::out_of_range);
    // Starts at 42 so that the 0 expected below proves a failed TryGetValue overwrites the
    // variable with the default.
    int value = 42;
    EXPECT_FALSE(dict.TryGetValue("Z", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.TryGetValue("C", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(dict.Remove("Z"));
    EXPECT_FALSE(dict.IsReadOnly());
}

TEST(OrderedDictionaryTest, CapacityMustNotBeNegative) {
    EXPECT_THROW(Dict(-1), ArgumentOutOfRangeException);
    // The capacity only reserves room: the first entry still gets number 0.
    Dict dict(8);
    dict.Add("A", 1);
    EXPECT_EQ(OrderOf(dict, "A"), 0u);
}

}  // namespace
