// The player's side of drop items on the sample drop lotteries (1: meat, the magnet, a bomb and
// the power-up drink; 2: a torch pair) and three added rows: whether the player may take an item,
// with the text it shows when not, and what taking it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "SelectorFixture.h"
#include "TempDirectory.h"
#include "engine/localization/LocalizationSettings.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/support/BuffTargets.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/DropTables.h"

namespace {

using Kind = SkillDefs::Kind;
using Allowed = std::pair<bool, std::optional<std::string>>;

// Lottery 9: a skill-effectable drop that is no drink (a bomb's item skill) and a row of an
// unknown kind; in-game buff 42, a power-up drink's attack overwrite for 1 s.
constexpr const char* kPatch = R"(
-- Buff 42 is this test's own (the sample's drink buff goes).
DELETE FROM master_in_game_buff_effect_sets WHERE in_game_buff_id = 42;
DELETE FROM master_in_game_buffs WHERE id = 42;
INSERT INTO master_drop_item_lotteries (id, enable, generation, lottery_id, rate, kind, item_id, item_num) VALUES
    (90, 1, 'g1', 9, 50, 3, 94, 0),
    (91, 1, 'g1', 9, 50, 4, 94, 1);
INSERT INTO master_in_game_buffs (id, enable, generation, name_label, duration_time, cooltime_second, percentage, buff_debuff, override_interval_time, enable_popup_on_override) VALUES
    (42, 1, 'g1', 'Drink', 10000, 0, 10000, 1, 0, 0);
INSERT INTO master_in_game_buff_effect_sets (id, enable, generation, in_game_buff_id, buff_kind, effect_value, effect_value2, interval_time) VALUES
    (142, 1, 'g1', 42, 18, 5000, 0, 0);
)";

// The player's item-skill host as the tap library will add it: records the kinds it starts.
class RecordingItemSkills : public engine::Behaviour, public IItemSkillActivator {
  public:
    // Notes the kind and starts no process, so the effect of a started item skill has to be put on
    // the player by the test itself.
    void ActivateProcesser(Kind kind) override { started.push_back(kind); }
    std::vector<Kind> started;
};

// A party on the sample data plus the added rows, with the language fixed and a recorder for
// started item skills on the player's own game object.
class DropItems : public selectortest::SelectorTest {
  protected:
    void SetUp() override {
        SelectorTest::SetUp();
        if (HasFatalFailure()) return;
        // The refusal texts are compared in English, so the language must not depend on the
        // machine.
        engine::LocalizationSettings::SetSelectedLanguage("en");
        engine::GameObject::Create("EnemyManager")->AddComponent<bufftest::StandInEnemyManager>();
        // Loading the added rows and building the party is one step here; a null player means it
        // did not work, and the assertion below stops the set-up.
        player = Party(kPatch);
        ASSERT_NE(player, nullptr);
        itemSkills = player->gameObject()->AddComponent<RecordingItemSkills>();
    }
    // Language and table folder are static and outlive the test, so they are reset before the next
    // one can see them.
    void TearDown() override {
        engine::LocalizationSettings::ResetForTests();
        SelectorTest::TearDown();
    }

    // The drop row of the id in lotteries 1, 2 and 9.
    const KorvoMasterData::MasterDropItemLottery& Row(int id) const {
        // Searches by row id across the three lotteries the tests use; ids outside them are not
        // found.
        for (int lottery : {1, 2, 9})
            for (const auto* row : master->GetMasterDropItemLotteries(lottery))
                if (row->id == id) return *row;
        // Throwing makes a mistyped id fail the test at once, and the function has no row it could
        // return a reference to.
        throw std::out_of_range("no drop row " + std::to_string(id));
    }
    // Only asks. Nothing is taken until a test calls AddDropItem, which the tests also do without
    // asking first.
    Allowed Pickup(int rowId) const { return player->IsPossiblePickupDropItem(Row(rowId)); }

    // These are row ids of the drop lotteries, not item ids: 90 and 91 are the two rows the patch
    // adds.
    static constexpr int kMeat = 1, kMagnet = 3, kBomb = 4, kDrink = 5, kTorches = 8, kBombSkill = 90,
                         kUnknownKind = 91;
    Player* player = nullptr;
    RecordingItemSkills* itemSkills = nullptr;
};

// The two refusals differ on purpose: an item on its way gives false without a text, full slots
// give false with one.
TEST_F(DropItems, ATapItemWaitsForTheOneOnItsWayAndFullSlotsShowTheItemFullText) {
    EXPECT_EQ(Pickup(kBomb), Allowed(true, std::nullopt));
    // Any id other than 0 marks a tap item on its way; 0 means there is none.
    player->CurrentlyPickupTapItemDropId = 12;
    EXPECT_EQ(Pickup(kBomb), Allowed(false, std::nullopt)) << "refused silently while one flies";
    player->CurrentlyPickupTapItemDropId = 0;

    player->AddDropItem(Row(kBomb));
    player->AddDropItem(Row(kTorches));
    // The third slot is filled directly, since no row used here drops this item.
    player->AddTapItem(Kind::TapItemTatsumaki, 3);
    ASSERT_EQ(player->playerTapItems.UsedSlots(), 3);
    const std::pair<Kind, int> expected[] = {
        {Kind::TapItemBomb, 1}, {Kind::TapItemTorch, 2}, {Kind::TapItemTatsumaki, 3}};
    // Slot ids start at 1 and the expected list at 0. The slots follow the order of arrival, and
    // the torch row brings its pair into a single slot.
    for (int id = 1; id <= 3; ++id) {
        const PlayerTapItems::Slot slot = player->playerTapItems.GetSlot(id);
        EXPECT_EQ(slot.Kind, expected[id - 1].first) << "slot " << id;
        EXPECT_EQ(slot.Num, expected[id - 1].second) << "slot " << id;
        EXPECT_FLOAT_EQ(slot.RouletteTimer, 0.0f) << "a drop brings no roulette";
    }
    EXPECT_TRUE(itemSkills->started.empty()) << "a tap item waits in its slot";
    EXPECT_EQ(Pickup(kTorches), Allowed(false, std::string("Item slots are full")));
}

