/*
 * Drives a boss through a telegraphed dash as a phase counter that Update advances: wait, aim,
 * back-step, acceleration, braking, done. Enter reads the row and predicts the travel, which sets
 * the length of the warning strip. The angle taken when the strip appears is then used for the
 * strip, the movement and the effect alike. The signed runSpeed carries over from one moving phase
 * to the next, so their order matters. The prediction and the moving phases describe the same
 * speed profile and must be changed together.
 */
#include "ingame/enemies/bosses/attacks/DashAttack/EnemyAttackProcessDashAttack.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/bosses/middle/Steeltitan/EnemySpineMiddleBossSteeltitan.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kDashTag = "[EnemyAttackProcessDashAttack] ";

int Index(EnemyAttackProcessDashAttack::VersatileIndex index) {
    return static_cast<int>(index);
}
}  // namespace

EnemyAttackProcessDashAttack::GenericParam EnemyAttackProcessDashAttack::CreateGenericParam(
    const KorvoMasterData::MasterEnemyAttack& row) {
    GenericParam param;
    param.SearchTime = row.Versatile1();
    const auto& parser = row.VersatileParser();
    // Without a parser just SearchTime is set; the speeds and phase lengths stay 0, and so does
    // the predicted distance.
    if (!parser) return param;
    param.StockAccTime = parser->IntOrZero(Index(VersatileIndex::StockAccTime));
    param.StockAccSpeed = parser->RateOrZero(Index(VersatileIndex::StockAccSpeed));
    param.AccTime = parser->IntOrZero(Index(VersatileIndex::AccTime));
    param.AccSpeed = parser->RateOrZero(Index(VersatileIndex::AccSpeed));
    param.DecTime = parser->IntOrZero(Index(VersatileIndex::DecTime));
    param.DecSpeed = parser->RateOrZero(Index(VersatileIndex::DecSpeed));
    return param;
}

float EnemyAttackProcessDashAttack::CalcDashDistance(const GenericParam& p) {
    const float a = static_cast<float>(p.StockAccTime);
    const float b = static_cast<float>(p.AccTime);
    const float S = p.StockAccSpeed;
    const float A = p.AccSpeed;
    const float D = p.DecSpeed;
    // The speed at the end of the acceleration; the back-step's speed has to be made up first. In
    // the example above it is -1 + 10 = 9.
    const float c = -S * a + A * b;
    const float decTime = static_cast<float>(p.DecTime);
    // Without braking the boss coasts to the end of the phase.
    const float stop = D > 0.0f ? c / D : decTime;
    // Braking counts until the boss stands or the phase ends, whichever is first, matching the
    // clamp at 0 in phase 4. A speed of 9 losing 0.3 a frame stops after 30 of the 60 frames.
    const float m = stop < decTime ? stop : decTime;
    const float f = engine::Time::fixedDeltaTime();
    return f * (-S * a * b + A * b * b / 2.0f - S * a * a / 2.0f + c * m - D * m * m / 2.0f);
}

void EnemyAttackProcessDashAttack::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    phase = 0;
    timer = boss->StateAdjustTime;
    // A missing row leaves this null, and Update then returns before it reaches any phase.
    enemyAttackData = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (enemyAttackData) {
        genericParam = CreateGenericParam(*enemyAttackData);
        dashDistance = CalcDashDistance(genericParam);
    }
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    dashEffect = nullptr;
    // One dash per attack, so the first finished braking phase already meets the end condition.
    numDash = 1;
    dashCount = 0;
    if (dynamic_cast<EnemySpineMiddleBossSteeltitan*>(boss)) boss->SetHateMostDistantPlayer(HateHoldFrame);
}

