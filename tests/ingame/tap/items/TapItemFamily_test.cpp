// The sweep of every item kind of the item-skill table, used by player 1 on its sample row with a
// slime ahead: it acts (its field objects come into play, or the drink buffs the player), every
// object goes back to its pool and nothing is logged as a warning or an error. Then the sweep of the
// items' field objects as attack-object table lines.
#include <gtest/gtest.h>

#include "ItemObjectsFixture.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "support/LogCapture.h"

namespace {

using itemobjectstest::SkillKind;
using itemobjectstest::Vector3;

using TapItemFamilyTest = itemobjectstest::ItemObjectsTest;

TEST_F(TapItemFamilyTest, EveryItemActsGivesItsObjectsBackAndLogsNothing) {
    EnemyObject* slime = AddEnemy(Center() + Vector3(1.5f, 0.0f, 0.0f));
    ASSERT_NE(slime, nullptr);
    int swept = 0;
    for (const ItemSkillProcessTable::Entry& entry : ItemSkillProcessTable::Default().Entries())
        for (SkillKind kind : entry.kinds) {
            SCOPED_TRACE(std::string(entry.className) + " " + std::to_string(static_cast<int>(kind)));
            ++swept;
            testsupport::LogCapture log;
            Player& player = *PlayerOf(1);
            const InGameBuffProcesser& buffs = *player.GetInGameBuffProcesser();
            player.statuses.SetCurrentHp(player.statuses.MaxHp / 2);
            Use(kind);
            const bool lends = !entry.objects.empty() && !entry.reservedAttack.empty();
            if (lends) {
                EXPECT_TRUE(StepUntil([] { return !InPlay().empty(); }, 3)) << "its objects come into play";
            } else {
                Steps(2);
                EXPECT_TRUE(player.statuses.CurrentHp() == player.statuses.MaxHp ||
                            buffs.GetCalcParams().IsOverwritedHP())
                    << "the drink heals its player or overwrites its HP";
                EXPECT_TRUE(buffs.GetCalcParams().IsOverwritedAttackPower()) << "and its attack";
            }
            EXPECT_TRUE(StepUntil([] { return InPlay().empty(); }, 1500)) << "every object goes back";
            for (const auto& warning : log.OfType(engine::LogType::Warning))
                ADD_FAILURE() << warning.message;
            EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
        }
    EXPECT_EQ(swept, 7) << "items 93 to 97, the drink item 154 and the drink drop 179";
}

// The items' field objects as attack-object table lines: each lent and set up from its row (an
// object a process or an item lends from the item row's first sub-effect) plays to its end, every
// item pool is whole again and nothing is logged as a warning or an error.
TEST_F(TapItemFamilyTest, EveryItemObjectSetUpFromItsRowPlaysToItsEndAndItsPoolsBalance) {
    const AttackObjectTable& table = ItemSkillProcessTable::Default().AttackObjects();
    // The drink's object form: no process lends it, so no item reserves its pool.
    for (const AttackObjectTable::Entry& entry : table.Entries())
        for (const AttackObjectTable::Form& form : entry.forms)
            if (!ingame->Pool()->IsRegisterAttackPool(form.kind)) {
                RegisterContentTemplate(form.kind);
                ingame->Pool()->RegisterAttackPool(form.kind, 5);
            }
    const auto wholePools = [&] {
        for (const AttackObjectTable::Entry& entry : table.Entries())
            for (const AttackObjectTable::Form& form : entry.forms)
                if (Idle(form.kind) != 5) return false;
        return true;
    };
    int swept = 0;
    for (const AttackObjectTable::Entry& entry : table.Entries())
        for (const AttackObjectTable::Form& form : entry.forms) {
            SCOPED_TRACE(std::string(entry.className));
            ASSERT_NE(entry.setupFromRow, nullptr);
            testsupport::LogCapture log;
            const Skill::LevelParams& item = Params(form.skillKind, Skill::FixedTapItemLevel);
            const bool lentByItsItem = entry.classBases.front() != "TapItemObject";
            ASSERT_TRUE(!lentByItsItem || item.CanUseSubEffectIndex(0)) << "its row has the sub-effect";
            const Skill::LevelParams& row = lentByItsItem ? (*item.SubEffectParams())[0] : item;
            auto* object = Lend<AttackSkillObject>(form.kind, Center() + Vector3(0.0f, 2.0f, 0.0f));
            ASSERT_NE(object, nullptr);
            entry.setupFromRow(*object, 1, 10.0f, 1.0f, row);
            ASSERT_FALSE(object->IsReleased()) << "it is set up";
            // It plays one fixed step after its set-up; what it lends (shown a step later) ends too.
            EXPECT_TRUE(StepUntil([&] { return object->IsReleased() && wholePools(); }, 1500))
                << "it ends and every item pool is whole";
            for (const auto& warning : log.OfType(engine::LogType::Warning))
                ADD_FAILURE() << warning.message;
            EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
            ++swept;
        }
    EXPECT_EQ(swept, 8) << "the tornado, the bomb and its explosion, the barrier, the turret and its "
                           "bullet, the flames and the drink";
}

}  // namespace
