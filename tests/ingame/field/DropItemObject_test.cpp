// Drop items on the map, frame-stepped: what each lottery row shows as and registers under, the
// flight to its owner, and the pickup protocol between the devices of a room ("dpr" from guests,
// "dio" from the host) with the host's checks of what a peer may claim; the map's counters, door
// and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldObjectsFixture.h"
#include "SkillTestAudio.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/services/Installed.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BattleItemIcons.h"
#include "ingame/player/ItemIconTables.h"
#include "support/LogCapture.h"

namespace fieldobjectstest {
namespace {

class DropItems : public FieldObjectsTest {
  protected:
    void SetUp() override {
        FieldObjectsTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so this one has to
        // check before it goes on.
        if (HasFatalFailure()) return;
        // The first number is the row that Drop names. The fourth picks the family whose icon
        // table applies (1 battle item, 2 tap item, 3 item skill) and the fifth the entry in it,
        // so row 3 is battle item 5.
        AddLotteryRow(1, 1, 10, 1, 1);      // healing meat
        AddLotteryRow(2, 1, 10, 3, 179);    // the power-up drink
        AddLotteryRow(3, 1, 10, 1, 5);      // the experience magnet
        AddLotteryRow(4, 1, 10, 2, 97, 1);  // the torch tap item
        AddLotteryRow(5, 1, 10, 3, 58);     // another item skill
    }
    std::vector<DropItemObjecctManager::AppliedRecord> applied;
    // The callback writes into this fixture's list. Callers keep the returned subscription for the
    // length of the test.
    engine::Subscription WatchApplied() {
        return DropItemObjecctManager::Instance()->Applied().Subscribe(
            [this](const DropItemObjecctManager::AppliedRecord& record) { applied.push_back(record); });
    }
    // This device as actor `self` of a room of actors 1 to `count` (1 the host), each playing the
    // player of its number; the map, or none.
    MapObject* OpenRoomWithPlayers(int self, int count) {
        std::vector<int> actors;
        for (int actor = 1; actor <= count; ++actor)
            actors.push_back(actor);
        // The room is joined before the map opens, so the map starts with this device already host
        // or guest.
        JoinRoom(self, actors, 1);
        MapObject* map = Open();
        if (!map) return nullptr;
        // There are three places, so count may be 3 at most.
        const engine::Vector3 places[] = {{2.0f, 2.0f, 0.0f}, {6.0f, 9.0f, 0.0f}, {9.0f, 6.0f, 0.0f}};
        for (int id = 1; id <= count; ++id)
            AddPlayer(id, map->GetPosition() + places[id - 1], id);
        return map;
    }
    // Drop ids 2 .. 1 + n given out on the map.
    static void GiveOut(MapObject& map, int n) {
        // Drop takes whatever id the test names, while ownership is refused for ids the map's own
        // counter has not reached. Tests that assign owners therefore advance the counter first.
        for (int i = 0; i < n; ++i)
            map.GetNewDropItemId();
    }
};

TEST_F(DropItems, EachRowShowsAsItsKindAndLeavesTheRegistryItJoined) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    struct Case {
        int row;
        RegistryKind kind;
    };
    // The expected registry does not follow the lottery family: rows 2 and 5 are both item skills,
    // but the drink joins the heal items and the other one the tap items.
    const Case cases[] = {{1, RegistryKind::HealItem},
                          {2, RegistryKind::HealItem},
                          {3, RegistryKind::ExpMagnetItem},
                          {4, RegistryKind::TapItem},
                          {5, RegistryKind::TapItem}};
    std::vector<DropItemObject*> items;
    for (const Case& c : cases)
        items.push_back(Drop(*map, c.row, 1 + c.row));
    Step();
    DropItemObjecctManager* registry = DropItemObjecctManager::Instance();
    EXPECT_EQ(registry->GetHealItemCount(0), 2);
    EXPECT_EQ(registry->GetExpMagnetItemCount(0), 1);
    EXPECT_EQ(registry->GetTapItemCount(0), 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->RegistryKind(), cases[i].kind) << "row " << cases[i].row;
        EXPECT_EQ(items[i]->GetPhase(), DropItemObject::Phase::WaitHitCollision);
        // The registry's own number, counted per kind, is used here, not the drop ids 2 to 6
        // passed to Drop.
        EXPECT_NE(registry->GetObject(cases[i].kind, items[i]->DropItemUUID()), nullptr);
    }
    // No frame passes between destroying an item and reading the count, so the count has to fall
    // within the call.
    items[1]->DestroyObject();
    EXPECT_EQ(registry->GetHealItemCount(0), 1) << "the drink leaves the heal items";
    items[4]->DestroyObject();
    EXPECT_EQ(registry->GetTapItemCount(0), 1);
    items[2]->DestroyObject();
    EXPECT_EQ(registry->GetExpMagnetItemCount(0), 0);
    EXPECT_EQ(registry->GetHealItemCount(0), 1);
}

