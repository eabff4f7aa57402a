/*
 * Checks what the ordered dictionary does beyond the behaviour shared with the plain one. Entries
 * carry order numbers, so a new entry can be put where a removed one stood. Walks and collections
 * read from it are snapshots, which makes changes during a walk harmless to that walk. A subclass
 * that records its calls shows which operations pass through virtual methods.
 */
#include "core/collections/ReactiveOrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReactiveDict = ReactiveOrderedDictionary<std::string, int>;

std::vector<std::string> KeysOf(const ReactiveDict& dict) {
    // Both iterators have to come from one collection object, so the result is kept in a local;
    // two calls to Keys() would give two separate ones.
    auto keys = dict.Keys();
    return {keys.begin(), keys.end()};
}

TEST(ReactiveOrderedDictionaryTest, AReplacedEntryTakesItsPredecessorsPlaceWithOneRemovalAndOneAddition) {
    ReactiveDict dict;
    dict.Add("A", 1);
    dict.Add("B", 2);
    dict.Add("C", 3);
    std::vector<std::string> events;
    dict.OnCollectionChanged.Add([&](const auto& added, const auto& removed) {
        events.push_back(added ? "+" + added->first : "-" + removed->first);
    });

    // The second member is the order number, 1 for B since numbering starts at 0. It must be read
    // before Remove, while the entry still exists.
    std::uint32_t order = dict.GetValueWithOrder("B").second;
    dict.Remove("B");
    dict.Add("D", 4, order);
    // Overwriting keeps D's place and number. It adds no event, because a new value for an
    // existing key is not a collection change.
    dict.Set("D", 5);

    EXPECT_EQ(events, (std::vector<std::string>{"-B", "+D"}));
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(dict.GetValueWithOrder("D"), (ReactiveDict::ValueWithOrder{5, 1}));

    dict.Clear();
    dict.Add("E", 0);
    EXPECT_EQ(dict.GetValueWithOrder("E").second, 0u) << "Clear restarts the order numbers";
}

TEST(ReactiveOrderedDictionaryTest, ReadsTakenBeforeAChangeKeepTheOldContent) {
    ReactiveDict dict;
    dict.Add("A", 1);
    dict.Add("B", 2);
    auto readOnly = dict.ToReadOnly();
    auto keys = dict.Keys();
    auto values = dict.Values();

    std::vector<std::string> walked;
    // The walk covers the content at its start. In the second round, for B, Remove finds nothing,
    // A is set to 10 again and B2 is added; neither A2 nor B2 is visited.
    for (const auto& [key, value] : dict) {
        walked.push_back(key);
        dict.Remove("B");
        dict.Set("A", 10);
        dict.Add(key + "2", value);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(KeysOf(dict), (std::vector<std::string>{"A", "A2", "B2"}));

    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(readOnly->Count(), 2);
    EXPECT_EQ(readOnly->Get("A"), 1);
    EXPECT_NE(dict.ToReadOnly(), dict.ToReadOnly()) << "every read makes a new copy";
}

// Overrides the overridable slots to see which calls go through them.
class TracingDictionary : public ReactiveDict {
  public:
    std::vector<std::string> calls;

    void Add(const std::string& key, int value) override {
        calls.push_back("Add " + key);
        // The factor of 100 marks values that came through this override. B reads back as 3 and
        // not 300, so Add(pair) went past it.
        ReactiveDict::Add(key, value * 100);
    }
    void Set(const std::string& key, int value) override {
        calls.push_back("Set " + key);
        ReactiveDict::Set(key, value);
    }
    const int& Get(const std::string& key) const override {
        ++reads;
        return ReactiveDict::Get(key);
    }
    ValueCollection Values() const override {
        ++reads;
        return ReactiveDict::Values();
    }
    using ReactiveDict::Add;

    // Mutable because the counted overrides, Get and Values, are const.
    mutable int reads = 0;
};

TEST(ReactiveOrderedDictionaryTest, WritingANewKeyGoesThroughTheOverridableAdd) {
    TracingDictionary tracing;
    // Calling through a base reference leaves virtual dispatch as the way to reach the overrides.
    ReactiveDict& dict = tracing;
    dict.Set("A", 1);
    dict.Set("A", 2);
    dict.Add(ReactiveDict::KeyValuePair{"B", 3});
    EXPECT_EQ(tracing.calls, (std::vector<std::string>{"Set A", "Add A", "Set A"}))
        << "Add(pair) is not one of the overridable forms";
    EXPECT_EQ(dict.Get("A"), 2);
    EXPECT_EQ(dict.Get("B"), 3);
    EXPECT_EQ(dict.Values().Count(), 2);
    // Two calls of Get and one of Values were made through the base reference.
    EXPECT_EQ(tracing.reads, 3);
}

}  // namespace