void EnemyAttackProcessDashAttack::Update() {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss || !enemyAttackData || IsExited()) return;
    const float dt = boss->GetEnemyDT();
    switch (phase) {
        case 0:
            timer += dt;
            if (timer < WaitFrame) break;
            sign = TakeSignRect();
            // The strip is optional: if none could be taken, the phases run on with the same
            // timing.
            if (sign.Get()) {
                const float scale = boss->GetEnemyScale();
                // The strip starts at the boss's centre, so the extra half scale reaches past the
                // point where the centre is predicted to stop. A travel of 4.2 at scale 2 gives a
                // strip 5.2 long and 2 wide.
                sign.Get()->Setup(dashDistance + scale * 0.5f, scale,
                                  static_cast<float>(genericParam.SearchTime), std::nullopt, std::nullopt,
                                  std::nullopt, true, AttackingSignRect::GaugeType::ProgressBar);
            }
            // The aim is taken once. A player who moves while the strip is showing changes neither
            // the strip nor the dash.
            attackAngle = boss->GetAngleForHatePlayer();
            timer = 0.0f;
            phase = 1;
            // Falls through so that the strip is placed in the same step it is set up; that step's
            // time also counts towards SearchTime.
            [[fallthrough]];
        case 1:
            if (AttackingSignRect* shown = sign.Get()) SetDashLineTransform(*shown);
            timer += dt;
            if (timer < static_cast<float>(genericParam.SearchTime)) {
                // The position is synced just while the boss waits; from phase 2 on it is driven
                // by DashProgress.
                boss->SyncPosition();
                break;
            }
            timer = 0.0f;
            boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
            boss->UpdateFlipByDirection(MathMisc::AngleToDirection(attackAngle));
            ReturnSigns();
            sign = nullptr;
            // Phase 2 subtracts from this value and phase 3 continues from it, so a leftover speed
            // would make the travel differ from the predicted one.
            runSpeed = 0.0f;
            phase = 2;
            break;
        case 2:
            // The speed goes below 0, which moves the boss backwards along the unchanged angle: 10
            // frames at 0.1 end at -1.
            runSpeed -= dt * genericParam.StockAccSpeed;
            DashProgress(*boss, attackAngle, runSpeed);
            timer += dt;
            if (timer > static_cast<float>(genericParam.StockAccTime)) {
                // Done at the phase change, so the effect and the sound start once per dash and
                // not on every step.
                GenerateDashEffect(*boss, attackAngle);
                PlayBossAttackSound(enemyAttackData->AttackSoundKind(), DefaultRushSound);
                timer = 0.0f;
                phase = 3;
            }
            break;
        case 3:
            // Starts from the negative speed of the back-step, so the boss first slows down and
            // then turns forward: from -1 at 0.5 a frame it stands after 2 frames.
            runSpeed += dt * genericParam.AccSpeed;
            DashProgress(*boss, attackAngle, runSpeed);
            timer += dt;
            if (timer > static_cast<float>(genericParam.AccTime)) {
                timer = 0.0f;
                phase = 4;
            }
            break;
        case 4:
            // The clamp keeps the boss standing for the rest of the phase once its speed is used
            // up; the phase still lasts its full time.
            runSpeed = std::max(runSpeed - dt * genericParam.DecSpeed, 0.0f);
            DashProgress(*boss, attackAngle, runSpeed);
            timer += dt;
            if (timer > static_cast<float>(genericParam.DecTime)) {
                ++dashCount;
                if (dashCount >= numDash) {
                    boss->ChangeToAIMoveState();
                    // No case handles 5, so a further Update falls to the default branch and just
                    // syncs the position.
                    phase = 5;
                }
            }
            break;
        default:
            boss->SyncPosition();
            break;
    }
}

void EnemyAttackProcessDashAttack::Exit() {
    EnemyAttackProcessSpineBossBase::Exit();
    // Destroying the effect also ends its follow loop, which finds its reference empty on the next
    // turn. The reference is empty already when the attack ends before phase 3.
    if (engine::GameObject* effect = dashEffect.Get()) engine::Destroy(effect);
    dashEffect = nullptr;
}

void EnemyAttackProcessDashAttack::SetDashLineTransform(AttackingSignRect& sign) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    // Repeated on each step of phase 1, so the strip stays with the boss if syncing moves it,
    // while its angle stays fixed.
    sign.transform()->SetPosition(boss->GetCenterPosition());
    sign.transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
}

void EnemyAttackProcessDashAttack::DashProgress(EnemySpineMiddleBossObject& boss, float angle, float speed) {
    boss.Move(speed, MathMisc::AngleToDirection(angle), true);
}

void EnemyAttackProcessDashAttack::GenerateDashEffect(EnemySpineMiddleBossObject& boss, float angle) {
    const IngameManagerDefs::LoadedObjects kind =
        enemyAttackData->AttackAssetId() != IngameManagerDefs::LoadedObjects::None
            ? enemyAttackData->AttackAssetId()
            : IngameManagerDefs::LoadedObjects::EnemySteeltitanDashEffect;
    // The effect is turned 90 degrees back from the aim, unlike the strip, which takes the angle
    // as it is: an aim of 90 leaves the effect unrotated.
    auto* effect = LendBossAttackObject<engine::Transform>(
        kind, boss.GetCenterPosition(), engine::Quaternion::Euler(0.0f, 0.0f, angle - 90.0f), kDashTag,
        enemyAttackData->id);
    // Without an effect object the dash itself goes on unchanged.
    if (!effect) return;
    const float scale = boss.GetEnemyScale();
    effect->SetLocalScale(engine::Vector3(scale, scale, scale));
    dashEffect = effect->gameObject();
    DashEffectUpdateLoopAsync(boss, dashEffect, EnemyAttackProcessCancellationToken()).Forget();
}

engine::Task<void> EnemyAttackProcessDashAttack::DashEffectUpdateLoopAsync(
    EnemySpineMiddleBossObject& boss, engine::ObjectRef<engine::GameObject> effect,
    engine::CancellationToken cancellation) {
    // The reference is resolved again after each wait because Exit may have destroyed the object
    // meanwhile. The loop ends on that or on the process's cancellation.
    while (engine::GameObject* object = effect.Get()) {
        object->transform()->SetPosition(boss.GetCenterPosition());
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
}
