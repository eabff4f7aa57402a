// The registry of pickable items: ids per kind (with the wrap past 65535), counts by age and owner,
// id lists inside the map's playable range, lookups, and the emptying at every map start.
#include "ingame/field/DropItemObjecctManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "FieldFixture.h"
#include "ingame/core/IDropItemObject.h"
#include "support/LogCapture.h"

namespace {

using Kind = DropItemObjecctManager::Kind;
using Ids = std::vector<std::uint16_t>;

// An item whose age, position, owner and life the test sets (the drop items come later).
class Item : public IDropItemObject {
  public:
    // An item made without arguments is new, at the origin and unowned, which is enough for the
    // tests that look at ids alone.
    Item(float frames = 0.0f, engine::Vector3 at = {}, bool owned = false)
        : frames(frames), at(at), owned(owned) {}
    float GetElapsedFrame() const override { return frames; }
    engine::Vector3 GetWorldPosition() const override { return at; }
    bool HasOwnerPlayer() const override { return owned; }
    engine::Vector2 GetLocalPosition() const override { return {at.x, at.y}; }
    bool IsDestroyed() const override { return destroyed; }

    float frames;
    engine::Vector3 at;
    bool owned;
    // Setting this leaves the item registered, so a test can tell a destroyed entry from a removed
    // one.
    bool destroyed = false;
};

class DropRegistry : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        drops = engine::GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
        // A map at (10, 20) whose players walk cells 0..9 x 0..7: x in [10.5, 19.5), y in [20.5, 27.5).
        drops->Initialize({10, 20, 0}, engine::BoundsInt({0, 0, 0}, {10, 8, 1}));
    }
    DropItemObjecctManager* drops = nullptr;
};

TEST_F(DropRegistry, EachKindCountsItsOwnIdsFromOne) {
    Item a, b, c;
    EXPECT_EQ(drops->AddDropItemObject(Kind::HealItem, a), 1);
    EXPECT_EQ(drops->AddDropItemObject(Kind::HealItem, b), 2);
    EXPECT_EQ(drops->AddDropItemObject(Kind::ExpMagnetItem, c), 1);
    // Ids start at 1, which leaves 0 free to mean refused. Both the None kind and a number outside
    // the enum get it.
    EXPECT_EQ(drops->AddDropItemObject(Kind::None, c), 0);
    EXPECT_EQ(drops->AddDropItemObject(static_cast<Kind>(7), c), 0);
    // The registry answers with the address of the caller's own object, so an item has to outlive
    // its registration.
    EXPECT_EQ(drops->GetHealItemObject(2), &b);
    EXPECT_EQ(drops->GetExpMagnetItemObject(1), &c);
    EXPECT_EQ(drops->GetTapItemObject(1), nullptr);
    // An item leaves only the registry it joined.
    drops->RemoveDropItemObject(Kind::ExpMagnetItem, 2);
    // The magnets gave out id 1 alone, so removing 2 above has nothing to act on. This removal
    // must leave the heal item that also has id 1.
    drops->RemoveDropItemObject(Kind::ExpMagnetItem, 1);
    EXPECT_EQ(drops->GetExpMagnetItemObject(1), nullptr);
    EXPECT_EQ(drops->GetHealItemObject(1), &a);
    // Item b is still registered here. The lookup itself has to notice the destroyed state and
    // hide it.
    b.destroyed = true;
    EXPECT_EQ(drops->GetHealItemObject(2), nullptr) << "destroyed";
}

TEST_F(DropRegistry, CountsOfZeroSecondsTakeAllAndOthersOnlyOldFreeItems) {
    // The vector is filled before anything is registered, since growing it later would move items
    // whose addresses the registry holds. The ages lie on both sides of 60 and 120 frames, one and
    // two seconds.
    std::vector<Item> items = {Item(0, {}, true), Item(59.9f), Item(60.0f), Item(120.0f, {}, true),
                               Item(130.0f)};
    for (Item& item : items)
        drops->AddDropItemObject(Kind::ExpItem, item);
    struct Case {
        std::uint16_t seconds;
        int count;
    };
    // One second means at least 60 frames: the items of 60 and 130 count, 59.9 is too young and
    // 120 has an owner. Two seconds leave 130 alone, and three (180 frames) leave none.
    for (const Case& c : {Case{0, 5}, Case{1, 2}, Case{2, 1}, Case{3, 0}}) {
        EXPECT_EQ(drops->GetExpItemCount(c.seconds), c.count) << c.seconds << " s";
        EXPECT_EQ(drops->GetCount(Kind::ExpItem, c.seconds), c.count);
    }
    EXPECT_EQ(drops->GetHealItemCount(0), 0);
}

