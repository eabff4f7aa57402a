/*
 * Runs one boss attack as a coroutine that aims, warns, plays the motion, fires and waits for the
 * bullet to go, with the position sync running beside it under the same cancellation token. The
 * row's versatile string is parsed once on entry into a member, which has to be filled before the
 * coroutine starts because the coroutine and the shot both read it through the shared process. The
 * aim angle is also taken once, so the sign, the bullet and the recorded last attack angle agree
 * even if the player moves during the warning.
 */
#include "ingame/enemies/bosses/attacks/StraightBullet/EnemyAttackProcessStraightBullet.h"

#include <exception>

#include "audio/AudioManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr const char* kStraightBulletTag = "[EnemyAttackProcessStraightBullet] ";

// A scoped enum does not convert to int by itself, and the parser is addressed by plain int
// positions.
int Index(EnemyAttackProcessStraightBullet::VersatileIndex index) {
    return static_cast<int>(index);
}
}  // namespace

EnemyAttackProcessStraightBullet::GenericParam EnemyAttackProcessStraightBullet::CreateGenericParam(
    const KorvoMasterData::MasterEnemyAttack& enemyAttackData) {
    GenericParam param;
    const auto& parser = enemyAttackData.VersatileParser();
    if (!parser) return param;
    // The count is checked before GetString, so a string that is too short gives empty text: with
    // Count 1 the object kind is read and the motion name stays empty.
    const auto text = [&parser](VersatileIndex index) {
        return Index(index) < parser->Count ? parser->GetString(Index(index)) : std::string();
    };
    // Text that names no kind ends as None, the same value as the default, so callers have one "no
    // object" case to handle.
    param.AttackObjectID = EnemyAttack::CatalogueKindOf(text(VersatileIndex::AttackObjectID))
                               .value_or(IngameManagerDefs::LoadedObjects::None);
    param.AttackMotinName = text(VersatileIndex::AttackMotinName);
    param.MotionSpeedRatio = parser->RateOrZero(Index(VersatileIndex::MotionSpeedRatio));
    param.ShotFrontOffset = parser->RateOrZero(Index(VersatileIndex::ShotFrontOffset));
    param.ShotDelayFrame = static_cast<float>(parser->IntOrZero(Index(VersatileIndex::ShotDelayFrame)));
    return param;
}

void EnemyAttackProcessStraightBullet::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    const KorvoMasterData::MasterEnemyAttack* row = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    if (!row) return;
    genericParam = CreateGenericParam(*row);
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    // The coroutine owns a share of the process, so the members it reads after a wait stay valid
    // even if the process is dropped elsewhere. The boss and the row go in by reference and must
    // outlive the run.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessStraightBullet>(), *row, token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessStraightBullet::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessStraightBullet> self,
    const KorvoMasterData::MasterEnemyAttack& row, engine::CancellationToken cancellation) {
    // Copied before the first wait, so both waits are adjusted by the same value even if the
    // boss's field changes in between.
    const float timerAdjustFrame = boss.StateAdjustTime;
    const float aimedAngle = MathMisc::CalcAngle(boss.GetCenterPosition(), boss.GetPositionForHatePlayer());
    boss.UpdateFlipByDirection(MathMisc::AngleToDirection(aimedAngle));
    // Kept relative to the boss's centre, not as a world point: the sign adds it to the centre
    // now, while Fire adds it to the centre at the moment of the shot.
    const engine::Vector3 offsetPosition =
        MathMisc::AngleToDirection(aimedAngle) * self->genericParam.ShotFrontOffset;
    if (AttackingSignRect* sign = self->TakeSignRect()) {
        sign->transform()->SetPosition(boss.GetCenterPosition() + offsetPosition);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, aimedAngle));
        // Speed per frame times the frames the bullet lives is the distance it covers, so the sign
        // is as long as the flight: 0.2 units a frame over 90 frames gives 18.
        const float width = IngameUtility::GetFrameTimeSpeedByUnitPerSec(row.Speed()) * row.LifeFrame();
        sign->Setup(width, row.Scale(), row.SignFrame(), std::nullopt, std::nullopt, std::nullopt, true,
                    AttackingSignRect::GaugeType::ProgressBar);
        sign->transform()->SetParent(boss.transform(), true);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), timerAdjustFrame, cancellation);
    self->ReturnSigns();
    boss.SetSpineAnimTrigger(self->genericParam.AttackMotinName, self->genericParam.MotionSpeedRatio, false,
                             false);
    co_await boss.DelayFrameByEnemyDeltaTime(self->genericParam.ShotDelayFrame, timerAdjustFrame,
                                             cancellation);
    if (const auto* holder = self->Managers())
        if (auto* audio = holder->AudioManager())
            audio->PlayInGameEnemySound(
                static_cast<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(ShotSound));
    EnemyAttackStraightBullet* fired = self->Fire(boss, row, aimedAngle, offsetPosition);
    boss.SetLastAttackAngle(aimedAngle);
    // When nothing was fired there is nothing to wait for, and the boss goes straight back to
    // AIMove instead of staying in this state.
    if (fired) {
        // The wait holds an object handle instead of the raw pointer, because the bullet can be
        // destroyed meanwhile. An empty handle and a released bullet both end the wait.
        const engine::ObjectRef<EnemyAttackStraightBullet> shot(fired);
        co_await engine::WaitUntil([shot] { return !shot.Get() || shot.Get()->IsReleased(); },
                                   engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
    boss.ChangeToAIMoveState();
}

EnemyAttackStraightBullet* EnemyAttackProcessStraightBullet::Fire(
    EnemySpineMiddleBossObject& boss, const KorvoMasterData::MasterEnemyAttack& row, float aimedAngle,
    engine::Vector3 offsetPosition) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    EnemyAttackStraightBullet* shot = nullptr;
    try {
        if (catalogue)
            shot = catalogue->LendOrInstantiate<EnemyAttackStraightBullet>(
                genericParam.AttackObjectID, boss.GetCenterPosition() + offsetPosition,
                engine::Quaternion::identity, nullptr);
    } catch (const std::exception& error) {
        // The exception stops here and becomes a null result, so AttackAsync still reaches its
        // change to AIMove.
        engine::Debug::LogError(kStraightBulletTag + std::string("Row ") + std::to_string(row.id) +
                                " fires no bullet: " + error.what());
        return nullptr;
    }
    if (!shot) return nullptr;
    shot->Setup(EnemyAttackStraightBullet::Progress::UnitPerSec, aimedAngle, &boss, row, {}, 0.0f);
    // Set only once the bullet is set up, so a failed shot is never exposed through Bullet().
    bullet_ = shot;
    return shot;
}
