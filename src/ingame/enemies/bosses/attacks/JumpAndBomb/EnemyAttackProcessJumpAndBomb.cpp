/*
 * Runs a leap attack as a phase machine stepped by Update: 0 starts the motion, 1 crouches, 2
 * flies, 3 rests after the landing and 4 gives the boss back to its AI. Enter must come first, as
 * it reads the attack row and the two sub rows without which Update does nothing. StartJump fixes
 * the goal, Fly moves the boss there, and Land deals the shock wave and throws the bombs. The
 * bombs report back later through the static OnExplosion, which works without the process.
 */
#include "ingame/enemies/bosses/attacks/JumpAndBomb/EnemyAttackProcessJumpAndBomb.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/WalkableMapCorrection.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kJumpAndBombTag = "[EnemyAttackProcessJumpAndBomb] ";
constexpr float kJumpFramesPerSecond = 60.0f;
constexpr float kLandingShakePower = 0.2f;
constexpr float kLandingShakeDecrease = 0.004f;
constexpr float kLandingShakeSpeed = 0.8f;
}  // namespace

// Spreads num bombs 360 / num degrees apart, symmetrically about the centre. Four bombs around 0
// span 270 and go to -135, -45, 45 and 135; three go to -120, 0 and 120. So an odd count has a
// bomb on the centre angle, and an even count leaves it between two. The early return also keeps
// num - 1 from being a zero divisor.
float EnemyAttackProcessJumpAndBomb::BombAngle(float centreAngle, int index, int num) {
    if (num <= 1) return centreAngle;
    const float range = 360.0f - 360.0f / static_cast<float>(num);
    return centreAngle - range / 2.0f + static_cast<float>(index) * range / static_cast<float>(num - 1);
}

void EnemyAttackProcessJumpAndBomb::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    phase = 0;
    // Starts as the catch-up time, which goes into the flight length below; Land resets it to time
    // the rest.
    timer = boss->StateAdjustTime;
    enemyAttackData = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!enemyAttackData) return;
    shockWaveAttackRate = enemyAttackData->AttackRate();
    jumpTime = enemyAttackData->VersatileRate1() * kJumpFramesPerSecond;
    shockWaveRadius = enemyAttackData->VersatileRate2();
    boss->SetSpineAnimTriggerDefault(IdleMotionName, 1.0f, true, false);
    // The row's time covers crouch and flight together, so the crouch and the catch-up come off
    // it. With 2 seconds and 10 frames of catch-up, 120 - (10 + 34) leaves 76 frames of flight.
    // Clamped at 0, in which case the first flight step lands.
    jumpTime = std::max(0.0f, jumpTime - (timer + CrouchFrames));
    rollingBombMaster = enemyAttackData->GetSubAttackMaster(static_cast<int>(SubMasterIndex::RollingBomb));
    explosionMaster = enemyAttackData->GetSubAttackMaster(static_cast<int>(SubMasterIndex::Explosion));
    if (!rollingBombMaster || !explosionMaster) return;
    numBmombs = rollingBombMaster->num;
    bombAttackRange = numBmombs > 0 ? 360.0f - 360.0f / static_cast<float>(numBmombs) : 0.0f;
}

void EnemyAttackProcessJumpAndBomb::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !enemyAttackData || !rollingBombMaster || !explosionMaster) return;
    const float dt = boss->GetEnemyDT();
    switch (phase) {
        case 0:
            jumpTimer = 0.0f;
            phase = 1;
            boss->SetSpineAnimTriggerDefault(
                boss->FindSpineAnimation(JumpMotionName) ? JumpMotionName : IdleMotionName, 1.0f, false,
                false);
            // The first update also counts towards the crouch, so its time is not lost.
            [[fallthrough]];
        case 1:
            jumpTimer += dt;
            if (jumpTimer >= CrouchFrames) StartJump(*boss);
            break;
        case 2:
            Fly(*boss, dt);
            break;
        case 3:
            // Counts from the 0 set by Land. The boss is handed back on the update after the limit
            // is reached, when phase 4 runs.
            timer += dt;
            if (timer >= AfterLandingFrames) phase = 4;
            break;
        case 4:
            boss->ChangeToAIMoveState();
            break;
        default:
            break;
    }
}

// Takes off and fixes the goal for the whole flight: a player who moves afterwards is not
// followed, which is what lets them leave the warning circle.
void EnemyAttackProcessJumpAndBomb::StartJump(EnemySpineMiddleBossObject& boss) {
    PlayBossAttackSound(JumpStartSound);
    // This collider state lasts for the flight; Land puts it back, and so does Exit if the attack
    // is cut short.
    boss.SetColliderStatus(false, true);
    attackPosition = boss.GetPositionForHatePlayer();
    // Without a map host or analyzer the player's position is used uncorrected.
    if (const MapAnalyzer* analyzer = boss.MapHost() ? boss.MapHost()->GetMapAnalyzer() : nullptr)
        attackPosition = WalkableMapCorrection::AdjustPositionToValidLocation(
            *analyzer, attackPosition, boss.transform()->localScale().y * 0.5f,
            MapAnalyzer::WallKind::WallOnly, false);
    jumpStartPosition = boss.transform()->position();
    // The circle is given the flight time as its duration, so it runs out as the boss lands. The
    // jump goes ahead even if no circle is available.
    if (EnemyAttackAreaCircle* circle = TakeSignCircle()) {
        circle->Setup(shockWaveRadius, 0.0f, false, 360.0f, jumpTime, std::nullopt, std::nullopt,
                      std::nullopt);
        circle->transform()->SetPosition(attackPosition);
    }
    boss.UpdateFlipByDirection(attackPosition - jumpStartPosition);
    // From here jumpTimer changes meaning: in the crouch it counted frames, in the flight it is
    // the share flown, from 0 to 1.
    jumpTimer = 0.0f;
    flightFrames = 0.0f;
    phase = 2;
}