TEST_F(DropRegistry, IdListsHoldTheMinEdgesAndLeaveTheMaxEdgesOut) {
    // Ids 1 and 4 lie on the min edges and 2 and 5 on the max edges. Id 3 is just inside both max
    // edges, 6 just outside the min, 7 is owned and 8 is plainly inside.
    std::vector<Item> items = {
        Item(0, {10.5f, 21, 0}),    Item(0, {19.5f, 21, 0}), Item(0, {19.49f, 27.49f, 0}),
        Item(0, {12, 20.5f, 0}),    Item(0, {12, 27.5f, 0}), Item(0, {10.4f, 21, 0}),
        Item(0, {12, 22, 0}, true), Item(0, {12, 23, 0}),
    };
    for (Item& item : items)
        drops->AddDropItemObject(Kind::TapItemBox, item);
    EXPECT_EQ(drops->GetTapItemBoxObjectUUIDs(0), (Ids{1, 3, 4, 8}));
    // Item 8 stays one frame short of a second and item 1 just reaches it, so the age filter works
    // on top of the range.
    items[7].frames = 59.0f;
    items[0].frames = 60.0f;
    EXPECT_EQ(drops->GetTapItemBoxObjectUUIDs(1), (Ids{1}));
    // A freed slot takes the next item in its place.
    drops->RemoveDropItemObject(Kind::TapItemBox, 3);
    Item late(0, {15, 25, 0});
    // The id counter goes on to 9 instead of reusing 3, yet the item sits where 3 was. The lists
    // therefore follow slot order, not id order.
    EXPECT_EQ(drops->AddDropItemObject(Kind::TapItemBox, late), 9);
    EXPECT_EQ(drops->GetTapItemBoxObjectUUIDs(0), (Ids{1, 9, 4, 8}));
    EXPECT_EQ(drops->XAixsAvailableRange(), engine::Vector2(10.5f, 19.5f));
    EXPECT_EQ(drops->YAixsAvailableRange(), engine::Vector2(20.5f, 27.5f));
}

// The 65536th registration takes 1 again once it is free; an id still registered is skipped, and a
// full registry takes nothing (with a warning).
TEST_F(DropRegistry, IdsWrapPastTheLastAndSkipLiveEntries) {
    Item item, wrapped, skipped;
    // One object may hold many ids, so a single item fills the whole 16-bit range.
    for (int i = 1; i <= 65535; ++i)
        ASSERT_EQ(drops->AddDropItemObject(Kind::SkillRouletteBox, item), i);
    // Capturing starts after the fill, so the count below covers the refused registration.
    testsupport::LogCapture log;
    EXPECT_EQ(drops->AddDropItemObject(Kind::SkillRouletteBox, wrapped), 0) << "all taken";
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    drops->RemoveDropItemObject(Kind::SkillRouletteBox, 1);
    EXPECT_EQ(drops->AddDropItemObject(Kind::SkillRouletteBox, wrapped), 1);
    // After the wrap gave out 1, the search goes on from 2 and has to pass 2, 3 and 4 before it
    // finds the freed 5.
    drops->RemoveDropItemObject(Kind::SkillRouletteBox, 5);
    EXPECT_EQ(drops->AddDropItemObject(Kind::SkillRouletteBox, skipped), 5) << "2 to 4 are live";
    EXPECT_EQ(drops->GetSkillRouletteBoxObject(2), &item) << "not overwritten";
    EXPECT_EQ(drops->GetSkillRouletteBoxObject(1), &wrapped);
    EXPECT_EQ(drops->GetSkillRouletteBoxCount(0), 65535);
}

TEST_F(DropRegistry, AMapStartEmptiesTheRegistriesAndTakesTheMapsRange) {
    Item item;
    drops->AddDropItemObject(Kind::HealItem, item);
    drops->AddDropItemObject(Kind::HealItem, item);
    // The manager is given the address of these tables, so they stay in scope until the test ends.
    fieldtest::WrittenTables tables;
    tables.lists.masterMapLights = {fieldtest::Light(1, false)};
    tables.lists.masterQuestAreaResources = {fieldtest::Area(1, 100, 1, "T:99")};
    MapObject* map = StartQuest(Manager(tables), 100);
    ASSERT_NE(map, nullptr);
    map->Startup(0, 0);
    EXPECT_EQ(drops->GetHealItemCount(0), 0);
    // Two ids were given before the map started. Getting 1 and not 3 shows that the counter
    // restarts along with the emptied list.
    EXPECT_EQ(drops->AddDropItemObject(Kind::HealItem, item), 1);
    const engine::BoundsInt bounds = map->GetMapAnalyzer()->GetPlayerWalkableCellBounds();
    const engine::Vector3 at = map->GetPosition();
    // The expected range is worked out from the started map's own bounds and position, and takes
    // the place of the one given in SetUp.
    EXPECT_EQ(drops->XAixsAvailableRange(),
              engine::Vector2(at.x + bounds.xMin() + 0.5f, at.x + bounds.xMax() - 0.5f));
    EXPECT_EQ(drops->YAixsAvailableRange(),
              engine::Vector2(at.y + bounds.yMin() + 0.5f, at.y + bounds.yMax() - 0.5f));
}

}  // namespace