// The appearance sound (400000) comes with the healing meat and the power-up drink only. A second
// play of the sound while the first still sounds shows no new playing source, so each heal item
// ends its own run.
class DropSounds : public DropItems {
  protected:
    void ExpectSounds(const std::vector<std::pair<int, int>>& rowsAndSounds) {
        skillprocesstest::SkillTestAudio audio;
        audio.Register(KorvoAudioDefinition::InGameCommonSound::Kind::ItemDrop_Item_Appear);
        MapObject* map = Open();
        ASSERT_NE(map, nullptr);
        for (const auto& [row, sounds] : rowsAndSounds) {
            // The difference over one drop is measured, so sounds left from earlier rows do not
            // count.
            const int before = audio.PlayingSounds();
            Drop(*map, row, 1 + row);
            Step();
            EXPECT_EQ(audio.PlayingSounds() - before, sounds) << "row " << row;
        }
    }
};

TEST_F(DropSounds, TheMagnetAndTheTapItemsAppearSilentlyAndTheHealingMeatWithTheSound) {
    // The meat comes last, so the silent rows are measured before its sound starts.
    ExpectSounds({{3, 0}, {4, 0}, {5, 0}, {1, 1}});
}

TEST_F(DropSounds, ThePowerUpDrinkAppearsWithTheSound) {
    ExpectSounds({{2, 1}});
}

// A tap-item or item-skill icon table with one sprite, for one kind.
template <class Table>
class OneIconTable final : public Table {
  public:
    OneIconTable(SkillDefs::Kind kind) : kind_(kind) {}
    // Both getters are in each instantiation, so one template can stand behind either interface.
    // Marked override, they would not compile for a base that lacks one of them.
    std::shared_ptr<const engine::Sprite> GetTapItemIcon(SkillDefs::Kind kind) const { return Of(kind); }
    std::shared_ptr<const engine::Sprite> GetItemSkillIcon(SkillDefs::Kind kind) const { return Of(kind); }
    std::shared_ptr<const engine::Sprite> Of(SkillDefs::Kind kind) const {
        // A null answer for other kinds is what row 5 meets below, where the item has to keep the
        // sprite it already shows.
        return kind == kind_ ? sprite : nullptr;
    }
    const std::shared_ptr<const engine::Sprite> sprite = std::make_shared<engine::Sprite>();

  private:
    SkillDefs::Kind kind_;
};

TEST_F(DropItems, EachRowTakesItsIconFromThePlayerManagersTableOfItsKind) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(players->GetBattleItemIconSprite(BattleItemDefs::Kind{1}), nullptr) << "no table yet";
    EXPECT_EQ(players->GetTapItemIconSprite(SkillDefs::Kind::TapItemTorch), nullptr);
    // The table is not handed to the player manager: creating the component is enough for it to be
    // found, and destroying its object further down takes it away again.
    auto* battleItems = engine::GameObject::Create("BattleItemIcons")->AddComponent<BattleItemIcons>();
    // Each entry gets a sprite of its own, so reading the wrong index would show up as a different
    // pointer.
    for (auto& sprite : battleItems->sprites)
        sprite = std::make_shared<engine::Sprite>();
    OneIconTable<ITapItemIconTable> tapItems(SkillDefs::Kind::TapItemTorch);
    OneIconTable<IItemSkillIconTable> itemSkills(SkillDefs::Kind::DropItemPowerUpDrink);
    // The scopes are declared after the tables they install, so they end first and no destroyed
    // table stays installed.
    const engine::Installed<ITapItemIconTable>::Scope tapScope(tapItems);
    const engine::Installed<IItemSkillIconTable>::Scope skillScope(itemSkills);
    std::vector<DropItemObject*> items;
    for (int row = 1; row <= 5; ++row)
        items.push_back(Drop(*map, row, 1 + row));
    // The template's sprite has to be read before the first frame, in which the items take their
    // icons.
    const std::shared_ptr<const engine::Sprite> templateSprite = items[4]->sprite->sprite();
    Step();
    EXPECT_EQ(items[0]->sprite->sprite(), battleItems->sprites[1]) << "the healing meat, battle item 1";
    EXPECT_EQ(items[1]->sprite->sprite(), itemSkills.sprite) << "the drink, an item skill";
    EXPECT_EQ(items[2]->sprite->sprite(), battleItems->sprites[5]) << "the magnet, battle item 5";
    EXPECT_EQ(items[3]->sprite->sprite(), tapItems.sprite) << "the torch, a tap item";
    EXPECT_EQ(items[4]->sprite->sprite(), templateSprite)
        << "an item skill without an icon keeps the template's";
    engine::Destroy(battleItems->gameObject());
    Step();
    EXPECT_EQ(players->GetBattleItemIconSprite(BattleItemDefs::Kind{1}), nullptr) << "the table is gone";
}

