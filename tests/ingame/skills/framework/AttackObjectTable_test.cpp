// The attack-object table: its refusals and the sweep over every entry with the sample rows.
#include "ingame/skills/framework/AttackObjectTable.h"

#include <set>

#include "AttackFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "support/LogCapture.h"

namespace attacktest {
namespace {

using TableEntry = AttackObjectTable::Entry;

// Checks the attack-object table from two sides. The default table has to pass its start,
// master-row and preload checks, while a table or a sample row altered in one place has to be
// refused with a message that names the culprit. Tests of the table build a small one from a
// copied entry; tests of the rows use a derived fixture whose Patch changes the sample data and
// then check the unchanged default table. The last test lends an object for every form and level,
// plays it to its end and compares its pool before and after.
class AttackObjectTableTest : public AttackTest {
  protected:
    // Returns a copy, so a test can rename the class or swap the forms without touching the shared
    // default table. The tests that expect AttackSkillRock in a refusal rely on that class being
    // the table's first entry.
    static TableEntry RockEntry() { return AttackObjectTable::Default().Entries().front(); }

    // Turns a check's outcome into text: the message of the table error, or an empty string when
    // the check returns normally. An exception of another type is not caught here and fails the
    // test instead of passing for a refusal.
    static std::string Refusal(const std::function<void()>& check) {
        try {
            check();
        } catch (const AttackObjectTableError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(AttackObjectTableTest, TheGameTableAgreesWithTheRegistryTheCatalogueAndTheSampleRows) {
    const AttackObjectTable& table = AttackObjectTable::Default();
    EXPECT_EQ(Refusal([&] { table.CheckAtStart(registry_); }), "");
    EXPECT_EQ(Refusal([&] { table.CheckMasterRows(*skills); }), "");
    // The preload check takes the kinds a quest would load, so the per-kind counts of the
    // fixture's list are dropped.
    std::vector<Kind> kinds;
    for (const auto& [kind, count] : kContentKinds)
        kinds.push_back(kind);
    EXPECT_EQ(Refusal([&] { table.CheckPreload(*ingame, kinds); }), "");
    // These lookups pin forms whose class cannot be read off the kind's name: the big rock shares
    // the rock's class, and the two fire wand kinds use the common bullet and the common
    // stationary object.
    ASSERT_NE(table.Find(Kind::AttackSkillBigRock), nullptr);
    EXPECT_EQ(table.Find(Kind::AttackSkillBigRock)->className, "AttackSkillRock");
    ASSERT_NE(table.Find(Kind::ESEFireWandFireball), nullptr);
    EXPECT_EQ(table.Find(Kind::ESEFireWandFireball)->className, "AttackSkillCommonBullet");
    ASSERT_NE(table.Find(Kind::ESFireWandBomb), nullptr);
    EXPECT_EQ(table.Find(Kind::ESFireWandBomb)->className, "AttackSkillCommonStational");
    // A kind without an entry gives null, not an error. The preload test below registers this same
    // kind itself.
    EXPECT_EQ(table.Find(Kind::ESExShadowHandAxeSpearDarkBullet), nullptr);
}

TEST_F(AttackObjectTableTest, AKindRegisteredTwiceIsRefusedNamingBothClasses) {
    TableEntry other = RockEntry();
    other.className = "AttackSkillStone";
    // The clash is on the object kind alone: the big rock is claimed a second time under a
    // different class name, so the message has two classes to tell apart.
    other.forms = {{Kind::AttackSkillBigRock, SkillDefs::Kind::EvolvedBigRock}};
    const AttackObjectTable table({RockEntry(), other});
    const std::string refusal = Refusal([&] { table.CheckAtStart(registry_); });
    EXPECT_NE(refusal.find("AttackSkillBigRock"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("AttackSkillRock"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("AttackSkillStone"), std::string::npos) << refusal;
}

TEST_F(AttackObjectTableTest, AClassThatIsNoAttackSkillObjectIsRefusedNamingIt) {
    // The catalogue gives the shadow the engine's sprite renderer.
    TableEntry shadow{
        "SpriteRenderer", {}, {{Kind::CharacterShadow, SkillDefs::Kind::None}}, nullptr, nullptr, {}, {}};
    // Only the class name and one form are filled in, since the check is expected to stop at the
    // class. The table holds nothing else, so no other entry can cause the refusal.
    const AttackObjectTable table({shadow});
    const std::string refusal = Refusal([&] { table.CheckAtStart(registry_); });
    EXPECT_NE(refusal.find("SpriteRenderer is registered for attack kinds but is no AttackSkillObject"),
              std::string::npos)
        << refusal;
}

TEST_F(AttackObjectTableTest, AKindTheQuestLoadsWithoutATemplateIsRefusedNamingKindAndClass) {
    TableEntry laser = RockEntry();
    // The class stays a valid one and only the kind changes, which leaves the missing template as
    // the reason for the refusal. The kind must be both in the table and in the list of loaded
    // kinds.
    laser.forms = {{Kind::ESExShadowHandAxeSpearDarkBullet, SkillDefs::Kind::Rock}};
    const AttackObjectTable table({laser});
    const std::vector<Kind> kinds = {Kind::ESExShadowHandAxeSpearDarkBullet};
    const std::string refusal = Refusal([&] { table.CheckPreload(*ingame, kinds); });
    EXPECT_NE(refusal.find("ESExShadowHandAxeSpearDarkBullet of AttackSkillRock has no loaded template"),
              std::string::npos)
        << refusal;
}

class AttackObjectTableRowsTest : public AttackObjectTableTest {
  protected:
    std::string Patch() const override {
        // Positions in the colon-separated value count from zero: 50000 is position 0 and 15000 is
        // position 1, so position 2 is the first one missing, and the refusal below has to name
        // it.
        return "UPDATE master_skill_effects SET versatile_string_value = '50000:15000' WHERE id = 3002;";
    }
};

TEST_F(AttackObjectTableRowsTest, ARowWithoutAPositionItsClassReadsIsRefusedNamingTableRowClassAndPosition) {
    const std::string refusal = Refusal([&] { AttackObjectTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("master_skill_effects row 3002 (AttackSkillRock): versatile position 2 "
                           "Until2ndAttackStartDelay is missing"),
              std::string::npos)
        << refusal;
}

class AttackObjectTableSubEffectsTest : public AttackObjectTableTest {
  protected:
    std::string Patch() const override {
        // The patch touches one column of one row. The refusal expected below names sub-effect 0,
        // so sub-effects are counted from zero like the versatile positions.
        return "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 7402;";
    }
};

TEST_F(AttackObjectTableSubEffectsTest,
       ARowWithoutASubEffectItsClassReadsIsRefusedNamingRowClassAndPosition) {
    const std::string refusal = Refusal([&] { AttackObjectTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("master_skill_effects row 7402 (AttackSkillCommonStational): sub-effect 0 "
                           "Explosion is missing"),
              std::string::npos)
        << refusal;
}

TEST_F(AttackObjectTableTest, EveryEntryLentWithEachSampleRowPlaysToItsEndAndItsPoolBalances) {
    // The enemy stands at the very point where each object is lent, so an object that hits has a
    // target from its first steps.
    MakeEnemy(engine::Vector3(10.0f, 10.0f, 0.0f), 1);
    // The owner owns each row's skill at its level (a field reads its parameters from its owner's
    // process host), and a field lives as long as its process: the sweep ends it.
    Player* owner = players->GetPlayerById(1);
    PlayerSkillProcesser::AddTo(*owner);
    // Kinds that something else has to end. The sweep expects them to be still in use after 60
    // steps and then ends them itself. A kind missing from this set that never ends alone fails at
    // the 600-step limit, and one listed wrongly fails if it ends within the 60 steps.
    const std::set<Kind> livesWithItsProcess = {
        Kind::AttackSkillForceField, Kind::AttackSkillEvoDForceField,
        Kind::BuffSkillObjectSlowDownField,  // lives with its player
        Kind::BuffSkillObjectHealHpFloor,    // ended by its buff
        Kind::AttackSkillKettle, Kind::AttackSkillEvolvedKettle,
        // ended by its cycle or its device
        Kind::AttackSkillMagneticDeviceCurrent, Kind::AttackSkillEvolvedMagneticDeviceCurrent,
        // ended by its scope
        Kind::AttackSkillLockonMissileTargetMarker, Kind::AttackSkillEvolvedLockonMissileTargetMarker,
        // ends with a lock
        Kind::AttackSkillLockonMissileTargetScope, Kind::AttackSkillEvolvedLockonMissileTargetScope,
        // ended by its charge
        Kind::AttackSkillFlashStartEffect, Kind::AttackSkillEvolvedFlashStartEffect,
        // ended by its process
        Kind::AttackSkillFocusLaserLightBall, Kind::AttackSkillEvolvedFocusLaserLightBall,
        Kind::AttackSkillFocusHealLightBall, Kind::AttackSkillEvolvedFocusHealLightBall,
        // shot or dropped by its process
        Kind::ESEWoodBattleAxeLeaf, Kind::ESEWoodBattleAxeDifferentColorLeaf,
        Kind::ESEFlameScytheRotatingScythe,  // lives with its player
        Kind::ESEWaterCrossbowWhale};        // ended by its process
    // Opened before the first object is lent, so the check for warnings at the end covers the
    // whole sweep.
    testsupport::LogCapture log;
    int swept = 0;
    for (const TableEntry& entry : AttackObjectTable::Default().Entries()) {
        for (const AttackObjectTable::Form& form : entry.forms) {
            // The objects an earlier one left (a shell's area) end first.
            ASSERT_TRUE(StepUntil(
                [] {
                    for (const AttackSkillObject* object : engine::FindObjectsByType<AttackSkillObject>())
                        if (!object->IsReleased()) return false;
                    return true;
                },
                600));
            // Read only after the wait above, when no earlier object is still out. It is the
            // baseline for every level of this form, so an object lost at one level also shows at
            // the next.
            const int idle = Idle(form.kind);
            // A buff object is no skill of its own: its levels are those of its effect rows.
            const bool isSkill = skills->IsExistSkillData(form.skillKind);
            // For a kind that is no skill the loop below raises this for as long as the next level
            // has an effect row. Starting from 0 with rows for levels 1 to 5 it stops at 5; it
            // also stops at the first gap, so rows beyond a gap are not swept.
            int maxLevel = skills->GetSkillMaxLevel(form.skillKind);
            while (!isSkill && skills->GetSkillEffectData(form.skillKind, maxLevel + 1))
                ++maxLevel;
            for (int level = 1; level <= maxLevel; ++level) {
                SCOPED_TRACE(NameOf(form.kind) + " level " + std::to_string(level));
                // The reset comes before the level is set and the object is lent, so an object
                // reading its parameters from its owner finds the level under test and not that of
                // the previous pass.
                owner->playerSkills->DebugResetAttackSkills();
                // A tap skill's or a buff's object (no row of master_skills) has no attack skill.
                if (isSkill) owner->playerSkills->SetAttackSkillLevel(form.skillKind, level);
                auto* object = Lend<AttackSkillObject>(form.kind, engine::Vector3(10.0f, 10.0f, 0.0f));
                ASSERT_NE(object, nullptr);
                // The setup goes through the entry's own function with the row of this skill and
                // level, so the table's wiring is tested together with the class.
                entry.setupFromRow(*object, 1, 10.0f, 1.0f, Params(form.skillKind, level));
                int disappeared = 0;
                object->onDisappeared = [&disappeared](AttackSkillObject&) { ++disappeared; };
                // Both branches leave the object released with its end reported once, which the
                // count after them depends on.
                if (livesWithItsProcess.contains(form.kind)) {
                    Steps(60);
                    ASSERT_FALSE(object->IsReleased());
                    object->Disappear();
                } else {
                    ASSERT_TRUE(StepUntil([&] { return object->IsReleased(); }, 600));
                }
                // A second end on an object already released. The callback runs again, which makes
                // the count 2, but the idle count must still match the baseline: the object may go
                // back to its pool only once.
                object->Disappear();
                EXPECT_EQ(disappeared, 2);
                EXPECT_EQ(Idle(form.kind), idle);
                // Counted after the checks of a level. A form with no levels adds nothing and
                // raises no failure here, so only the total below reveals it.
                ++swept;
            }
        }
    }
    // The sum is 512. Its first term covers the groups from the rock to the heal bullet: 6 + 12 +
    // 24 + 74 + 13 + 18 + 9 + 1 = 157. The term 21 joins the blaze's 12 and the bubbles' 9. A new
    // form or sample level has to be added to both the sum and the message.
    EXPECT_EQ(swept, 157 + 10 + 4 + 21 + 6 + 19 + 20 + 13 + 6 + 6 + 9 + 12 + 31 + 2 + 12 + 7 + 9 + 25 + 28 +
                         23 + 12 + 15 + 12 + 16 + 9 + 7 + 13 + 8)
        << "every form at every sample level: rock 6, fire wand 12, spear and thunder 24, "
           "the common skills' shots, fields, stones, whips, hammers, rings, breaths and "
           "stun bullets 74, shields 13, fire arrows 18, mines 9, heal bullet 1, the "
           "buff floors 10, the direct and indirect bursts at the burst rows' two levels 4, "
           "the blaze's balls and fires 12, the bound bubbles and their bombs 9, the balloons 6, the eggs of "
           "the three sizes at the five levels and the evolved eggs and their breaths 19, the fireworks' "
           "three links at five levels and the evolved chain's five 20, the salamanders' lizards and "
           "bombs 13, the lightning chains 6, the blades 6, the whirlwinds, finishing blow, rush and "
           "explosion 9, the shells and their areas 12, the kettles with their rapid fire, arcing shots, "
           "ponds and beams at five levels and the evolved pot's six objects 31, the evolved wands' rings "
           "2, the pineapples and their explosions 12, the flame scythes at five levels, the evolved one and "
           "its ring 7, the penetrating arrows at five levels, the evolved one, its big arrow and its two "
           "rains 9, the magnetic devices with their currents, brinks and "
           "explosions at five levels and the evolved ones with the wave 25, the lock-on scopes, markers, "
           "missiles and explosions at five levels and the evolved ones in three colours 28, the flashes, "
           "blow-ups, glows and sparks at five levels and the evolved ones 23, the focus lasers' balls and "
           "lasers at five levels and the evolved ones 12, the water sword's slashes and "
           "shockwaves at five levels and the evolved ones with the three big slashes 15, the focus heals' "
           "balls and heal lasers at five levels and the evolved ones 12, the battle axe's swings and "
           "shockwaves at five levels, the evolved swing, wind, both stock leaves and both shot leaves 16, "
           "the thunder rod's bolts at five levels, the evolved one, the ball's bolt, the ball and its "
           "spark 9, the scratches at five levels, the boss cat and its small cats 7, the crossbow's fish at "
           "five levels, the sunfish, both sharks, both biting sharks, the whale, its blow and the blow's "
           "top "
           "13, the chakrams at five levels, the evolved one, its small chakram and its water road 8";
    // A warning logged at any point of the sweep fails the test and prints its own text.
    for (const testsupport::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
}

}  // namespace
}  // namespace attacktest