// With an in-game table that lacks the two texts, each refusal shows its key, with one warning
// per key however often it is asked.
TEST_F(DropItems, ARefusalTextTheTableLacksShowsItsKeyWithOneWarning) {
    testsupport::TempDirectory folder;
    // The table is valid and holds one unrelated key, so it loads and just the two lookups below
    // come up empty.
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(
        folder / "InGameLocalizeTable.json",
        R"({"entries": {"KEY_WAIT_RESCUE": {"ja": "助けを待とう", "en": "Wait for rescue"}}})"));
    engine::LocalizationSettings::SetRoot(folder.Path());
    // Three different items fill the slots for the torch refusal; the meat is refused because the
    // HP is still full from the set-up.
    player->AddTapItem(Kind::TapItemBomb, 1);
    player->AddTapItem(Kind::TapItemTorch, 1);
    player->AddTapItem(Kind::TapItemTatsumaki, 1);
    // Opened after the preparation, so the count holds nothing but the warnings of the lookups.
    testsupport::LogCapture log;
    // Two rounds with two keys make four lookups but two warnings, in the order the keys were
    // first asked for.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(Pickup(kMeat), Allowed(false, std::string("KEY_HP_FULL")));
        EXPECT_EQ(Pickup(kTorches), Allowed(false, std::string("KEY_ITEM_FULL")));
    }
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("KEY_HP_FULL"), std::string::npos);
    EXPECT_NE(warnings[1].message.find("KEY_ITEM_FULL"), std::string::npos);
}

TEST_F(DropItems, AreaClearForgetsTheTapItemOnItsWay) {
    player->CurrentlyPickupTapItemDropId = 12;
    // The event is only sent here; the state change and the reset of the id come with the step.
    player->SetStateEvent(Player::StateEventId::AreaClear);
    Step();
    EXPECT_EQ(player->CurrentlyPickupTapItemDropId, 0);
    EXPECT_EQ(Pickup(kBomb), Allowed(true, std::nullopt));
}

TEST_F(DropItems, AHealingItemNeedsMissingHpAndHeals) {
    // Full HP is the condition for the refusal, so it is checked first.
    ASSERT_EQ(player->statuses.CurrentHp(), player->statuses.MaxHp);
    EXPECT_EQ(Pickup(kMeat), Allowed(false, std::string("HP is full")));
    EXPECT_EQ(Pickup(kMagnet), Allowed(true, std::nullopt)) << "the magnet heals nothing";
    // Half of the HP leaves room for the meat, so the 100 is not cut off at the maximum.
    player->SetHpWithRate(0.5f);
    const int before = player->statuses.CurrentHp();
    EXPECT_EQ(Pickup(kMeat), Allowed(true, std::nullopt));
    player->AddDropItem(Row(kMeat));
    EXPECT_EQ(player->statuses.CurrentHp(), before + 100) << "the meat's 100";
    EXPECT_TRUE(itemSkills->started.empty());
}

// Whether the player is local decides alone: the same row pulls for the local player and does
// nothing for the other once it has a foreign actor id.
TEST_F(DropItems, TheMagnetPullsThePiecesOnlyOnTheDeviceThatRunsThePlayer) {
    int pulses = 0;
    // Counts just the true values, so a false on the same stream would not be taken for a pull.
    const auto subscription = players->ExpMagnetActivate().Subscribe([&](bool on) { pulses += on ? 1 : 0; });
    player->AddDropItem(Row(kMagnet));
    EXPECT_EQ(pulses, 1);
    Player* peer = players->GetPlayerById(2);
    peer->PhotonActorId = 7;
    peer->AddDropItem(Row(kMagnet));
    EXPECT_EQ(pulses, 1) << "a peer's player pulls nothing here";
    EXPECT_TRUE(itemSkills->started.empty());
}

TEST_F(DropItems, ADrinkIsRefusedWhileOneRunsAndNoOtherSkillEffectableDropIsTaken) {
    EXPECT_EQ(Pickup(kDrink), Allowed(true, std::nullopt));
    // Both of the added rows are refused without a text, unlike full HP or full slots.
    EXPECT_EQ(Pickup(kBombSkill), Allowed(false, std::nullopt));
    EXPECT_EQ(Pickup(kUnknownKind), Allowed(false, std::nullopt));
    player->AddDropItem(Row(kDrink));
    EXPECT_EQ(itemSkills->started, (std::vector<Kind>{Kind::DropItemPowerUpDrink}));

    // The drink's process puts its overwrite buff on the player.
    player->UpdateInGameBuff(nullptr, InGameBuffDefs::Kind::PowerUpDrink_OnOverwriteValueNearBaseAp, false);
    ASSERT_TRUE(player->inGameBuffProcesser->GetCalcParams().IsBuffedByPowerUpDrink());
    EXPECT_EQ(Pickup(kDrink), Allowed(false, std::nullopt)) << "one drink at a time";
    // The patch gives the buff one second, and 61 steps go just past it.
    Steps(61);
    // Asserted before the last question, so a buff that still runs is not mistaken for a wrong
    // refusal.
    ASSERT_FALSE(player->inGameBuffProcesser->GetCalcParams().IsBuffedByPowerUpDrink());
    EXPECT_EQ(Pickup(kDrink), Allowed(true, std::nullopt)) << "after the drink has worn off";
}

}  // namespace
