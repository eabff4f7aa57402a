// The skill-process table on the sample master data: its registrations, the reserved pools and
// sounds it reads from loading.table, and its refusals.
#include <algorithm>

#include "AttackFixture.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace attacktest {
namespace {

using SkillKind = SkillDefs::Kind;
using ProcessEntry = SkillProcessTable::Entry;

// What a refusal says, or empty when the call passes.
template <class Call>
std::string RefusalOf(Call call) {
    // Catches just the table's own error type. Another exception passes through and fails the
    // test, so a crash in the set-up of a call cannot be mistaken for a refusal or for a pass.
    try {
        call();
    } catch (const SkillProcessTableError& error) {
        return error.what();
    }
    // The empty string is the pass mark the tests compare with, so a refusal has to carry a text
    // to be told apart from a pass.
    return "";
}

// An entry of the class for the kinds with the rock's factory and positions.
ProcessEntry RockLike(std::string_view className, std::vector<SkillProcessTable::Form> forms) {
    // Starting from the real rock entry keeps every field except the two set below, so a check
    // that refuses such an entry does so over its class name or its forms.
    ProcessEntry entry = PlayerSkillProcessRock::TableEntry();
    entry.className = className;
    entry.forms = std::move(forms);
    return entry;
}

// Adds nothing to AttackTest. It gives these tests a suite name of their own, and the inherited
// skills and master members supply the sample data the checks read.
class SkillProcessTableTest : public AttackTest {};

// Runs both checks on the shipped table first, then looks up kinds. The refusal tests below rest
// on this: the unchanged table and rows pass, so what they report comes from the one thing each of
// them changes.
TEST_F(SkillProcessTableTest, TheGameTablePassesItsChecksOnTheSampleRows) {
    const SkillProcessTable& table = SkillProcessTable::Default();
    EXPECT_EQ(RefusalOf([&] { table.CheckAtStart(); }), "");
    EXPECT_EQ(RefusalOf([&] { table.CheckMasterRows(*skills); }), "");
    const ProcessEntry* rock = table.Find(SkillKind::Rock);
    // An assertion rather than an expectation, because a null here would make the pointer
    // comparison on the next line pass for two kinds that are both unregistered.
    ASSERT_NE(rock, nullptr);
    // Comparing pointers, not class names, shows that both kinds lead to the same entry, so one
    // registration serves the base kind and its evolution.
    EXPECT_EQ(table.Find(SkillKind::EvolvedBigRock), rock);
    const ProcessEntry* spear = table.Find(SkillKind::ExSpear);
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->className, "PlayerSkillProcessSpear");
    EXPECT_EQ(table.Find(SkillKind::ExEvolvedSpear), spear);
    EXPECT_EQ(table.Find(SkillKind::ResonanceSkillExSpear), spear);
    const ProcessEntry* thunder = table.Find(SkillKind::Thunder);
    ASSERT_NE(thunder, nullptr);
    EXPECT_EQ(thunder->className, "PlayerSkillProcessThunder");
    EXPECT_EQ(table.Find(SkillKind::ThunderStorm), thunder);
    EXPECT_EQ(table.Find(SkillKind::AssistEvolvedThunder), thunder);
    // A kind that no entry lists gives a null pointer instead of a throw, so a caller of Find has
    // to test the result before using it.
    EXPECT_EQ(table.Find(SkillKind::ExShadowHandAxeSpear), nullptr);
}

// Pins the reservations by position: the plain rock's pool and sound come first and the second of
// each follows. A changed order or count in the loading table shows up here even when the sum
// stays the same.
TEST_F(SkillProcessTableTest, TheRockReservesItsPoolsAndItsAppearSounds) {
    const ProcessEntry* rock = SkillProcessTable::Default().Find(SkillKind::Rock);
    ASSERT_NE(rock, nullptr);
    const auto pools = rock->ReservedAttack();
    // The size has to be settled before indexing, since reading pools[1] of a shorter result would
    // be undefined behaviour. The sounds are guarded in the same way.
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0].kind, Kind::AttackSkillRock);
    EXPECT_EQ(pools[0].count, 5);
    EXPECT_EQ(pools[1].kind, Kind::AttackSkillBigRock);
    EXPECT_EQ(pools[1].count, 5);
    const auto sounds = rock->ReservedSe();
    ASSERT_EQ(sounds.size(), 2u);
    // The cast turns the sound's own type into a plain number, so that a failure prints the value
    // and it can be compared with the literal.
    EXPECT_EQ(static_cast<int>(sounds[0]), 331500);
    EXPECT_EQ(static_cast<int>(sounds[1]), 331510);
}