TEST_F(DropItems, AnItemFliesToItsOwnerFasterUpToHalfAUnitAFrameAndAppliesWithinHalfAUnit) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    Player* owner = AddPlayer(1, map->GetPosition() + engine::Vector3(6.0f, 16.0f, 0.0f));
    const engine::Subscription watch = WatchApplied();
    GiveOut(*map, 1);
    DropItemObject* item = Drop(*map, 1, 2);
    Step();
    // The owner is recorded on the map, and the item finds it in the next frame. That frame
    // changes the phase without moving the item, so the speed is still the starting one.
    map->SetDropItemOwnerByHost(2, 1);
    Step();
    EXPECT_EQ(item->GetPhase(), DropItemObject::Phase::MoveToOwner);
    EXPECT_FLOAT_EQ(item->MoveSpeed(), DropItemObject::kStartSpeed) << "the flight begins in the next frame";
    Step();
    EXPECT_FLOAT_EQ(item->MoveSpeed(), 0.11f);
    // One frame of flight has already run, so the count starts at 1. The limit of 200 makes an
    // item that never arrives fail the test instead of hanging it.
    int frames = 1;
    while (applied.empty() && frames < 200) {
        Step();
        ++frames;
        // The speed is read only while the item is still flying, since applying it leads to its
        // removal.
        if (applied.empty()) {
            EXPECT_LE(item->MoveSpeed(), DropItemObject::kMaxSpeed);
        }
    }
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].playerId, 1);
    EXPECT_EQ(applied[0].dropItemId, 2);
    // Running out of flight time also applies the item, so the frame count is what tells an
    // arrival from a time-out.
    EXPECT_LT(frames, 90) << "arrived, not timed out";
    EXPECT_GT(owner->statuses.CurrentHp(), 100);
    Step();
    EXPECT_EQ(DropItemObjecctManager::Instance()->GetHealItemCount(0), 0);
}

TEST_F(DropItems, AnOwnerOutOfReachGetsItAfter90FramesOfFlightAndAnOwnerOnAnotherMapNot) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    // At half a unit a frame, 90 frames cover 45 units at most. An owner 600 units up cannot be
    // reached, so the time-out has to end this flight.
    AddPlayer(1, map->GetPosition() + engine::Vector3(6.0f, 600.0f, 0.0f));
    Player* away = AddPlayer(2, map->GetPosition() + engine::Vector3(6.0f, 7.0f, 0.0f));
    // This owner is close by, so the other map is the reason the item is not applied.
    away->CurrentMapId = 2;
    const engine::Subscription watch = WatchApplied();
    GiveOut(*map, 2);
    Drop(*map, 1, 2);
    // The reference turns false once the item is destroyed, which a plain pointer could not show.
    const engine::ObjectRef<DropItemObject> unapplied(Drop(*map, 3, 3));
    Step();
    map->SetDropItemOwnerByHost(2, 1);
    map->SetDropItemOwnerByHost(3, 2);
    Step();
    // The flight frames are counted after the one that set the phase. Frames 1 to 90 must apply
    // nothing and frame 91 must apply the item.
    for (int flight = 1; flight <= 91 && applied.empty(); ++flight) {
        Step();
        EXPECT_EQ(applied.empty(), flight <= 90) << flight;
    }
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].dropItemId, 2);
    EXPECT_FALSE(unapplied) << "destroyed, never applied";
}

TEST_F(DropItems, TheHostsFirstReadOfTwoGuestsRequestsWinsAndFliesThere) {
    MapObject* map = OpenRoomWithPlayers(1, 3);
    ASSERT_NE(map, nullptr);
    GiveOut(*map, 1);
    DropItemObject* item = Drop(*map, 4, 2);
    Step();
    // Actor 3's request is written first and still loses, because the host goes through the
    // requests by actor and not by time of writing.
    SetOtherPlayer(3, "dpr1", std::vector<std::int32_t>{Packed(2, 3)});
    SetOtherPlayer(2, "dpr1", std::vector<std::int32_t>{Packed(2, 2)});
    Step();
    EXPECT_EQ(map->GetDropItemOwnerId(2), 2) << "actor 2's table comes first";
    // One more frame lets the decision reach the room under "dio1" and the item start its flight.
    Step();
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("dio1")),
              std::vector<std::int32_t>{Packed(2, 2)});
    EXPECT_EQ(item->OwnerPlayerId(), 2);
    EXPECT_EQ(item->GetPhase(), DropItemObject::Phase::MoveToOwner);
}

