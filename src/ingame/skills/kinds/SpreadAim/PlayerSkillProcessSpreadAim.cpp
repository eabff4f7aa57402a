/*
 * Fires fans of plain shots on a repeating cycle. Start launches ShotLoopAsync, which parses the
 * row once a cycle and calls ShotMulti for each fan; ShotMulti spreads the angles with SideAngle
 * and hands each start position and angle to ShotSingle. The waits sit in the loop alone, so a
 * whole fan leaves in one call from a single reading of the owner's position and aim.
 */
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessSpreadAim.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using Reader = SkillProcessTable::Reader;

PlayerSkillProcessSpreadAim::ExtraParam PlayerSkillProcessSpreadAim::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams();
    // Without versatile parameters ShotNum stays 0: the cycle still runs and waits, but its fans
    // are empty.
    if (!parser) return param;
    param.ShotNum = parser->IntOrZero(static_cast<int>(VersatileIndex::ShotNum));
    param.ShotDegree = parser->IntOrZero(static_cast<int>(VersatileIndex::ShotDegree));
    param.ShotOffset = parser->RateOrZero(static_cast<int>(VersatileIndex::ShotOffset));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessSpreadAim::TableEntry() {
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {"PlayerSkillProcessSpreadAim",
            {{SkillDefs::Kind::SpreadAim, {}}},
            &SkillProcessTable::New<PlayerSkillProcessSpreadAim>,
            {{at(VersatileIndex::ShotNum), "ShotNum", Reader::Int},
             {at(VersatileIndex::ShotDegree), "ShotDegree", Reader::Int},
             {at(VersatileIndex::ShotOffset), "ShotOffset", Reader::Rate}}};
}

float PlayerSkillProcessSpreadAim::SideAngle(int index, int shotNum, int wideDegree) {
    // Also keeps the division below from dividing by zero when there is a single shot.
    if (shotNum <= 1) return 0.0f;
    // The division is between integers, so the step drops its fraction. 4 shots over 60 degrees
    // step by 20 and give -30, -10, 10 and 30; over 50 degrees they step by 16 and give -25, -9, 7
    // and 23.
    const float step = static_cast<float>(wideDegree / (shotNum - 1));
    return step * static_cast<float>(index) - static_cast<float>(wideDegree) * 0.5f;
}

void PlayerSkillProcessSpreadAim::Start() {
    PlayerSkillProcessBase::Start();
    ShotLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessSpreadAim::ShotMulti(const ExtraParam& extraParam) {
    const PlayerSkillProcesser* host = SkillProcesser();
    const Player* player = MyPlayer();
    if (!host || !player || !host->IsPossibleSkillAttack()) return;
    PlaySound(SoundKind::SubSkill_SpreadAim_ShootBullet);
    const engine::Vector3 center = player->GetCenterPosition();
    const float aim = player->GetLastMoveAngle();
    for (int i = 0; i < extraParam.ShotNum; ++i) {
        const float angle = aim + SideAngle(i, extraParam.ShotNum, extraParam.ShotDegree);
        // The shot is placed along its own angle, not the aim, so the fan starts on an arc around
        // the owner and each shot flies straight outward from the centre.
        ShotSingle(
            center + MathMisc::AngleToDirection(angle) * (extraParam.ShotOffset * levelParams->ScaleRate()),
            angle);
    }
}

void PlayerSkillProcessSpreadAim::ShotSingle(engine::Vector3 position, float angle) {
    auto* shot = LendAttackObject<AttackSkillCommonBullet>(
        IngameManagerDefs::LoadedObjects::AttackSkillSpreadAimShot, position);
    if (!shot) return;
    shot->SetupAsShot(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle);
    CountHits(*shot);
}

engine::Task<void> PlayerSkillProcessSpreadAim::ShotLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        for (int i = 0; i < params->SkillNum(); ++i) {
            // A fan that ShotMulti skips still uses up its turn and its wait; it is not made up
            // later.
            ShotMulti(extra);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // Comes on top of the RepeatTime after the last fan: 3 fans with RepeatTime 10 and
        // CoolTime 60 make a cycle of 90 frames.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
