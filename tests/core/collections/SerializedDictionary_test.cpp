/*
 * Checks a dictionary that is stored as a list of key and value records. Loading sets the list and
 * then rebuilds the map from it with OnAfterDeserialize; saving fills the list from the map with
 * OnBeforeSerialize. A row whose key is already taken goes to the key that the virtual DefaultKey
 * returns, and is skipped with a warning if that gives no key to use. The tests follow these rules
 * for enum, string, struct and pointer keys, and then through JSON.
 */
#include "core/collections/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/collections/SerializedDictionaryJson.h"

namespace {

// None has the value 0 and is the default key for this type. JSON records hold the underlying
// numbers, so Attack1 is written as 1.
enum class AttackKind : std::uint8_t { None = 0, Attack1 = 1, Attack2 = 2 };

using KindMap = SerializedDictionary<AttackKind, std::string>;
using Rows = std::vector<KindMap::KeyValue>;

// Copying into a std::map gives a fixed key order, so comparisons do not depend on the order in
// which the dictionary walks its entries.
std::map<AttackKind, std::string> Sorted(const KindMap& map) {
    return {map.begin(), map.end()};
}

// Starts from a stale entry, so each load also shows that earlier content is dropped, even when
// the list is empty or missing.
KindMap Loaded(std::optional<Rows> rows) {
    KindMap map{{AttackKind::Attack2, "stale"}};
    map.SetSerializedList(std::move(rows));
    map.OnAfterDeserialize();
    return map;
}

TEST(SerializedDictionaryTest, LoadingPutsARepeatedKeyUnderTheDefaultKeyAndTheLastSuchRowWins) {
    using K = AttackKind;
    struct Case {
        const char* name;
        // nullopt means there is no list at all, which differs from an empty list but must load to
        // the same empty map.
        std::optional<Rows> rows;
        std::map<K, std::string> expected;
    };
    // In the third case "a" is stored under None first. The second Attack1 row is a repeat, moves
    // to None as well and overwrites "a" with "c", so the default key is not itself protected from
    // repeats.
    const std::vector<Case> cases = {
        {"distinct keys come back as they were",
         Rows{{K::Attack1, "a"}, {K::Attack2, "b"}},
         {{K::Attack1, "a"}, {K::Attack2, "b"}}},
        {"a repeated key goes to None",
         Rows{{K::Attack1, "a"}, {K::Attack2, "b"}, {K::Attack1, "c"}},
         {{K::Attack1, "a"}, {K::Attack2, "b"}, {K::None, "c"}}},
        {"a None row and a later repeat share the entry",
         Rows{{K::None, "a"}, {K::Attack1, "b"}, {K::Attack1, "c"}},
         {{K::None, "c"}, {K::Attack1, "b"}}},
        {"the last repeat wins",
         Rows{{K::Attack1, "a"}, {K::Attack1, "b"}, {K::Attack1, "c"}},
         {{K::Attack1, "a"}, {K::None, "c"}}},
        {"an empty list", Rows{}, {}},
        {"no list", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sorted(Loaded(c.rows)), c.expected);
    }
}

TEST(SerializedDictionaryTest, SavingListsEveryEntryInMapOrderAndALoadThenSaveHoldsEachKeyOnce) {
    KindMap map{{AttackKind::None, "n"}, {AttackKind::Attack1, "a"}, {AttackKind::Attack2, "b"}};
    EXPECT_FALSE(map.SerializedList().has_value()) << "no list until saved or loaded";
    map.OnBeforeSerialize();
    ASSERT_TRUE(map.SerializedList().has_value());
    const Rows& list = *map.SerializedList();
    ASSERT_EQ(list.size(), 3u);
    // Steps through the map alongside the list, comparing row by row. This holds because the map
    // is not changed between saving and comparing.
    auto entry = map.begin();
    for (const auto& record : list) {
        EXPECT_EQ(record.Key, entry->first);
        EXPECT_EQ(record.Value, entry->second);
        ++entry;
    }

    // Loading moves "b" to None, so saving writes Attack1 and None once each and no repeated key
    // gets back into the list.
    KindMap reloaded = Loaded(Rows{{AttackKind::Attack1, "a"}, {AttackKind::Attack1, "b"}});
    reloaded.OnBeforeSerialize();
    std::map<AttackKind, int> seen;
    for (const auto& record : *reloaded.SerializedList())
        ++seen[record.Key];
    EXPECT_EQ(seen, (std::map<AttackKind, int>{{AttackKind::None, 1}, {AttackKind::Attack1, 1}}));
}

struct Target {
    int id = 0;
};
using TargetPtr = std::shared_ptr<Target>;

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// Equal points must give equal hashes, which holds as the sum uses the same two fields as the
// comparison. Different points may collide, such as (1, 0) and (0, 31), both 31; operator== then
// tells them apart.
struct PointHash {
    std::size_t operator()(const Point& p) const { return std::hash<int>()(p.x * 31 + p.y); }
};

// A map whose duplicates go to Attack2.
class ToAttack2 : public KindMap {
  public:
    std::optional<AttackKind> DefaultKey() const override { return AttackKind::Attack2; }
};

TEST(SerializedDictionaryTest, EachVariantChoosesItsOwnDefaultKey) {
    EXPECT_EQ(KindMap().DefaultKey(), AttackKind::None);
    EXPECT_EQ((SerializedDictionary<std::string, int>().DefaultKey()), std::nullopt);
    EXPECT_EQ(SerializedStringDictionary<int>().DefaultKey(), std::string());
    EXPECT_EQ((SerializedDictionaryC<Point, int, PointHash>().DefaultKey()), Point{});
    SerializedDictionaryC<TargetPtr, int> objects;
    auto first = objects.DefaultKey();
    // Tests both layers: the optional must hold a key, and that key must not be a null pointer.
    ASSERT_TRUE(first && *first);
    EXPECT_NE(*first, *objects.DefaultKey()) << "a new key object at every read";

    SerializedStringDictionary<int> text;
    text.SetSerializedList(SerializedStringDictionary<int>::List{{"a", 1}, {"a", 2}, {"b", 3}});
    text.OnAfterDeserialize();
    EXPECT_EQ((std::map<std::string, int>(text.begin(), text.end())),
              (std::map<std::string, int>{{"a", 1}, {"", 2}, {"b", 3}}));

    ToAttack2 custom;
    // The repeated row goes to the subclass's Attack2 and not to None, so the load asks the
    // virtual method.
    custom.SetSerializedList(Rows{{AttackKind::Attack1, "a"}, {AttackKind::Attack1, "b"}});
    custom.OnAfterDeserialize();
    EXPECT_EQ(Sorted(custom),
              (std::map<AttackKind, std::string>{{AttackKind::Attack1, "a"}, {AttackKind::Attack2, "b"}}));

    SerializedDictionaryC<Point, int, PointHash> points;
    // The first row keeps {1, 1}, the second moves to the default point {0, 0}, and the third
    // overwrites it there. Two entries remain, the default one holding 3.
    points.SetSerializedList(decltype(points)::List{{{1, 1}, 1}, {{1, 1}, 2}, {{1, 1}, 3}});
    points.OnAfterDeserialize();
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(points.at(Point{}), 3);
}

TEST(SerializedDictionaryTest, RowsWithNoKeyToGoToAreSkippedWithOneWarning) {
    testsupport::LogCapture log;
    SerializedDictionary<std::string, std::string> events;
    // This string variant has no default key, so the second "install" row has nowhere to go. The
    // first one keeps its value, and loading carries on with "open".
    events.SetSerializedList(decltype(events)::List{{"install", "a"}, {"install", "b"}, {"open", "c"}});
    events.OnAfterDeserialize();
    EXPECT_EQ((std::map<std::string, std::string>(events.begin(), events.end())),
              (std::map<std::string, std::string>{{"install", "a"}, {"open", "c"}}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Warning);
    // The number is the position of the skipped row counted from 0, not how many were skipped; the
    // second load below reports "skipped: 0, 2".
    EXPECT_NE(log.Entries()[0].message.find("skipped: 1"), std::string::npos) << log.Entries()[0].message;

    log.Clear();
    TargetPtr target = std::make_shared<Target>();
    SerializedDictionary<TargetPtr, int> byObject;
    // Row 0 is skipped for its null key and row 2 as a repeat of target, so row 1 alone is stored.
    byObject.SetSerializedList(decltype(byObject)::List{{nullptr, 1}, {target, 2}, {target, 3}});
    byObject.OnAfterDeserialize();
    EXPECT_EQ(byObject.size(), 1u);
    EXPECT_EQ(byObject.at(target), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "skipped: 0, 2"));

    SerializedDictionaryC<TargetPtr, int> freshKeys;
    // DefaultKey makes a new object at each read, so the two repeats get different keys and do not
    // overwrite one another, unlike repeats under a fixed default key.
    freshKeys.SetSerializedList(decltype(freshKeys)::List{{target, 1}, {target, 2}, {target, 3}});
    freshKeys.OnAfterDeserialize();
    EXPECT_EQ(freshKeys.size(), 3u) << "each repeat gets a key object of its own";
}

TEST(SerializedDictionaryTest, JsonHoldsTheListOfRecords) {
    KindMap map{{AttackKind::Attack1, "a"}};
    // The conversion to JSON fills the list itself; OnBeforeSerialize is not called here.
    nlohmann::json json = map;
    EXPECT_EQ(json, nlohmann::json::parse(R"({"m_list":[{"Key":1,"Value":"a"}]})"));

    auto loaded = nlohmann::json::parse(R"({"m_list":[{"Key":1,"Value":"a"},{"Key":2,"Value":"b"},
                                                     {"Key":1,"Value":"c"}]})")
                      .get<KindMap>();
    EXPECT_EQ(Sorted(loaded),
              (std::map<AttackKind, std::string>{
                  {AttackKind::Attack1, "a"}, {AttackKind::Attack2, "b"}, {AttackKind::None, "c"}}));
    EXPECT_EQ(loaded.SerializedList()->size(), 3u) << "the stored list is kept as read";

    ToAttack2 custom;
    // get_to loads into the existing object, which keeps its own DefaultKey. Reading with
    // get<KindMap>() would build a base object, and the repeat would go to None.
    nlohmann::json::parse(R"({"m_list":[{"Key":1,"Value":"a"},{"Key":1,"Value":"b"}]})").get_to(custom);
    EXPECT_EQ(custom.at(AttackKind::Attack2), "b") << "a subclass loads through its own DefaultKey";

    // A missing m_list and a null one count alike as no list: the old entry goes and
    // SerializedList stays without a value.
    for (const char* text : {"{}", R"({"m_list":null})"}) {
        SCOPED_TRACE(text);
        KindMap none{{AttackKind::Attack1, "old"}};
        nlohmann::json::parse(text).get_to(none);
        EXPECT_TRUE(none.empty());
        EXPECT_FALSE(none.SerializedList().has_value());
    }

    SerializedStringDictionary<int> text{{"x", 1}, {"y", 2}};
    auto roundTrip = nlohmann::json(text).get<SerializedStringDictionary<int>>();
    EXPECT_EQ(roundTrip, text);
    // A record without its Value raises an error and is not filled with a default.
    EXPECT_THROW(nlohmann::json::parse(R"({"m_list":[{"Key":1}]})").get<KindMap>(),
                 nlohmann::json::exception);
}

}  // namespace