TEST_F(DropItems, TheHostsOwnPlayerDecidesAtOnceAndALaterRequestChangesNothing) {
    MapObject* map = OpenRoomWithPlayers(1, 2);
    ASSERT_NE(map, nullptr);
    GiveOut(*map, 1);
    // The host is the judge, so its own request is settled inside this call, before any frame
    // runs.
    map->RequestPickupDropItem(2, 1);
    EXPECT_EQ(map->GetDropItemOwnerId(2), 1);
    EXPECT_TRUE(map->DropItemPickupRequests().empty()) << "the host publishes no request";
    SetOtherPlayer(2, "dpr1", std::vector<std::int32_t>{Packed(2, 2)});
    Step();
    EXPECT_EQ(map->GetDropItemOwnerId(2), 1);
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("dio1")),
              std::vector<std::int32_t>{Packed(2, 1)});
}

// The host honours a request only for an id it has given out and a player the sender controls.
TEST_F(DropItems, TheHostSkipsRequestsAPeerHasNoRightToWithOneWarningPerSenderAndKey) {
    MapObject* map = OpenRoomWithPlayers(1, 3);
    ASSERT_NE(map, nullptr);
    GiveOut(*map, 2);
    testsupport::LogCapture log({"\"dpr1\" of actor 3 is not an int array"});
    // Actor 2 claims for actor 3's player and for the host's, and names an id not given out.
    SetOtherPlayer(2, "dpr1", std::vector<std::int32_t>{Packed(2, 3), Packed(3, 1), Packed(9, 2)});
    // Actor 3 may claim for player 3, so the value would be acceptable inside an array. It is
    // refused for its type alone.
    SetOtherPlayer(3, "dpr1", std::int32_t{Packed(2, 3)});
    // The bad properties stay in the room and are met again in each frame, yet the log must not
    // grow after the first report.
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(map->GetDropItemOwnerId(2), 0);
    EXPECT_EQ(map->GetDropItemOwnerId(3), 0);
    EXPECT_EQ(map->GetDropItemOwnerId(9), 0);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u) << "one per sender and key";
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    // The claim for player 3 is still in front. The host passes over that entry and goes on to the
    // valid one instead of dropping the whole array.
    SetOtherPlayer(2, "dpr1", std::vector<std::int32_t>{Packed(2, 3), Packed(2, 2)});
    Step();
    EXPECT_EQ(map->GetDropItemOwnerId(2), 2) << "its own player's request is honoured";
}

// The guest side: the loser of a tap item is told when the winner's item is collected here.
TEST_F(DropItems, AGuestFliesTheItemToTheHostsChoiceAndClearsItsLosingTapItemRequest) {
    // This device is actor 3 and the host is actor 1, so nothing here decides a winner until the
    // test writes the host's answer.
    JoinRoom(3, {1, 2, 3}, 1);
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    AddPlayer(2, map->GetPosition() + engine::Vector3(6.5f, 6.0f, 0.0f), 2);
    Player* mine = AddPlayer(3, map->GetPosition() + engine::Vector3(9.0f, 6.0f, 0.0f), 3);
    const engine::Subscription watch = WatchApplied();
    GiveOut(*map, 1);
    DropItemObject* item = Drop(*map, 4, 2);
    Step();
    engine::Collider2D* picker = PickerOf(*mine);
    // The trigger is called directly, without waiting for physics. It marks the player at once,
    // while the item's phase is checked after the next frame.
    item->OnTriggerStay2D(*picker);
    EXPECT_EQ(mine->CurrentlyPickupTapItemDropId, 2);
    Step();
    EXPECT_EQ(item->GetPhase(), DropItemObject::Phase::WaitForWinner);
    // The pair is the drop id and then the player id, the same order as in Packed.
    EXPECT_EQ(map->DropItemPickupRequests(), (std::vector<std::pair<int, int>>{{2, 3}}));
    Step();
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->PlayerProperties(3).at("dpr1")),
              std::vector<std::int32_t>{Packed(2, 3)});
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(item->GetPhase(), DropItemObject::Phase::WaitForWinner) << "no time-out";
    // The test plays the host here and gives the item to player 2, although this device asked for
    // player 3.
    room->RoomProperties()["dio1"] = std::vector<std::int32_t>{Packed(2, 2)};
    for (int i = 0; i < 200 && applied.empty(); ++i)
        Step();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].playerId, 2);
    // The mark set by the trigger is cleared once the winner's item is applied here, leaving the
    // losing player with no pending tap item.
    EXPECT_EQ(mine->CurrentlyPickupTapItemDropId, 0);
}

