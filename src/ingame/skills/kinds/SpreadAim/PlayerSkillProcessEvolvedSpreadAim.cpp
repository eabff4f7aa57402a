/*
 * Turns the row's versatile parameters into timed volleys of converging bullets. Start launches
 * ShotLoopAsync, which parses the row once a cycle and awaits ShotMultiAsync for each volley; that
 * works out where each bullet starts and points, and ShotSingle lends and prepares it. The loop
 * ends when BeginCycleAsync yields no parameters or the token is cancelled.
 */
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessEvolvedSpreadAim.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/SpreadAim/AttackSkillEvolvedSpreadAimBullet.h"
#include "ingame/skills/kinds/SpreadAim/PlayerSkillProcessSpreadAim.h"

using Reader = SkillProcessTable::Reader;

// A row without versatile parameters gives all zeros, so its volleys contain no bullets. The
// bullet's own Setup calls this too, for FocuseSec and AfterFocuseSpeed, so a changed position or
// unit affects both classes.
PlayerSkillProcessEvolvedSpreadAim::ExtraParam PlayerSkillProcessEvolvedSpreadAim::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams();
    if (!parser) return param;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    param.ShotNum = parser->IntOrZero(at(VersatileIndex::ShotNum));
    param.ShotSpawnerWideDegree = parser->IntOrZero(at(VersatileIndex::ShotSpawnerWideDegree));
    param.ShotSpawnerDistance = parser->RateOrZero(at(VersatileIndex::ShotSpawnerDistance));
    param.ShotIntervalSecInWind = parser->RateOrZero(at(VersatileIndex::ShotIntervalSecInWind));
    param.FocuseSec = parser->RateOrZero(at(VersatileIndex::FocuseSec));
    param.AfterFocuseSpeed = parser->RateOrZero(at(VersatileIndex::AfterFocuseSpeed));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessEvolvedSpreadAim::TableEntry() {
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    // The reader named for each position has to agree with the call in CreateExtraParam: Int with
    // IntOrZero, Rate with RateOrZero. Change the two together.
    return {"PlayerSkillProcessEvolvedSpreadAim",
            {{SkillDefs::Kind::EvolvedSpreadAim, {}}},
            &SkillProcessTable::New<PlayerSkillProcessEvolvedSpreadAim>,
            {{at(VersatileIndex::ShotNum), "ShotNum", Reader::Int},
             {at(VersatileIndex::ShotSpawnerWideDegree), "ShotSpawnerWideDegree", Reader::Int},
             {at(VersatileIndex::ShotSpawnerDistance), "ShotSpawnerDistance", Reader::Rate},
             {at(VersatileIndex::ShotIntervalSecInWind), "ShotIntervalSecInWind", Reader::Rate},
             {at(VersatileIndex::FocuseSec), "FocuseSec", Reader::Rate},
             {at(VersatileIndex::AfterFocuseSpeed), "AfterFocuseSpeed", Reader::Rate}}};
}

void PlayerSkillProcessEvolvedSpreadAim::Start() {
    PlayerSkillProcessBase::Start();
    ShotLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::GameObject* PlayerSkillProcessEvolvedSpreadAim::ShotSingle(engine::Vector3 position, float angle,
                                                                   float focusedDistance, float wideDegree) {
    auto* bullet = LendAttackObject<AttackSkillEvolvedSpreadAimBullet>(
        IngameManagerDefs::LoadedObjects::AttackSkillEvolvedSpreadAimShot, position);
    // When nothing is lent, this bullet is dropped and the volley carries on, since ShotMultiAsync
    // ignores the result.
    if (!bullet) return nullptr;
    bullet->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, focusedDistance,
                  wideDegree);
    CountHits(*bullet);
    return bullet->gameObject();
}

engine::Task<void> PlayerSkillProcessEvolvedSpreadAim::ShotLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const ExtraParam extra = CreateExtraParam(*params);
        for (int i = 0; i < params->SkillNum(); ++i) {
            // Awaiting the volley makes RepeatTime start only after its last interval: 5 bullets
            // 0.1 seconds apart take 0.5 seconds first, because the last bullet is followed by a
            // wait as well.
            co_await ShotMultiAsync(extra, cancel);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

// The parameters are taken by value so that the coroutine keeps its own copy across its waits.
engine::Task<void> PlayerSkillProcessEvolvedSpreadAim::ShotMultiAsync(ExtraParam extraParam,
                                                                      engine::CancellationToken cancel) {
    const PlayerSkillProcesser* host = SkillProcesser();
    const Player* player = MyPlayer();
    // Checked once for the whole volley: bullets still to come are fired even if attacking becomes
    // impossible between them.
    if (!host || !player || !host->IsPossibleSkillAttack()) co_return;
    PlaySound(SoundKind::SubSkill_EvolveSpreadAim_ShootBullet);
    // Centre, aim and focus are read before the first wait, so all the bullets of a volley
    // converge on one point even if the owner moves or turns meanwhile. Neither player nor host is
    // used after that wait.
    const engine::Vector3 center = player->GetCenterPosition();
    const float aim = player->GetLastMoveAngle();
    const float focusedDistance = levelParams->RangeRate();
    const engine::Vector3 focus = center + MathMisc::AngleToDirection(aim) * focusedDistance;
    const float spawnerDistance = extraParam.ShotSpawnerDistance * levelParams->ScaleRate();
    for (int i = 0; i < extraParam.ShotNum; ++i) {
        const float offset =
            PlayerSkillProcessSpreadAim::SideAngle(i, extraParam.ShotNum, extraParam.ShotSpawnerWideDegree);
        const engine::Vector3 spawner = center + MathMisc::AngleToDirection(aim + offset) * spawnerDistance;
        // The fan offset serves twice: it places the spawner and becomes the bullet's side angle.
        // With 3 bullets over 60 degrees the offsets are -30, 0 and 30, so the outer two swing in
        // opposite directions and the middle one flies straight. The aim angle is worked out per
        // spawner, since each sees the focus from a different place.
        ShotSingle(spawner, MathMisc::CalcAngle(spawner, focus), focusedDistance, offset);
        if (extraParam.ShotIntervalSecInWind > 0.0f)
            co_await DelaySecondByActionDeltaTime(extraParam.ShotIntervalSecInWind, cancel);
    }
}
