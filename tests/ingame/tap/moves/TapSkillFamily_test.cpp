// The sweep of every registered tap skill, cast by player 1 with the kind's sample row: it casts,
// acts (hurts the slime ahead, heals the caster, or buffs it when its row deals no damage and gives
// an in-game buff), stands still in the action pause, gives its attack objects back, counts no
// process again and logs nothing.
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "support/LogCapture.h"

namespace {

using movestest::Vector3;

using TapSkillFamilyTest = movestest::MovesTest;

TEST_F(TapSkillFamilyTest, EveryRegisteredTapSkillCastsActsPausesAndGivesItsObjectsBack) {
    Player& caster = *PlayerOf();
    for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries()) {
        SCOPED_TRACE(std::string(entry.className));
        testsupport::LogCapture log;
        caster.masterTapSkill = tapSkills->FindTapSkillData(static_cast<int>(entry.kind));
        ASSERT_NE(caster.masterTapSkill, nullptr) << "every registered kind has a sample row";
        const bool heals = entry.setup != TapSkillTable::SetupForm::Base;
        const KorvoMasterData::MasterSkillEffect* row = skills->GetSkillEffectData(entry.kind, 1);
        ASSERT_NE(row, nullptr);
        const bool buffs = row->damage_type == 0 && row->in_game_buff_id != 0;
        EnemyObject* slime = heals || buffs ? nullptr : AddEnemy(Center() + Vector3(1.5f, 0.0f, 0.0f));
        const int hurtHp = caster.statuses.MaxHp / 2;
        caster.statuses.SetCurrentHp(hurtHp);
        const auto acted = [&] {
            if (slime) return slime->GetHp() < kEnemyHp;
            return buffs ? caster.GetInGameBuffProcesser()->GetCalcParams().IsBuffed()
                         : caster.statuses.CurrentHp() > hurtHp;
        };

        ASSERT_NO_FATAL_FAILURE(FillStock(*caster.GetTapSkillChargeStocker()));
        caster.OnTapSkillButton(false);
        caster.SetTapSkillAngle(0.0f);
        ASSERT_TRUE(StepUntil([&] { return !caster.IsTapSkillStarting(); }, 70));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "[TapSkill] Player 1 cast " + NameOf(entry.kind) +
                                                           " " +
                                                           std::to_string(static_cast<int>(entry.kind))));
        ASSERT_TRUE(StepUntil(acted, 120));
        // A lent object plays one fixed step after its set-up.
        ASSERT_TRUE(StepUntil([] { return !InPlay().empty(); }, 3)) << "its objects are in play";

        game->RequestPauseStatus(true);
        Steps(2);
        const std::set<AttackSkillObject*> paused = InPlay();
        const int hp = caster.statuses.CurrentHp();
        const std::int64_t slimeHp = slime ? slime->GetHp() : 0;
        const int processes = caster.activeTapSkillProcessCount;
        Steps(200);
        EXPECT_EQ(InPlay(), paused);
        EXPECT_EQ(caster.statuses.CurrentHp(), hp);
        if (slime) {
            EXPECT_EQ(slime->GetHp(), slimeHp);
        }
        EXPECT_EQ(caster.activeTapSkillProcessCount, processes);
        game->RequestPauseStatus(false);

        EXPECT_TRUE(
            StepUntil([&] { return InPlay().empty() && caster.activeTapSkillProcessCount == 0; }, 1500));
        for (const auto& warning : log.OfType(engine::LogType::Warning))
            ADD_FAILURE() << warning.message;
        EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
        if (slime) MoveEnemy(*slime, Center() + Vector3(30.0f, 30.0f, 0.0f));
    }
}

}  // namespace
