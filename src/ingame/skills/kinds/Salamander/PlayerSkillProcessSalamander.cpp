/*
 * Runs an endless attack cycle that sends projectiles from the player towards randomly drawn
 * targets. Start launches the loop, the loop reads the counts and waits from the cycle's
 * parameters, and SendLizard does the aiming, sound, lending and setup for each projectile. The
 * table entry declares the same parameter positions that the loop reads, so the two have to change
 * together. The loop ends through its cancellation token or when a cycle yields no parameters.
 */
#include "ingame/skills/kinds/Salamander/PlayerSkillProcessSalamander.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Salamander/AttackSkillSalamander.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessSalamander::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    // Scoped enums do not convert to int by themselves; the generic parameter lets one helper
    // serve both index enums.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::SubEffectPosition bomb = {at(SubEffectIndex::Bomb), "Bomb"};
    const std::vector<SkillProcessTable::VersatilePosition> evolved = {
        {at(EvolvedVersatileIndex::EvolvedInjectionNum), "EvolvedInjectionNum", Reader::Int},
        {at(EvolvedVersatileIndex::EvolvedInterval), "EvolvedInterval", Reader::Int}};
    return {"PlayerSkillProcessSalamander",
            {{SkillDefs::Kind::Salamander, {bomb}},
             {SkillDefs::Kind::EvolvedSalamander, {bomb}, evolved},
             {SkillDefs::Kind::AssistEvolvedSalamander, {bomb}, evolved}},
            &SkillProcessTable::New<PlayerSkillProcessSalamander>,
            {}};
}

void PlayerSkillProcessSalamander::Start() {
    PlayerSkillProcessBase::Start();
    GenerateSalamanderLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

IngameManagerDefs::LoadedObjects PlayerSkillProcessSalamander::GetBulletAssetId() const {
    if (IsAssistEvolved()) return Loaded::AttackAssistSkillEvolvedSalamander;
    if (IsNormalEvolved()) return Loaded::AttackSkillEvolvedSalamander;
    return Loaded::AttackSkillSalamander;
}

// Without a host or a player nothing is sent and no sound plays. With a centre at (0, 0), a target
// at (3, 0) and an offset of 1, the angle is 0, the lizard starts at (1, 0) and its image is
// mirrored, since 0 < 3.
void PlayerSkillProcessSalamander::SendLizard(const Skill::LevelParams& params) {
    const PlayerSkillProcesser* host = SkillProcesser();
    const Player* player = MyPlayer();
    if (!host || !player) return;
    const engine::Vector3 center = player->GetCenterPosition();
    const engine::Vector3 target = host->GetRandomSkillTargetPosition(center, 0.0f);
    const float angle = MathMisc::CalcAngle(center, target);
    const engine::Vector3 start = center + MathMisc::AngleToDirection(angle) * params.ForwardPositionOffset();
    PlaySound(IsNormalEvolved()   ? SoundKind::SubSkill_EvolvedSalamander_Shoot
              : IsAssistEvolved() ? SoundKind::SubSkill_AssistEvolvedSalamander_ShootBullet
                                  : SoundKind::SubSkill_Salamander_Shoot);
    // The sound has already been requested here, so it is heard even if no object can be lent.
    if (auto* lizard = LendAttackObject<AttackSkillSalamander>(GetBulletAssetId(), start)) {
        lizard->Setup(center.x < target.x, playerId, levelParams, AttackPower(), ShieldDamageRate(), angle,
                      false, nullptr);
        CountHits(*lizard);
    }
}

// With SkillNum 2 and three injections a cycle sends 2 x 3 = 6 lizards. The last lizard of a shot
// is followed by both the interval and RepeatTime.
engine::Task<void> PlayerSkillProcessSalamander::GenerateSalamanderLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const int shots = params->SkillNum();
        int injections = 1;
        float interval = 0.0f;
        const bool evolved = IsEvolvedAny();
        // The base form keeps one lizard a shot and skips the inner wait. An evolved row without
        // versatile parameters gives 0 injections: no lizard leaves, yet RepeatTime and CoolTime
        // still pass.
        if (evolved) {
            const auto* versatile = params->VersatileParams();
            injections =
                versatile ? versatile->IntOrZero(static_cast<int>(EvolvedVersatileIndex::EvolvedInjectionNum))
                          : 0;
            // Divided, not multiplied by 1 / 60: 600 waits 10 frames, not a hair more.
            interval =
                static_cast<float>(
                    versatile ? versatile->IntOrZero(static_cast<int>(EvolvedVersatileIndex::EvolvedInterval))
                              : 0) /
                static_cast<float>(engine::Time::targetFrameRate());
        }
        for (int shot = 0; shot < shots; ++shot) {
            for (int i = 0; i < injections; ++i) {
                SendLizard(*params);
                if (evolved) co_await DelayFrameByActionDeltaTime(interval, cancel);
            }
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