// The second entry claims EvolvedBigRock, which the rock's own entry already holds. The message
// has to name the kind and both claimants, so that a reader can tell which of the two
// registrations to drop.
TEST_F(SkillProcessTableTest, AKindRegisteredTwiceIsRefusedNamingBothClasses) {
    const SkillProcessTable table(
        {PlayerSkillProcessRock::TableEntry(),
         RockLike("PlayerSkillProcessFireWand", {{SkillKind::EvolvedBigRock, {}}})});
    // The table is built outside RefusalOf, so constructing it with a duplicate has to succeed and
    // the conflict has to surface in CheckAtStart. A throw from the constructor would fail this
    // test.
    const std::string refusal = RefusalOf([&] { table.CheckAtStart(); });
    // Looks for parts of the text and leaves the rest of the wording free. Streaming the refusal
    // prints the whole message when a part is absent.
    EXPECT_NE(refusal.find("EvolvedBigRock"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("PlayerSkillProcessRock"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("PlayerSkillProcessFireWand"), std::string::npos) << refusal;
}

// The forms of an entry must match what the loading table holds for that class exactly, with
// neither too few nor too many. One case breaks each direction.
TEST_F(SkillProcessTableTest, AClassTheLoadingTableDisagreesWithIsRefused) {
    // The name serves only as the trace text of the loop below, to tell which case failed.
    struct Case {
        std::string name;
        ProcessEntry entry;
    };
    // The full set for this class is Rock and EvolvedBigRock. The first case leaves out the second
    // kind; the second case keeps both and adds Thunder, which the game table gives to
    // PlayerSkillProcessThunder.
    const std::vector<Case> cases = {
        {"a form missing", RockLike("PlayerSkillProcessRock", {{SkillKind::Rock, {}}})},
        {"a kind of another class",
         RockLike("PlayerSkillProcessRock",
                  {{SkillKind::Rock, {}}, {SkillKind::EvolvedBigRock, {}}, {SkillKind::Thunder, {}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a table with a single entry, so no duplicate kind can cause the refusal
        // in place of the mismatch under test.
        const SkillProcessTable table({c.entry});
        const std::string refusal = RefusalOf([&] { table.CheckAtStart(); });
        EXPECT_NE(refusal.find("PlayerSkillProcessRock"), std::string::npos) << refusal;
    }
}

// A form lists the sub-effects it reads as pairs of index and name. Index 0 is met by the row's
// single sub-effect 3150, while index 1 lies past the end of the list, so that one has to be
// reported.
TEST_F(SkillProcessTableTest, ARowWithoutASubEffectItsFormReadsIsRefused) {
    // The big rock's row 3101 has one sub-effect (3150); a second is read here.
    const SkillProcessTable table(
        {RockLike("PlayerSkillProcessRock",
                  {{SkillKind::Rock, {}}, {SkillKind::EvolvedBigRock, {{0, "Shards"}, {1, "Dust"}}}})});
    // Calls the row check directly and not CheckAtStart, because the fault lies between a form and
    // the master data. The sample rows stay as they are; it is the entry that asks for too much.
    const std::string refusal = RefusalOf([&] { table.CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("row 3101"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("PlayerSkillProcessRock"), std::string::npos) << refusal;
    // The index and the name come straight from the form's pair {1, "Dust"}, so the message points
    // at the exact demand that failed.
    EXPECT_NE(refusal.find("sub-effect 1 Dust"), std::string::npos) << refusal;
}

// Feeds the same deck to tables that cover more and more kinds. The check has to look at the
// equipped weapon's kind, at the kinds the character may learn and at the evolutions of both, and
// it passes once all of these have a class.
TEST_F(SkillProcessTableTest, QuestKindsWithoutClassAreRefusedNamingKindAndCharacter) {
    using Slot = InitialPlayerParamNetworkObject;
    // Character 1 may learn Thunder (5) and Rock (30); weapon 10000 runs the spear (32).
    std::vector<Slot> decks = {playertest::Slot(1, 1, 10000)};
    // Shows that the deck itself is acceptable to the full table, so the refusals below come from
    // the smaller tables alone.
    EXPECT_EQ(RefusalOf([&] { SkillProcessTable::Default().CheckQuestKinds(*master, decks); }), "");
    const SkillProcessTable rockOnly({PlayerSkillProcessRock::TableEntry()});
    // Rock (30) is covered here but the weapon's spear (32) is not. The message has to name both
    // the kind and the character, since a kind alone would not tell whose deck needs it.
    const std::string spear = RefusalOf([&] { rockOnly.CheckQuestKinds(*master, decks); });
    EXPECT_NE(spear.find("ExSpear"), std::string::npos) << spear;
    EXPECT_NE(spear.find("character 1"), std::string::npos) << spear;
    // With the spear, its evolution and Thunder registered, Thunder's evolution is what is missing.
    const SkillProcessTable some(
        {PlayerSkillProcessRock::TableEntry(),
         RockLike("Spear", {{SkillKind::ExSpear, {}}, {SkillKind::ExEvolvedSpear, {}}}),
         RockLike("Thunder", {{SkillKind::Thunder, {}}})});
    // ThunderStorm is not among the kinds the deck lists directly; it is reached through Thunder.
    // Registering a base kind is therefore not enough to pass.
    const std::string storm = RefusalOf([&] { some.CheckQuestKinds(*master, decks); });
    EXPECT_NE(storm.find("ThunderStorm"), std::string::npos) << storm;
    // The same entries as before with Thunder's two further forms added. This is the smallest
    // table in the test that lets the deck through, and the resonance test below builds its own
    // from the same three entries.
    const SkillProcessTable all(
        {PlayerSkillProcessRock::TableEntry(),
         RockLike("Spear", {{SkillKind::ExSpear, {}}, {SkillKind::ExEvolvedSpear, {}}}),
         RockLike("Thunder", {{SkillKind::Thunder, {}},
                              {SkillKind::ThunderStorm, {}},
                              {SkillKind::AssistEvolvedThunder, {}}})});
    EXPECT_EQ(RefusalOf([&] { all.CheckQuestKinds(*master, decks); }), "");
    // A default-constructed slot stands for a seat without a player. It is added to a deck that
    // has just passed, so a refusal now could come only from the check failing to skip it.
    decks.push_back(Slot{});
    EXPECT_EQ(RefusalOf([&] { all.CheckQuestKinds(*master, decks); }), "") << "an empty slot asks nothing";
}

// Equipment can bring in a kind that neither the weapon nor the learnable skills ask for, so the
// check has to walk the resonance slots as well. The message then names the equipment instead of
// the character.
TEST_F(SkillProcessTableTest, AResonanceKindWithoutClassIsRefusedNamingSlotEquipmentAndKind) {
    using Slot = InitialPlayerParamNetworkObject;
    // The sample armour 20001 resonates as the spear (161); the training stone 20002 as nothing.
    std::vector<Slot> decks = {playertest::Slot(1, 1, 10000)};
    decks[0].PlayerId = 1;
    // The stone sits in the necklace and the armour in another holder's third slot. The stone must
    // pass silently, and the armour must be found although the slots before it are empty.
    decks[0].ResonanceEquipmentNecklace.Slot1 = {20002, 1};
    decks[0].ResonanceEquipmentArmor.Slot3 = {20001, 1};
    // The game table lists ResonanceSkillExSpear under the spear's entry, so the same equipment is
    // accepted there.
    EXPECT_EQ(RefusalOf([&] { SkillProcessTable::Default().CheckQuestKinds(*master, decks); }), "");
    // Covers everything the weapon and the learnable skills need but leaves ResonanceSkillExSpear
    // out of the spear's forms, so the resonance kind is the one gap.
    const SkillProcessTable weapons(
        {PlayerSkillProcessRock::TableEntry(),
         RockLike("Spear", {{SkillKind::ExSpear, {}}, {SkillKind::ExEvolvedSpear, {}}}),
         RockLike("Thunder", {{SkillKind::Thunder, {}},
                              {SkillKind::ThunderStorm, {}},
                              {SkillKind::AssistEvolvedThunder, {}}})});
    // The same slot without equipment passes on this table, which ties the refusal below to the
    // armour.
    const std::vector<Slot> plain = {playertest::Slot(1, 1, 10000)};
    EXPECT_EQ(RefusalOf([&] { weapons.CheckQuestKinds(*master, plain); }), "");
    // Here the whole message is compared, not parts of it. Any change to its wording, its prefix
    // or the order of its parts has to be made in this literal too.
    EXPECT_EQ(
        RefusalOf([&] { weapons.CheckQuestKinds(*master, decks); }),
        "[SkillProcessTable] slot 1, resonance equipment 20001: resonance kind ResonanceSkillExSpear has no "
        "registered process class");
}

// Row 3003 of Rock level 3 loses its last versatile position.
class SkillProcessTableShortRowTest : public AttackTest {
    // The value is a list split at colons and counted from 0. The five numbers left here fill
    // positions 0 to 4, so position 5 is the first one the rock cannot read.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET versatile_string_value = '50000:15000:4000:20000:15000' "
               "WHERE id = 3003;";
    }
};

// The game table and the check are the same as in the passing test above; only the patched row
// differs. The position is reported by index and by name, which leads from the message to the
// value to restore.
TEST_F(SkillProcessTableShortRowTest, ARowMissingAVersatilePositionIsRefusedNamingRowClassAndPosition) {
    const std::string refusal = RefusalOf([&] { SkillProcessTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("row 3003"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("PlayerSkillProcessRock"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("versatile position 5 SecondAttackDamageType"), std::string::npos) << refusal;
}

// The evolved and assist-evolved bubbles' rows 5101 and 18001 lose their bombs.
class SkillProcessTableBubbleWithoutBombTest : public AttackTest {
  protected:
    // The default argument lets the test framework construct this fixture without arguments, while
    // the derived fixture passes another row. One patch text thus serves both.
    explicit SkillProcessTableBubbleWithoutBombTest(int row = 5101) : row_(row) {}
    // Reads row_, so it can give the right text only once this object has been constructed. A call
    // from the base class constructor would not reach this override at all.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = " + std::to_string(row_) + ";";
    }
    // The id of the row whose sub-effects are emptied, set once by the constructor.
    int row_;
};
// A test fixture is picked by its class, so the second row needs a type of its own even though
// only the number differs.
class SkillProcessTableAssistBubbleWithoutBombTest : public SkillProcessTableBubbleWithoutBombTest {
  protected:
    SkillProcessTableAssistBubbleWithoutBombTest() : SkillProcessTableBubbleWithoutBombTest(18001) {}
};

// An empty list has no index 0, so the very first sub-effect is reported. The evolved form cannot
// do without its bomb, which is why the check refuses the row at load instead of leaving it to the
// skill.
TEST_F(SkillProcessTableBubbleWithoutBombTest,
       AnEvolvedBubbleRowWithoutItsBombIsRefusedNamingRowClassAndBomb) {
    const std::string refusal = RefusalOf([&] { SkillProcessTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("row 5101"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("PlayerSkillProcessBoundBubble"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("sub-effect 0 Bomb is missing"), std::string::npos) << refusal;
}

// The assist form is registered separately from the evolved one, so its demand for a bomb needs
// its own proof. The class name is not looked at here.
TEST_F(SkillProcessTableAssistBubbleWithoutBombTest, AnAssistBubbleRowWithoutItsBombIsRefusedToo) {
    const std::string refusal = RefusalOf([&] { SkillProcessTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("row 18001"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("sub-effect 0 Bomb is missing"), std::string::npos) << refusal;
}

// Rows of the common skills missing what their class reads: the balloon's 4003 loses its
// patterns, its second pattern 4055 of level 3 its weight, the bouncing balloon's first pattern
// 4150 its bounciness; the evolved and assist-evolved eggs 4901 and 18201 lose their breaths; the
// firework 4203 loses its chain, the grand firework 4301 its middle and small fires; the salamander
// 7003 its bomb; the kettle's pond 3856 (level 2) carries a weight (four patterns: the attack loop
// would wait for ever), its rapid fire 3850 none, the evolved pot's stream 3950 one; the flame
// scythe's 8203 loses its boss speed, its bonus scythes 8350 theirs, the evolved 8301 its ring; the
// magnetic device 13503 keeps its current only, 13505 has none, the evolved 13601 loses its wave;
// the lock-on missile 13703 locks at most 0 times (its scope would never end), 13705 loses its
// explosion; the flash 6603 and the evolved 6701 lose their blow-ups.
struct RowFault {
    // The statement that breaks the sample data. Each case runs in a fresh fixture, so the patches
    // do not add up.
    const char* patch;
    // The row the message must name, which need not be the patched one. Breaking sub-effect row
    // 3850 is reported under skill row 3801, whose form reads it, and row 3850 then appears in the
    // fault text.
    const char* row;
    const char* process;
    // A piece of the message that tells this fault from others of the same row and class, mostly
    // the index and name of the sub-effect or position.
    const char* fault;
};
// The patch comes from the parameter, so one test body serves every case and a new case needs just
// another line in the list below.
class SkillProcessTableRowFaultTest : public AttackTest, public testing::WithParamInterface<RowFault> {
    std::string Patch() const override { return GetParam().patch; }
};

// The three parts are searched for separately, so their order in the message is not fixed here.
// Each expectation runs even if an earlier one fails, which shows every part that is absent at
// once.
TEST_P(SkillProcessTableRowFaultTest, IsRefusedNamingRowClassAndPosition) {
    const std::string refusal = RefusalOf([&] { SkillProcessTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find(GetParam().row), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(GetParam().process), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(GetParam().fault), std::string::npos) << refusal;
}

// A list cut short is reported at its first gap: '4350:4351' fills sub-effects 0 and 1, so 2 is
// named, and '0:0:0:20000' fills positions 0 to 3, so 4 is named. Three cases differ: two kettle
// rows are refused for carrying a value where none may stand, and the missile's position 0 is
// present but below its minimum of 1. The cases have no names of their own, so the framework
// numbers them by place and inserting one shifts those after it.
INSTANTIATE_TEST_SUITE_P(
    CommonSkills, SkillProcessTableRowFaultTest,
    testing::Values(
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 4003;", "row 4003",
                 "PlayerSkillProcessBalloon", "sub-effect 0 Pattern is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 4055;", "row 4055",
                 "PlayerSkillProcessBalloon", "LotWeight"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '6000' WHERE id = 4150;",
                 "row 4150", "PlayerSkillProcessBalloon", "Bounciness"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 4901;", "row 4901",
                 "PlayerSkillProcessEgg", "sub-effect 0 DragonBress is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 18201;", "row 18201",
                 "PlayerSkillProcessEgg", "sub-effect 0 DragonBress is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 4203;", "row 4203",
                 "PlayerSkillProcessFirework", "sub-effect 0 Bullet is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '4350:4351' WHERE id = 4301;", "row 4301",
                 "PlayerSkillProcessFirework", "sub-effect 2 FireMiddle is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 7003;", "row 7003",
                 "PlayerSkillProcessSalamander", "sub-effect 0 Bomb is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '2000' WHERE id = 3856;",
                 "row 3802", "PlayerSkillProcessKettle",
                 "sub-effect Pond row 3856: carries versatile parameters \"2000\""},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 3850;", "row 3801",
                 "PlayerSkillProcessKettle",
                 "sub-effect RapidFire row 3850: versatile position 0 RamdomWeight is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '1000' WHERE id = 3950;",
                 "row 3901", "PlayerSkillProcessKettle",
                 "sub-effect Parabora row 3950: carries versatile parameters"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 8203;", "row 8203",
                 "PlayerSkillProcessFlameScythe", "versatile position 0 BossHittingSpeed is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '2000' WHERE id = 8350;",
                 "row 8301", "PlayerSkillProcessFlameScythe",
                 "sub-effect BonusScythe row 8350: versatile position 1 BossHittingSpeed is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '8350' WHERE id = 8301;", "row 8301",
                 "PlayerSkillProcessFlameScythe", "sub-effect 1 RotatingScythe is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 7301;", "row 7301",
                 "PlayerSkillProcessWaterSword", "sub-effect 0 Shockwave is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '0:0:15000' WHERE id = 7255;",
                 "row 7205", "PlayerSkillProcessWaterSword",
                 "sub-effect Shockwave row 7255: versatile position 3 ShotStartDelayFrame is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '6' WHERE id = 7203;", "row 7203",
                 "PlayerSkillProcessWaterSword", "versatile position 1 SlashEffectSpeedRatio is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 7803;", "row 7803",
                 "PlayerSkillProcessWoodBattleAxe", "sub-effect 0 Shockwave is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 7804;", "row 7804",
                 "PlayerSkillProcessWoodBattleAxe", "versatile position 0 SlashEffectStartDelay is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '7950' WHERE id = 7901;", "row 7901",
                 "PlayerSkillProcessWoodBattleAxe", "sub-effect 1 DifferentColorLeaf is missing"},
        RowFault{
            "UPDATE master_skill_effects SET versatile_string_value = '0:2:3000:10000:8000' WHERE id = 7950;",
            "row 7901", "PlayerSkillProcessWoodBattleAxe",
            "sub-effect Leaf row 7950: versatile position 5 LeafRollingSpeed is missing"},
        RowFault{
            "UPDATE master_skill_effects SET versatile_string_value = '0:0:0:0:0:0:70000' WHERE id = 7951;",
            "row 7901", "PlayerSkillProcessWoodBattleAxe",
            "sub-effect DifferentColorLeaf row 7951: versatile position 7 LeafAttackDelaySec is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '8150:8151:8152' WHERE id = 8101;",
                 "row 8101", "PlayerSkillProcessWoodThunderRod",
                 "sub-effect 3 GodsRareLightningBall is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 8150;", "row 8101",
                 "PlayerSkillProcessWoodThunderRod",
                 "sub-effect LightningBall row 8150: versatile position 0 maxLightningBallNum is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '7750:7751:7752:7753' WHERE id = 7701;",
                 "row 7701", "PlayerSkillProcessWaterCrossbow", "sub-effect 4 Whale is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = '0:0:0:20000' WHERE id = 7752;",
                 "row 7701", "PlayerSkillProcessWaterCrossbow",
                 "sub-effect BiteShark row 7752: versatile position 4 BiteAttackSetTotalCount is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '13554' WHERE id = 13503;", "row 13503",
                 "PlayerSkillProcessMagneticDevice", "sub-effect 1 Explosion is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 13505;", "row 13505",
                 "PlayerSkillProcessMagneticDevice", "sub-effect 0 Current is missing"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '13650:13651' WHERE id = 13601;",
                 "row 13601", "PlayerSkillProcessMagneticDevice", "sub-effect 2 MagneticWave is missing"},
        RowFault{"UPDATE master_skill_effects SET versatile_string_value = "
                 "'0:40000:100000:5000:20000:60:10000:500:45:2000' "
                 "WHERE id = 13703;",
                 "row 13703", "PlayerSkillProcessLockonMissile",
                 "versatile position 0 MaximumLockCount is 0, below 1"},
        RowFault{"UPDATE master_skill_effects SET sub_effect_ids = '13762:13763' WHERE id = 13705;",
                 "row 13705", "PlayerSkillProcessLockonMissile", "sub-effect 2 Explosion is missing"}));

}  // namespace
}  // namespace attacktest
