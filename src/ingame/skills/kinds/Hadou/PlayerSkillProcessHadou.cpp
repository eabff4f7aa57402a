/*
 * Fires waves from a coroutine that Start launches and that ends when its token is cancelled or
 * when no level row or player is found. Each shot takes the owner's position and last move angle
 * afresh, then SetupHadou lends a bullet of the right form, sets it up and has its hits counted.
 */
#include "ingame/skills/kinds/Hadou/PlayerSkillProcessHadou.h"

#include "audio/AudioManager.h"
#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessHadou::TableEntry() {
    return {"PlayerSkillProcessHadou",
            {{SkillDefs::Kind::Hadou, {}}, {SkillDefs::Kind::EvolvedHadou, {}}},
            &SkillProcessTable::New<PlayerSkillProcessHadou>,
            {}};
}

void PlayerSkillProcessHadou::Start() {
    PlayerSkillProcessBase::Start();
    HadouLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessHadou::SetupHadou(engine::Vector3 shotPosition, float shotAngle) {
    const Loaded kind = IsNormalEvolved() ? Loaded::AttackSkillEvolvedHadou : Loaded::AttackSkillHadou;
    auto* wave = LendAttackObject<AttackSkillCommonBullet>(kind, shotPosition);
    // When no object can be lent the shot is lost, but the loop still waits RepeatTime and carries
    // on.
    if (!wave) return;
    wave->SetupAsShot(playerId, levelParams, AttackPower(), ShieldDamageRate(), shotAngle);
    CountHits(*wave);
}

engine::Task<void> PlayerSkillProcessHadou::HadouLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        for (int shot = 0; shot < params->SkillNum(); ++shot) {
            const Player* player = MyPlayer();
            if (!player) co_return;
            if (player->IsCurrentPlayer())
                if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                    audio->PlayOneShotInGamePlayerSound(IsNormalEvolved()
                                                            ? SoundKind::SubSkill_EvolvedWave_Start
                                                            : SoundKind::SubSkill_Wave_Start);
            // Read per shot, so an owner who turns during a burst spreads its waves: angle 0 for
            // the first and 90 for the second if it turned in between.
            const float angle = player->GetLastMoveAngle();
            SetupHadou(player->GetCenterPosition() +
                           MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset(),
                       angle);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // Reached even when SkillNum is 0, so the endless loop still gives way once per cycle.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
