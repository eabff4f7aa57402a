/*
 * Fires rings of bullets around the owner in a repeating cycle that Start launches and that ends
 * with this process or its player. The loop takes the cycle's parameters, and FireRing spreads the
 * bullets around the owner's centre, choosing between plain outward shots and inward ones by the
 * skill's form. In an inward ring one bullet carries a callback, which leads back here to place
 * the explosion. Each object is lent, set up and then handed to CountHits, in that order.
 */
#include "ingame/skills/kinds/ZenhouiKakusan/PlayerSkillProcessZenhouiKakusan.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

using Reader = SkillProcessTable::Reader;
using Loaded = IngameManagerDefs::LoadedObjects;

PlayerSkillProcessZenhouiKakusan::ExtraParam PlayerSkillProcessZenhouiKakusan::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    // Without versatile parameters the count stays 0, and FireRing then places no bullets.
    if (const MasterDataParamReaders::ColonParamsParser* parser = levelParams.VersatileParams())
        param.BulletCount = parser->IntOrZero(static_cast<int>(VersatileIndex::BulletCount));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessZenhouiKakusan::TableEntry() {
    // An evolved ring without its explosion row arrives silently.
    const SkillProcessTable::SubEffectPosition explosion = {
        static_cast<int>(SubEffectIndex::Explosion), "Explosion", {}, false};
    return {"PlayerSkillProcessZenhouiKakusan",
            {{SkillDefs::Kind::ZenhouiKakusan, {}},
             {SkillDefs::Kind::EvolvedZenhouiKakusan, {explosion}},
             {SkillDefs::Kind::AssistEvolvedZenhouiKakusan, {explosion}}},
            &SkillProcessTable::New<PlayerSkillProcessZenhouiKakusan>,
            {{static_cast<int>(VersatileIndex::BulletCount), "BulletCount", Reader::Int}}};
}

float PlayerSkillProcessZenhouiKakusan::RingAngle(int j, int count) {
    // The count must be above 0, which FireRing checks before calling. Four bullets give a step of
    // 90 and the angles 0, 90, 180 and 270; a single one gives -270, the same direction as 90.
    const float step = 360.0f / static_cast<float>(count);
    return 90.0f - step + step * static_cast<float>(j);
}

void PlayerSkillProcessZenhouiKakusan::Start() {
    PlayerSkillProcessBase::Start();
    ZenhouiKakusanLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessZenhouiKakusan::SetupZenhouiKakusan(engine::Vector3 position, float angle) {
    auto* bullet = LendAttackObject<AttackSkillCommonBullet>(Loaded::AttackSkillZenhouiKakusan, position);
    if (!bullet) return;
    bullet->SetupAsShot(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle);
    CountHits(*bullet);
}

void PlayerSkillProcessZenhouiKakusan::SetupEvolvedZenhouiKakusan(
    engine::Vector3 position, float angle, engine::Vector3 goalPosition,
    AttackSkillEvolvedZenhouiKakusan::OnArrival onArrivalPosition) {
    // Both evolved forms use the same component class, so the cast holds for either; only the
    // loaded object differs.
    auto* bullet = LendAttackObject<AttackSkillEvolvedZenhouiKakusan>(
        IsAssistEvolved() ? Loaded::AttackAssistSkillEvolvedZenhouiKakusan
                          : Loaded::AttackSkillEvolvedZenhouiKakusan,
        position);
    if (!bullet) return;
    bullet->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, goalPosition,
                  std::move(onArrivalPosition));
    CountHits(*bullet);
}

void PlayerSkillProcessZenhouiKakusan::CreateEvolvedZenhouiKakusanExplosion(engine::Vector3 centerPosition) {
    const Skill::LevelParams* row =
        levelParams ? SubEffect(*levelParams, static_cast<int>(SubEffectIndex::Explosion)) : nullptr;
    // Bullets can still be in flight when the area is cleared, so the check is made on arrival and
    // not when the ring is fired.
    if (!row || IsAreaCleared()) return;
    const bool assist = IsAssistEvolved();
    auto* explosion = LendAttackObject<AttackSkillCommonStational>(
        assist ? Loaded::AttackAssistSkillEvolvedZenhouiKakusanExplosion
               : Loaded::AttackSkillEvolvedZenhouiKakusanExplosion,
        centerPosition);
    if (!explosion) return;
    // The explosion takes its values from the sub-effect's row, not from the main row that the
    // bullets use.
    explosion->Setup(playerId, row, AttackPower(), ShieldDamageRate(), 0.0f, false, true, false, true,
                     nullptr, nullptr, false);
    CountHits(*explosion);
    PlaySound(assist ? SoundKind::SubSkill_AssistEvolvedZenhouiKakusan_Explosion
                     : SoundKind::SubSkill_ZenhouiKakusan_Explosion);
}

void PlayerSkillProcessZenhouiKakusan::FireRing(int bulletCount) {
    const Player* player = MyPlayer();
    // A count of 0 must stop here, since RingAngle divides by it.
    if (!player || bulletCount <= 0) return;
    // The centre is taken once per ring, so all its bullets converge on one point even if the
    // player moves while they fly.
    const engine::Vector3 center = player->GetCenterPosition();
    const float offset = levelParams->ForwardPositionOffset();
    // The callback runs long after this method returns, and the process may be gone by then, so it
    // holds a reference that is checked on use and not a bare pointer.
    engine::ObjectRef<PlayerSkillProcessZenhouiKakusan> self(this);
    for (int j = 0; j < bulletCount; ++j) {
        const float angle = RingAngle(j, bulletCount);
        const engine::Vector3 position = center + MathMisc::AngleToDirection(angle) * offset;
        if (!IsEvolvedAny()) {
            SetupZenhouiKakusan(position, angle);
            continue;
        }
        AttackSkillEvolvedZenhouiKakusan::OnArrival onArrival;
        // The explosion stands at the bullet's goal, the ring's centre.
        if (j == 0)
            onArrival = [self](AttackSkillObject& arrived) {
                if (PlayerSkillProcessZenhouiKakusan* process = self.Get())
                    process->CreateEvolvedZenhouiKakusanExplosion(
                        static_cast<AttackSkillEvolvedZenhouiKakusan&>(arrived).GoalPosition());
            };
        // The half turn points the bullet back at the centre: one placed at 90 degrees flies at
        // 270.
        SetupEvolvedZenhouiKakusan(position, angle + 180.0f, center, std::move(onArrival));
    }
}

engine::Task<void> PlayerSkillProcessZenhouiKakusan::ZenhouiKakusanLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // Missing parameters end the whole loop, not just this cycle.
        if (!params) co_return;
        const int bulletCount = CreateExtraParam(*params).BulletCount;
        for (int i = 0; i < params->SkillNum(); ++i) {
            PlaySound(IsNormalEvolved()   ? SoundKind::SubSkill_EvolvedZenhouiKakusan_Shoot
                      : IsAssistEvolved() ? SoundKind::SubSkill_AssistEvolvedZenhouiKakusan_ShootBullet
                                          : SoundKind::SubSkill_ZenhouiKakusan_Shoot);
            FireRing(bulletCount);
            // The wait also follows the last volley. With SkillNum 3, RepeatTime 10 and CoolTime
            // 100, volleys fall at about 0, 10 and 20, the cooldown starts at 30 and the next
            // cycle can begin from 130.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
