// The sweep of every item kind of the item-skill table, used by player 1 on its sample row with a
// slime ahead: it acts (its field objects come into play, or the drink buffs the player), every
// object goes back to its pool and nothing is logged as a warning or an error.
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

}  // namespace
