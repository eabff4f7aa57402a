/*
 * Drives the wands that shoot at a target and explode where the projectile ends. Start launches a
 * firing loop and, for an evolved wand with the right buff, a ring loop beside it; both run
 * detached and end with this process or its player. Derived classes choose the objects, sounds and
 * rows and create the bullets, and they must give each bullet the callback from
 * FireballDisappeared for an explosion to follow.
 */
#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWandBase.h"

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"
#include "masterdata/tables/SkillTables.h"

namespace {

// Below this distance to its target a projectile starts at the owner's centre.
constexpr float kSameSpotDistance = 0.00001f;

}  // namespace

PlayerSkillProcessFireWandBase::ExtraParam PlayerSkillProcessFireWandBase::CreateExtraParam(
    const MasterDataParamReaders::ColonParamsParser* versatile) {
    ExtraParam param;
    // Without a parser the fields keep their defaults.
    if (!versatile) return param;
    const auto rate = [versatile](VersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.ShotSpawnerFrontDistance = rate(VersatileIndex::ShotSpawnerFrontDistance);
    param.RotationDegreePerFrame = rate(VersatileIndex::RotationDegreePerFrame);
    return param;
}

void PlayerSkillProcessFireWandBase::SetupExplosion(AttackSkillCommonStational& explosion, int playerId,
                                                    const Skill::LevelParams& explosionParams,
                                                    float playerAttackPower, float playerShieldDamageRate) {
    explosion.Setup(playerId, &explosionParams, playerAttackPower, playerShieldDamageRate, 0.0f, false, true,
                    false, true, nullptr, nullptr, false);
}

void PlayerSkillProcessFireWandBase::Start() {
    PlayerSkillProcessBase::Start();
    GenerateFireballLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
    // The buff is asked for once, as the process starts; the ring loop does not check it again.
    if (IsNormalEvolved() && IsEffectiveRarityBuff_GodsRare())
        GenerateRadialShockwaveLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessFireWandBase::OnDestroyFireball(AttackSkillObject& fireball) {
    const engine::CancellationToken cancel = CancelByDestroySelfOrPlayer();
    // A projectile that ends while the process or player is going away, or once the area is
    // cleared, leaves no explosion.
    if (cancel.IsCancellationRequested() || IsAreaCleared()) return;
    // The position is passed by value, because the explosions may go on after the projectile is
    // gone.
    GenerateExplosionAsync(cancel, fireball.transform()->position()).Forget();
}

AttackSkillObject::OnDisappeared PlayerSkillProcessFireWandBase::FireballDisappeared() {
    // A projectile can outlast this process, so the callback checks a reference and does nothing
    // once the process is gone.
    engine::ObjectRef<PlayerSkillProcessFireWandBase> self(this);
    return [self](AttackSkillObject& fireball) {
        if (PlayerSkillProcessFireWandBase* process = self.Get()) process->OnDestroyFireball(fireball);
    };
}

engine::Task<void> PlayerSkillProcessFireWandBase::GenerateFireballLoopAsync(
    engine::CancellationToken cancel) {
    while (true) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // The row is refreshed after the wait, so each cycle starts from the current one, and the
        // local pointer then serves the whole volley.
        UpdateSkillLevelParams();
        const Skill::LevelParams* params = levelParams;
        const Player* player = MyPlayer();
        if (!params || !player) co_return;
        const int skillNum = params->SkillNum();
        for (int shot = 0; shot < skillNum; ++shot) {
            const PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            // The target is looked up anew for each shot, so one volley can be spread over several
            // targets.
            const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
            // No target gives up the rest of the volley but not the loop: the cooldown still
            // follows before the next try.
            if (!target.found) break;
            const ExtraParam extra = CreateExtraParam(params->VersatileParams());
            const engine::Vector3 center = player->GetCenterPosition();
            engine::Vector3 toTarget = target.position - center;
            // Depth is dropped before the angle and distance are taken, so the direction has unit
            // length in the plane.
            toTarget.z = 0.0f;
            const float angle = MathMisc::CalcAngle(toTarget);
            PlaySound(GetShootBulletSoundKind());
            const float distance = toTarget.magnitude();
            // Dividing by a distance of zero would give no usable direction, so a target on the
            // owner's centre yields the zero vector.
            const engine::Vector3 direction =
                distance < kSameSpotDistance ? engine::Vector3::zero : toTarget / distance;
            // With a front distance of 0.5, a ScaleRate of 2 and a target 4 units to the right,
            // the direction is (1, 0) and the shot starts 1 unit to the right of the centre.
            const engine::Vector3 start =
                center + direction * (extra.ShotSpawnerFrontDistance * params->ScaleRate());
            GenerateBullet(GetBulletAssetId(), start, angle, extra.RotationDegreePerFrame);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessFireWandBase::GenerateExplosionAsync(engine::CancellationToken cancel,
                                                                          engine::Vector3 hitPosition) {
    const Skill::LevelParams* explosion = GetExplosionAttackParam();
    if (!explosion) {
        // A missing row is treated as an error in the data: it is logged with the row's id, or 0
        // without level parameters, and this projectile gets no explosion.
        engine::Debug::LogError("[PlayerSkillProcessFireWandBase] master_skill_effects row " +
                                std::to_string(levelParams ? levelParams->Master().id : 0) + " of " +
                                NameOf(MatchSkillKind()) + " has no sub-effect for the explosion");
        co_return;
    }
    const LoadedObjects kind = GetExplosionAttackAssetId();
    const int count = explosion->SkillNum();
    // The explosions repeat on the same spot. With SkillNum 3 and RepeatTime 20 they come at about
    // 0, 20 and 40 frames of action time.
    for (int i = 0; i < count; ++i) {
        AttackSkillCommonStational* object = LendAttackObject<AttackSkillCommonStational>(kind, hitPosition);
        PlaySound(GetExplosionSoundKind());
        if (object) {
            SetupExplosion(*object, playerId, *explosion, AttackPower(), ShieldDamageRate());
            CountHits(*object);
        }
        co_await DelayFrameByActionDeltaTime(explosion->RepeatTime(), cancel);
    }
}

engine::Task<void> PlayerSkillProcessFireWandBase::GenerateRadialShockwaveLoopAsync(
    engine::CancellationToken cancel) {
    // The row is looked up once and used for every ring of this loop; without it the loop ends
    // quietly, with no error logged.
    const Skill::LevelParams* ring = GetRadialShockwaveAttackParam();
    if (!ring) co_return;
    for (;;) {
        const Player* player = MyPlayer();
        if (!player) co_return;
        PlaySound(GetExplosionSoundKind());
        if (auto* object = LendAttackObject<EquipmentSkillEvolvedFireWandRadialShockwave>(
                GetRadialShockwaveAssetId(), player->GetCenterPosition())) {
            // Setup replaces the ring's completion source, so it has to run before the wait below
            // is taken.
            object->Setup(playerId, ring, AttackPower(), ShieldDamageRate());
            CountHits(*object);
            // The cooldown starts only after the ring has disappeared, so rings of one loop do not
            // overlap. With a lifetime of 60, the 60 frames of closing and a CoolTime of 300, one
            // starts about every 420 frames.
            co_await AwaitDisappeared(object->WaitForDisappearedTask(cancel));
        }
        co_await DelayFrameByActionDeltaTime(ring->CoolTime(), cancel);
    }
}
