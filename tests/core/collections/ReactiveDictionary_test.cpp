// Behaviour both reactive dictionaries share, then the plain variant's own.
#include "core/collections/ReactiveDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/ReactiveOrderedDictionary.h"

namespace {

using Ordered = ReactiveOrderedDictionary<std::string, int>;
using Plain = ReactiveDictionary<std::string, int>;

// The plain variant takes an integer argument and the ordered one none. With if constexpr the
// branch not taken is not instantiated, so neither type needs the other's constructor.
template <class D>
std::unique_ptr<D> Make() {
    if constexpr (std::is_same_v<D, Plain>)
        return std::make_unique<D>(4);
    else
        return std::make_unique<D>();
}

// Subscribes to all three slots and writes each notification, with what the handler sees of the
// dictionary at that moment, as one line.
template <class D>
struct EventLog {
    // Lines stand in order of arrival. The handlers append through the captured this, so the log
    // has to stay at its address and outlive any change made to the dictionary after subscribing.
    std::vector<std::string> lines;

    explicit EventLog(D& dict) {
        // The two arguments are tested separately, so a notification carrying both an added and a
        // removed entry would write two lines.
        dict.OnCollectionChanged.Add([this, &dict](const auto& added, const auto& removed) {
            if (added)
                lines.push_back("added " + added->first + "=" + std::to_string(added->second) +
                                " count=" + std::to_string(dict.Count()));
            // Looking the key up again shows when the handler runs: "removed B=2 count=1 gone"
            // means the entry had already left the dictionary, while the notification still
            // carried its value.
            if (removed)
                lines.push_back("removed " + removed->first + "=" + std::to_string(removed->second) +
                                " count=" + std::to_string(dict.Count()) +
                                (dict.ContainsKey(removed->first) ? " present" : " gone"));
        });
        // Reading the key back through Get shows whether the write came before the notification.
        // Setting A from 1 to 5 gives "value A 5<-1 now=5"; a notification sent before the write
        // would end in now=1.
        dict.OnValueChanged.Add([this, &dict](const auto& change) {
            lines.push_back("value " + change.first + " " + std::to_string(change.second.NewValue) + "<-" +
                            std::to_string(change.second.OldValue) +
                            " now=" + std::to_string(dict.Get(change.first)));
        });
        // Walking the dictionary here, instead of noting its count, records which keys are still
        // stored: "cleared sees=AB" can come about only if the notification precedes the clearing.
        dict.OnCollectionCleared.Add([this, &dict] {
            std::string seen;
            for (const auto& [key, value] : dict)
                seen += key;
            std::sort(seen.begin(), seen.end());  // the plain variant has no order
            lines.push_back("cleared sees=" + seen);
        });
    }
};

template <class D>
class ReactiveDictionariesTest : public testing::Test {};
using Variants = testing::Types<Ordered, Plain>;
// Each TYPED_TEST below is compiled and run once for Ordered and once for Plain, so its body may
// use just what both offer. Tests get their dictionary from Make and share no state.
TYPED_TEST_SUITE(ReactiveDictionariesTest, Variants);

// Each case starts from A=1 and B=2 and makes its change. The complete list of lines is compared,
// so a surplus notification fails the case as much as a missing one.
TYPED_TEST(ReactiveDictionariesTest, EveryChangeNotifiesOnceAndAFailedOneNotNothing) {
    using D = TypeParam;
    using Pair = typename D::KeyValuePair;
    // The change returns true when the call answered as expected: a Remove that must fail is
    // negated, and calls whose result does not matter yield true through the comma operator.
    struct Case {
        const char* name;
        std::function<bool(D&)> change;
        std::vector<std::string> events;
        int countAfter;
    };
    const std::vector<Case> cases = {
        {"writing the stored value again still reports it",
         [](D& d) { return d.Set("A", 1), true; },
         {"value A 1<-1 now=1"},
         2},
        {"writing a new value reports new and old",
         [](D& d) { return d.Set("A", 5), true; },
         {"value A 5<-1 now=5"},
         2},
        {"writing a new key is an addition",
         [](D& d) { return d.Set("C", 3), true; },
         {"added C=3 count=3"},
         3},
        {"Add(key, value)", [](D& d) { return d.Add("C", 3), true; }, {"added C=3 count=3"}, 3},
        {"Add(pair)",
         [](D& d) {
             return d.Add(Pair{"C", 3}), true;
         },
         {"added C=3 count=3"},
         3},
        {"Remove(key) reports the value it held",
         [](D& d) { return d.Remove("B"); },
         {"removed B=2 count=1 gone"},
         1},
        {"Remove of a missing key", [](D& d) { return !d.Remove("Z"); }, {}, 2},
        {"Remove(pair) with the held value",
         [](D& d) {
             return d.Remove(Pair{"B", 2});
         },
         {"removed B=2 count=1 gone"},
         1},
        {"Remove(pair) with another value",
         [](D& d) {
             return !d.Remove(Pair{"B", 3});
         },
         {},
         2},
        {"Clear reports before clearing, also when empty",
         [](D& d) {
             // The second call meets an empty dictionary and must notify all the same, which gives
             // the second expected line with no keys after "sees=".
             d.Clear();
             d.Clear();
             return d.Count() == 0;
         },
         {"cleared sees=AB", "cleared sees="},
         0},
        {"Add of an existing key fails silently for observers",
         [](D& d) {
             // Both forms of Add have to refuse the key before they store or report anything: A
             // still reads 1 and the expected list is empty.
             EXPECT_THROW(d.Add("A", 9), ArgumentException);
             EXPECT_THROW(d.Add(Pair{"B", 9}), ArgumentException);
             return d.Get("A") == 1;
         },
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dict = Make<D>();
        dict->Add("A", 1);
        dict->Add("B", 2);
        // Subscribing after the two setup additions keeps them out of the log, so the expected
        // lines hold the case's own change alone.
        EventLog<D> log(*dict);
        EXPECT_TRUE(c.change(*dict));
        EXPECT_EQ(log.lines, c.events);
        EXPECT_EQ(dict->Count(), c.countAfter);
    }
}

// An exception thrown by a handler passes through to the caller and is not rolled back, so what
// remains depends on whether the notification comes after the change, as in Add, or before it, as
// in Clear.
TYPED_TEST(ReactiveDictionariesTest, HandlerErrorsReachTheCallerAfterTheChangeExceptForClear) {
    auto dict = Make<TypeParam>();
    dict->Add("A", 1);
    dict->OnCollectionChanged.Add([](const auto&, const auto&) { throw std::runtime_error("changed"); });
    dict->OnCollectionCleared.Add([] { throw std::runtime_error("cleared"); });
    EXPECT_THROW(dict->Add("B", 2), std::runtime_error);
    EXPECT_TRUE(dict->ContainsKey("B")) << "the entry was added before the handler ran";
    EXPECT_THROW(dict->Clear(), std::runtime_error);
    // The two entries are A from the setup and B, whose Add threw but had already stored it.
    EXPECT_EQ(dict->Count(), 2) << "a failing clear handler leaves the content";
}

TYPED_TEST(ReactiveDictionariesTest, SubscribersJoinAtTheNextNotificationAndAssigningTheSlotDropsThem) {
    auto dict = Make<TypeParam>();
    std::vector<std::string> calls;
    // While A is being reported, this handler subscribes a second one. No "late A" is expected, so
    // a running notification must not reach handlers added during it.
    dict->OnCollectionChanged.Add([&](const auto& added, const auto&) {
        calls.push_back("first " + added->first);
        if (added->first == "A")
            dict->OnCollectionChanged.Add(
                [&](const auto& a, const auto&) { calls.push_back("late " + a->first); });
    });
    dict->Add("A", 1);
    dict->Add("B", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first A", "first B", "late B"}));

    calls.clear();
    // Assigning a braced handler replaces the whole list of subscribers. Both earlier handlers
    // fall silent, and Handlers() holds the new one alone.
    dict->OnCollectionChanged = {
        [&](const auto& added, const auto&) { calls.push_back("only " + added->first); }};
    dict->Add("C", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"only C"}));
    EXPECT_EQ(dict->OnCollectionChanged.Handlers().size(), 1u);
}

TYPED_TEST(ReactiveDictionariesTest, ReadsForwardToTheStore) {
    auto dict = Make<TypeParam>();
    dict->Add("A", 1);
    // Starting from 7 lets the check tell a reset to 0 from a variable left untouched when the key
    // is missing.
    int value = 7;
    EXPECT_FALSE(dict->TryGetValue("Z", value));
    EXPECT_EQ(value, 0);
    EXPECT_THROW(dict->Get("Z"), KeyNotFoundException);
    EXPECT_TRUE(dict->Contains({"A", 1}));
    EXPECT_FALSE(dict->Contains({"A", 2}));
    EXPECT_FALSE(dict->IsReadOnly());
}

// The plain variant's views are live, and its enumerations fail once it changes.

TEST(ReactiveDictionaryTest, ChangingTheDictionaryMakesTheNextStepOfAnEnumerationFail) {
    struct Case {
        const char* name;
        std::function<void(Plain&)> change;
    };
    // The Set case writes the value A already holds, so even an overwrite that alters nothing has
    // to end a running enumeration.
    const std::vector<Case> cases = {
        {"Add", [](Plain& d) { d.Add("Z", 0); }},
        {"Set of an existing key", [](Plain& d) { d.Set("A", 1); }},
        {"Remove", [](Plain& d) { d.Remove("B"); }},
        {"Clear", [](Plain& d) { d.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number picks what is walked: 0 the dictionary, 1 its keys, 2 the read-only view. The
        // dictionary is rebuilt for each, since the change alters it.
        for (int view = 0; view < 3; ++view) {
            Plain dict(4);
            dict.Add("A", 1);
            dict.Add("B", 2);
            dict.Add("C", 3);
            int steps = 0;
            auto walk = [&](const auto& range) {
                // After the change come the increment and the comparison with end(). One of them
                // must throw before the body is entered again, which is why steps stays at 1.
                for (auto it = range.begin(); it != range.end(); ++it) {
                    ++steps;
                    if (steps == 1) c.change(dict);
                }
            };
            auto walkView = [&] {
                if (view == 0) walk(dict);
                if (view == 1) walk(dict.Keys());
                if (view == 2) walk(dict.ToReadOnly());
            };
            EXPECT_THROW(walkView(), InvalidOperationException) << "view " << view;
            EXPECT_EQ(steps, 1);
        }
    }
    // The counterpart without a change: the walk reaches its end and adds up 1 + 2 = 3.
    Plain untouched(4);
    untouched.Add("A", 1);
    untouched.Add("B", 2);
    int sum = 0;
    for (const auto& [key, value] : untouched)
        sum += value;
    EXPECT_EQ(sum, 3);
}

TEST(ReactiveDictionaryTest, KeysValuesAndReadOnlyViewShowLaterChanges) {
    auto dict = std::make_unique<Plain>(4);
    dict->Add("A", 1);
    // All three are taken while A is the sole entry, so B and the new value 10 can reach them only
    // through the shared store.
    auto keys = dict->Keys();
    auto values = dict->Values();
    auto view = dict->ToReadOnly();
    dict->Add("B", 2);
    dict->Set("A", 10);

    std::vector<std::string> keyList(keys.begin(), keys.end());
    std::sort(keyList.begin(), keyList.end());
    EXPECT_EQ(keyList, (std::vector<std::string>{"A", "B"}));
    std::vector<int> valueList(values.begin(), values.end());
    std::sort(valueList.begin(), valueList.end());
    EXPECT_EQ(valueList, (std::vector<int>{2, 10}));
    EXPECT_EQ(view.Count(), 2);
    EXPECT_EQ(view.Get("A"), 10);
    EXPECT_TRUE(view.ContainsKey("B"));
    EXPECT_THROW(view.Get("Z"), KeyNotFoundException);

    // With the dictionary destroyed, the views taken from it must still read the same two entries,
    // so they share ownership of the map and do not point into the dictionary.
    dict.reset();
    EXPECT_EQ(view.Count(), 2) << "a view keeps the map alive";
    EXPECT_EQ(keys.Count(), 2);
}

TEST(ReactiveDictionaryTest, CopyToUsesTheStandardChecks) {
    using Pair = Plain::KeyValuePair;
    Plain dict(4);
    dict.Add("A", 1);
    dict.Add("B", 2);
    std::vector<Pair> array(3);
    try {
        // Both arguments are bad here. The exception has to name the array, which fixes the order
        // of the checks: array first, index second.
        dict.CopyTo(std::nullopt, -1);
        ADD_FAILURE();
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "array");
    }
    try {
        dict.CopyTo(std::span<Pair>(array), -1);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "index");
    }
    // Two entries from index 2 would need four places and the array has three. The room is checked
    // before the first write, so the array keeps its default pairs.
    EXPECT_THROW(dict.CopyTo(std::span<Pair>(array), 2), ArgumentException);
    EXPECT_EQ(array, std::vector<Pair>(3)) << "nothing copied on failure";
    // From index 1 the two entries just fit, 1 + 2 = 3. Element 0 is left alone, so the sort below
    // starts behind it.
    dict.CopyTo(std::span<Pair>(array), 1);
    std::sort(array.begin() + 1, array.end());
    EXPECT_EQ(array, (std::vector<Pair>{{}, {"A", 1}, {"B", 2}}));
    EXPECT_THROW(Plain(-1), ArgumentOutOfRangeException);
}

}  // namespace