TEST_F(DropItems, AGuestSkipsOwnersOfIdsNotGivenOutOrPlayersOutsideTheRoom) {
    MapObject* map = OpenRoomWithPlayers(2, 2);
    ASSERT_NE(map, nullptr);
    // Player 4 exists on the map but belongs to actor 8, while the room holds actors 1 and 2.
    AddPlayer(4, map->GetPosition() + engine::Vector3(6.0f, 9.0f, 0.0f), 8);
    GiveOut(*map, 2);
    testsupport::LogCapture log;
    // The ids given out are 2 and 3, so the first entry is valid, the next two name unfit players
    // for id 3, and 40 is an unknown id. Three bad entries over three frames share one warning.
    room->RoomProperties()["dio1"] =
        std::vector<std::int32_t>{Packed(2, 1), Packed(3, 4), Packed(3, 7), Packed(40, 2)};
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(map->GetDropItemOwnerId(2), 1);
    EXPECT_EQ(map->GetDropItemOwnerId(3), 0) << "player 4's actor is not in the room, player 7 is none";
    EXPECT_EQ(map->GetDropItemOwnerId(40), 0);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(DropItems, AfterDropId255AMapDropsNothingMoreWithOneWarning) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    testsupport::LogCapture log;
    std::vector<int> ids;
    // Ids start at 2, so 254 calls reach 255 at index 253. The last two calls get 0, and the
    // second of them must not warn again.
    for (int i = 0; i < 256; ++i)
        ids.push_back(map->GetNewDropItemId());
    EXPECT_EQ(ids.front(), 2);
    EXPECT_EQ(ids[253], 255);
    EXPECT_EQ(ids[254], 0);
    EXPECT_EQ(ids[255], 0);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(DropItems, TheFieldDrillRefusesItsFourthPotionAndThirdTapItemAndReadsItsDefeatRates) {
    MapObject* map = StartQuest(Manager(Sample()), 90020, false);
    ASSERT_NE(map, nullptr);
    // Asking does not count a potion, AddHealPotionCount does. The question is therefore true at
    // counts 0, 1 and 2 and false at 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(map->IsPossibleDropHealPotion()) << i;
        map->AddHealPotionCount();
    }
    EXPECT_FALSE(map->IsPossibleDropHealPotion());
    for (int i = 0; i < 2; ++i)
        map->AddTapItemDropCount();
    EXPECT_FALSE(map->IsPossibleDropTapItem());
    EXPECT_EQ(map->GetDefeatRateInfoDictionary(), (std::map<int, int>{{50, 1}, {100, 2}}));
    using Kind = MapObject::MapIdKind;
    // Each key is a short prefix followed by the map id, here 1. The last one is the "dpr1" that
    // the pickup tests write by hand.
    EXPECT_EQ(map->GetMapIdKey(Kind::BossDeadStatus), "bds1");
    EXPECT_EQ(map->GetMapIdKey(Kind::EnemySpawnerActiveTimeStamp), "esat1");
    EXPECT_EQ(map->GetMapIdKey(Kind::BreakableObjectStatus), "bros1");
    EXPECT_EQ(map->GetMapIdKey(Kind::DropItemPickupRequest), "dpr1");
}

// An enemy whose HP the test sets.
class DoorEnemy : public EnemyObject {
  public:
    void SetHp(std::int64_t hp) { Hp = hp; }
};

TEST_F(DropItems, OpeningTheDoorTwiceActsOnce) {
    MapObject* map = Open();
    ASSERT_NE(map, nullptr);
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<DoorEnemy>();
    enemy->SetHp(50);
    // The enemy has to be in the map's dictionary, since that is where opening the door finds the
    // enemies it kills.
    map->GetEnemyDictionary().GetOrAdd(2).Set(1, enemy);
    EXPECT_TRUE(map->IsBeforeActivate());
    map->OpenDoor();
    EXPECT_TRUE(map->IsOpendDoor());
    EXPECT_TRUE(enemy->isDead);
    // The enemy is revived by hand, so a second round of killing would show in both its flag and
    // its HP.
    enemy->isDead = false;
    enemy->SetHp(50);
    map->OpenDoor();
    EXPECT_FALSE(enemy->isDead);
    EXPECT_EQ(enemy->GetHp(), 50);
}

}  // namespace
}  // namespace fieldobjectstest