void EnemyAttackProcessJumpAndBomb::Fly(EnemySpineMiddleBossObject& boss, float dt) {
    // The share of the way from the frames flown, not summed step by step: a whole number of frames
    // lands exactly then.
    flightFrames += dt;
    // With a 76 frame flight, 38 frames give 0.5, and the sine puts the boss at its full height of
    // 20. A flight time of 0 yields 1 at once instead of a division by zero.
    jumpTimer = jumpTime > 0.0f ? std::min(1.0f, flightFrames / jumpTime) : 1.0f;
    jumpHeight = std::sin(jumpTimer * engine::Mathf::PI) * JumpHeight;
    const float progress = std::clamp(jumpTimer, 0.0f, 1.0f);
    // The ground path is a straight line and the arc is added on y. At share 1 the sine is
    // practically 0, so the boss ends on the goal.
    boss.MovePosition(jumpStartPosition + (attackPosition - jumpStartPosition) * progress +
                      engine::Vector3(0.0f, jumpHeight, 0.0f));
    // The shadow gets the same height as an offset, so the two must change together.
    boss.SetShadowOffsetY(jumpHeight);
    if (jumpTimer >= 1.0f) Land(boss);
}

// Runs once per jump, because it moves the phase on to 3 and Fly is not called again.
void EnemyAttackProcessJumpAndBomb::Land(EnemySpineMiddleBossObject& boss) {
    PlayBossAttackSound(LandingSound);
    // The doubled radius makes the wave as wide as the warning circle. The attack power is cut to
    // a whole number: rate 1.5 with power 101 gives 151.
    boss.StartSpecialAttackShockWave(
        ElementDefs::Type::None, shockWaveRadius * 2.0f,
        static_cast<int>(shockWaveAttackRate * static_cast<float>(boss.AttackPower())),
        enemyAttackData->NpcDamageAdjustRate(), enemyAttackData->AutoPlayingNpcDamageAdjustRate(), false);
    EnemyLending::ShakeMainCamera(kLandingShakePower, kLandingShakeDecrease, kLandingShakeSpeed);
    boss.SetShadowOffsetY(0.0f);
    boss.SetColliderStatus(true, true);
    boss.SetSpineAnimTriggerDefault(IdleMotionName, 1.0f, false, false);
    // Read anew after the landing, so the bombs centre on where the hate player is now and not on
    // the jump's goal.
    attackAngle = boss.GetAngleForHatePlayer();
    PlayAttackSound(*enemyAttackData, ThrowSound);
    const engine::ObjectRef<EnemySpineMiddleBossObject> owner(&boss);
    // Refers to the row itself and not to a member, so the callbacks below stay usable once this
    // process is gone. The row has to outlive the bombs.
    const KorvoMasterData::MasterEnemyAttack& explosion = *explosionMaster;
    for (int i = 0; i < numBmombs; ++i) {
        const float angle = BombAngle(attackAngle, i, numBmombs);
        auto* bomb = LendBossAttackObject<EnemyAttackRollingBomb>(
            IngameManagerDefs::LoadedObjects::EnemyAttackRollingBomb,
            boss.transform()->position() + MathMisc::AngleToDirection(angle) * BombStartDistance,
            engine::Quaternion::identity, kJumpAndBombTag, rollingBombMaster->id);
        // Angles depend on the index alone, so a bomb that could not be lent leaves a gap and the
        // others keep their directions.
        if (!bomb) continue;
        bomb->Setup(&boss, angle, *rollingBombMaster, explosion.Scale(),
                    [owner, &explosion, shared = explosions](engine::Vector3 at) {
                        OnExplosion(owner, explosion, *shared, at);
                    });
    }
    timer = 0.0f;
    phase = 3;
    ReturnSigns();
}

// Called by a bomb, possibly long after the attack has ended. The count comes from the shared
// object, so one sound is played however many bombs go off.
void EnemyAttackProcessJumpAndBomb::OnExplosion(engine::ObjectRef<EnemySpineMiddleBossObject> boss,
                                                const KorvoMasterData::MasterEnemyAttack& explosionMaster,
                                                Explosions& explosions, engine::Vector3 pos) {
    if (explosions.count == 0) PlayBossAttackSound(ExplosionSound);
    ++explosions.count;
    auto* blast = LendBossAttackObject<EnemyAttackBombExplosion>(
        IngameManagerDefs::LoadedObjects::EnemyAttackBomberBombExplosion, pos, engine::Quaternion::identity,
        kJumpAndBombTag, explosionMaster.id);
    // The boss may have vanished since the throw, and the owner passed on is then null.
    if (blast) blast->Setup(boss.Get(), explosionMaster);
}

// The attack can be left in mid-air, so the collider and shadow are restored here too; after a
// normal landing this merely repeats what Land did.
void EnemyAttackProcessJumpAndBomb::Exit() {
    if (EnemySpineMiddleBossObject* boss = Context()) {
        boss->SetColliderStatus(true, true);
        boss->SetShadowOffsetY(0.0f);
    }
    EnemyAttackProcessSpineBossBase::Exit();
}
