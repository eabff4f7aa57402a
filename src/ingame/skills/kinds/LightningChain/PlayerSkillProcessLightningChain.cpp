/*
 * Runs the casting loop of the lightning chain for as long as neither the process nor its player
 * is destroyed. Start launches a single task that finds a first target through the host, places a
 * dragon beside the owner and passes it that target through Setup. From then on the dragon chooses
 * its own targets, and the loop goes on without waiting for it.
 */
#include "ingame/skills/kinds/LightningChain/PlayerSkillProcessLightningChain.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessLightningChain::TableEntry() {
    return {"PlayerSkillProcessLightningChain",
            {{SkillDefs::Kind::LightningChain, {}}, {SkillDefs::Kind::EvolvedLightningChain, {}}},
            &SkillProcessTable::New<PlayerSkillProcessLightningChain>,
            {}};
}

void PlayerSkillProcessLightningChain::Start() {
    PlayerSkillProcessBase::Start();
    GenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

std::optional<AttackSkillLightningChain::ChainTargetInfo>
PlayerSkillProcessLightningChain::GetFirstChainTargetInfo() const {
    const PlayerSkillProcesser* host = SkillProcesser();
    if (!host) return std::nullopt;
    const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
    if (!target.found) return std::nullopt;
    // The host's answer only tells which kind is nearer. The object itself is fetched separately
    // and may be null, which counts as no target.
    if (target.isEnemy) {
        if (EnemyObject* enemy = host->GetNearEnemyObject())
            return AttackSkillLightningChain::ChainTargetInfo(*enemy);
        return std::nullopt;
    }
    if (const IBreakableObject* breakable = host->GetNearBreakableObject())
        return AttackSkillLightningChain::ChainTargetInfo(*breakable);
    return std::nullopt;
}

engine::Task<void> PlayerSkillProcessLightningChain::GenerateLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        UpdateSkillLevelParams();
        const Skill::LevelParams* params = levelParams;
        // Missing parameters end the task for good, with no later cycle.
        if (!params) co_return;
        for (int i = 0; i < params->SkillNum(); ++i) {
            co_await WaitUntilPossibleSkillAttackAsync(cancel);
            std::optional<AttackSkillLightningChain::ChainTargetInfo> target = GetFirstChainTargetInfo();
            while (!target) {
                // Yields a frame between tries, as the loop would otherwise never give control
                // back while no target exists.
                co_await engine::NextFrame(cancel);
                target = GetFirstChainTargetInfo();
            }
            PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedLightningChain_Start
                                        : SoundKind::SubSkill_LightningChain_Start);
            if (const Player* player = MyPlayer()) {
                const engine::Vector3 center = player->GetCenterPosition();
                const float angle = MathMisc::CalcAngle(target->GetChainPosition() - center);
                // With an offset of 2 and a target straight to the right, the dragon starts 2
                // units right of the owner's centre.
                const engine::Vector3 start =
                    center + MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset();
                // If no object is lent, this shot is dropped, yet its RepeatTime still passes.
                if (auto* chain = LendAttackObject<AttackSkillLightningChain>(
                        IsNormalEvolved() ? Loaded::AttackSkillEvolvedLightningChain
                                          : Loaded::AttackSkillLightningChain,
                        start)) {
                    chain->transform()->SetRotation(engine::Quaternion::identity);
                    chain->Setup(playerId, params, AttackPower(), ShieldDamageRate(), false, *target,
                                 nullptr);
                    CountHits(*chain);
                }
            }
            // Also waited after the last dragon. With SkillNum 3, RepeatTime 10, CoolTime 100 and
            // no other waits, shots fall at frames 0, 10 and 20, and the next cycle starts at 130.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
