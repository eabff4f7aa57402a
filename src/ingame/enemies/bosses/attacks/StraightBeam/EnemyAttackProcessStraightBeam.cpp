/*
 * Draws an axis, measures how far a beam can run each way along it, warns with dashed lines and
 * then fires two beams. AttackAsync drives the sequence and hands over to StraightBeamAttackAsync,
 * which starts one task to keep the beams' holder on the boss and another to refit their lengths.
 * The beams sit in two lists: currentBeamBullets marks those being shown and steers the refitting,
 * while lentBeams_ remembers what must be given back. Exit returns the beams and removes the
 * holder, whichever stage the attack has reached.
 */
#include "ingame/enemies/bosses/attacks/StraightBeam/EnemyAttackProcessStraightBeam.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/beams/EnemyAttackBeamSoldierBeam.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kFullTurn = 360.0f;
}  // namespace

std::pair<float, float> EnemyAttackProcessStraightBeam::AnglesOf(int beamDirection) {
    // Zero is horizontal and any other value vertical, so the direction must be drawn before this
    // is called.
    return beamDirection == 0 ? std::pair{0.0f, 180.0f} : std::pair{90.0f, -90.0f};
}

float EnemyAttackProcessStraightBeam::CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle) {
    // Flattened to z 0 so that the boss's depth does not add to the measured length.
    const engine::Vector3 start(startPosition.x, startPosition.y, 0.0f);
    const engine::Vector3 end = IngameUtility::Coordinate::CalcRaycastHitPosition(
        startPosition, beamAngle, EnemyAttackBeamSoldierBeam::kBeamStopMask);
    // The result is a scale and not a distance: a wall 7.5 units away gives 0.5, and one 30 units
    // away gives 2.
    return (end - start).magnitude() / BeamVisualLength;
}

std::vector<EnemyAttackBeamBullet*> EnemyAttackProcessStraightBeam::CurrentBeamBullets() const {
    std::vector<EnemyAttackBeamBullet*> beams;
    // The references do not keep beams alive, so destroyed ones read as null and are dropped, as
    // are those already released.
    for (const auto& beam : currentBeamBullets)
        if (EnemyAttackBeamBullet* alive = beam.Get(); alive && !alive->IsReleased()) beams.push_back(alive);
    return beams;
}

void EnemyAttackProcessStraightBeam::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    // The row is looked up again on each entry, from the action the boss is performing now.
    masterEnemyAttack = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    // Without a row neither task starts, which is why the tasks can dereference it unchecked.
    if (!masterEnemyAttack) return;
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    // The shared pointer keeps this process alive for as long as the unawaited task runs.
    AttackAsync(*boss, SharedThis<EnemyAttackProcessStraightBeam>(), token).Forget();
    SyncPositionAsync(*boss, token).Forget();
}

void EnemyAttackProcessStraightBeam::Exit() {
    EnemyAttackProcessSpineBossBase::Exit();
    DestroyBeams();
}

void EnemyAttackProcessStraightBeam::DestroyBeams() {
    // Beams go back before the holder is destroyed, because they are parented under it. This walks
    // lentBeams_ since currentBeamBullets is already empty once the beam time has ended.
    for (const auto& beam : lentBeams_)
        if (EnemyAttackBeamBullet* alive = beam.Get()) alive->OnRequestDestroyObject();
    lentBeams_.clear();
    currentBeamBullets.clear();
    if (engine::GameObject* holder = beamParentObject.Get()) engine::Destroy(holder);
    beamParentObject = nullptr;
}

engine::Task<void> EnemyAttackProcessStraightBeam::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessStraightBeam> self,
    engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    float timerAdjustFrame = boss.StateAdjustTime;
    self->randomGenerator = CreateAttackRandom(boss);
    // Taken once: both lengths, the dashed lines and the holder's first position share this point,
    // even if a start delay passes in between.
    const engine::Vector3 basePosition = boss.GetCenterPosition();
    // The axis is drawn and both lengths are measured before the first wait, so the accessors can
    // report them during the start delay.
    self->beamDirection_ = self->randomGenerator.Range(0, 2);
    const auto [first, second] = AnglesOf(self->beamDirection_);
    self->beamLengthRatio_ =
        engine::Vector2(CalcBeamLengthRatio(basePosition, first), CalcBeamLengthRatio(basePosition, second));
    if (boss.FirstAttackStartDelayFrame() > 0.0f) {
        co_await boss.DelayFrameByEnemyDeltaTime(boss.FirstAttackStartDelayFrame(), timerAdjustFrame,
                                                 cancellation);
        // The catch-up frames may be spent only once; without this reset the warning would be
        // shortened by the same amount again.
        timerAdjustFrame = 0.0f;
    }
    // The warning uses the beam's own length ratio, so with a rate of 1 and a ratio of 0.5 the
    // line is 15 * 0.5 = 7.5 long.
    const float lengthUnit = row.VersatileRate1() * BeamVisualLength;
    const float width = row.VersatileRate2() * BeamVisualWidth;
    self->GenerateBeamDashLine(boss, basePosition, first,
                               engine::Vector2(lengthUnit * self->beamLengthRatio_.x, width));
    self->GenerateBeamDashLine(boss, basePosition, second,
                               engine::Vector2(lengthUnit * self->beamLengthRatio_.y, width));
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), timerAdjustFrame, cancellation);
    // The warning lines are cleared before the flash and the beams begin.
    self->ReturnSignRectAll();
    co_await StraightBeamAttackAsync(boss, self, basePosition, cancellation);
    // Reached only after the beam time has run out, and it passes control back to the boss's
    // movement.
    boss.ChangeToAIMoveState();
}

void EnemyAttackProcessStraightBeam::GenerateBeamDashLine(EnemySpineMiddleBossObject& boss,
                                                          engine::Vector3 basePosition, float beamAngle,
                                                          engine::Vector2 dashLineScale) {
    AttackingSignRect* sign = TakeSignRect();
    // No sign available means no warning on that side; the beam itself is still fired.
    if (!sign) return;
    // The line starts away from the centre by the same distance as the beam in GenerateBeamObject,
    // so warning and beam begin at the same place.
    sign->transform()->SetPosition(basePosition + MathMisc::AngleToDirection(beamAngle) *
                                                      masterEnemyAttack->VersatileRate3());
    sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, beamAngle));
    sign->Setup(dashLineScale.x, dashLineScale.y, masterEnemyAttack->SignFrame(), std::nullopt, std::nullopt,
                std::nullopt, true, AttackingSignRect::GaugeType::VerticalLineToRect);
    // Parented last, after the sign has its world position and angle, so that it then moves along
    // with the boss.
    sign->transform()->SetParent(boss.transform(), true);
}

engine::Task<void> EnemyAttackProcessStraightBeam::StraightBeamAttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessStraightBeam> self,
    engine::Vector3 basePosition, engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    engine::GameObject* holder = engine::GameObject::Create("StraitghtBeamAttack");
    holder->transform()->SetPosition(basePosition);
    // Must be set before the position loop starts, since that loop stops for good when it finds no
    // holder.
    self->beamParentObject = holder;
    BeamPositionLoopAsync(boss, self, cancellation).Forget();
    self->currentBeamBullets.clear();
    self->GenerateFlashEffect(boss);
    co_await boss.DelayFrameByEnemyDeltaTime(kFlashFrames, 0.0f, cancellation);
    self->PlayAttackSound(row, DefaultFiringSound);
    const auto [first, second] = AnglesOf(self->beamDirection_);
    // The lengths measured before the warning are used for the first moment only;
    // ObserveWallHitAsync then corrects them. A beam that could not be lent is left out of the
    // list.
    for (const auto& [angle, ratio] :
         {std::pair{first, self->beamLengthRatio_.x}, std::pair{second, self->beamLengthRatio_.y}})
        if (EnemyAttackBeamBullet* beam =
                self->GenerateBeamObject(boss, holder->transform(), angle, engine::Vector2(ratio, 1.0f)))
            self->currentBeamBullets.emplace_back(beam);
    // Started once the list is filled, so its first wait can end without delay.
    ObserveWallHitAsync(boss, self, cancellation).Forget();
    co_await boss.DelayFrameByEnemyDeltaTime(row.LifeFrame(), 0.0f, cancellation);
    // Ends the beam time for CurrentBeamBullets and leaves the wall observer idle. The beams
    // themselves are given back by DestroyBeams.
    self->currentBeamBullets.clear();
}

EnemyAttackBeamBullet* EnemyAttackProcessStraightBeam::GenerateBeamObject(EnemySpineMiddleBossObject& boss,
                                                                          engine::Transform* parent,
                                                                          float beamAngle,
                                                                          engine::Vector2 beamScale) {
    const KorvoMasterData::MasterEnemyAttack& row = *masterEnemyAttack;
    if (row.AttackAssetId() == IngameManagerDefs::LoadedObjects::None) return nullptr;
    auto* beam = LendAttackObject<EnemyAttackBeamBullet>(row.AttackAssetId(), parent->position(),
                                                         engine::Quaternion::identity, nullptr, row);
    if (!beam) return nullptr;
    // Recorded as soon as it is lent, so that Exit can give it back.
    lentBeams_.emplace_back(beam);
    beam->transform()->SetParent(parent, false);
    // Set after parenting, because the offset is relative to the holder. With a rate of 1.5, angle
    // 90 puts the beam 1.5 above the centre and -90 puts it 1.5 below.
    beam->transform()->SetLocalPosition(MathMisc::AngleToDirection(beamAngle) * row.VersatileRate3());
    beam->Setup(beamAngle, beamScale, &boss, row, true, {});
    return beam;
}

void EnemyAttackProcessStraightBeam::GenerateFlashEffect(EnemySpineMiddleBossObject& boss) {
    engine::GameObject* flash = LendAttackGameObject(
        IngameManagerDefs::LoadedObjects::EnemyRedCrystalAttackFlash, boss.GetCenterPosition(),
        engine::Quaternion::identity, nullptr, *masterEnemyAttack);
    if (!flash) return;
    // The flash takes the boss's scale on all three axes, so it grows with a larger boss.
    const float scale = boss.GetEnemyScale();
    flash->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

engine::Task<void> EnemyAttackProcessStraightBeam::BeamPositionLoopAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessStraightBeam> self,
    engine::CancellationToken cancellation) {
    for (;;) {
        // The position is copied late in the frame, and the wait below holds the holder still
        // while the boss is paused.
        co_await engine::Yield(engine::PlayerLoopTiming::PostLateUpdate, cancellation);
        co_await engine::WaitUntil([&boss] { return !boss.IsPause(); }, engine::PlayerLoopTiming::Update,
                                   cancellation);
        engine::GameObject* holder = self->beamParentObject.Get();
        // DestroyBeams clears the holder, which ends this loop.
        if (!holder) co_return;
        holder->transform()->SetPosition(boss.GetCenterPosition());
    }
}

engine::Task<void> EnemyAttackProcessStraightBeam::ObserveWallHitAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessStraightBeam> self,
    engine::CancellationToken cancellation) {
    for (;;) {
        // Idles while no beams are listed. The loop has no exit of its own and runs until it is
        // cancelled.
        co_await engine::WaitUntil([&self] { return !self->currentBeamBullets.empty(); },
                                   engine::PlayerLoopTiming::Update, cancellation);
        for (EnemyAttackBeamBullet* beam : self->CurrentBeamBullets()) {
            // A beam that is switched off keeps its last length.
            if (!beam->gameObject()->activeInHierarchy()) continue;
            float angle = beam->transform()->eulerAngles().z;
            // Subtracting whole turns brings the angle into 0 to 360: -90 becomes 270, and 450
            // becomes 90.
            angle -= std::floor(angle / kFullTurn) * kFullTurn;
            // Measured from the beam's own start and not from the boss's centre, so the starting
            // offset is not counted in the length.
            const float ratio = CalcBeamLengthRatio(beam->transform()->position(), angle);
            // A zero distance would flatten the beam to nothing, so the previous length is kept
            // for this pass.
            if (ratio == 0.0f) continue;
            engine::Vector3 scale = beam->transform()->localScale();
            // Only the length axis changes: with a wall 6 units away x becomes 6 / 15 = 0.4, while
            // the thickness set earlier stays.
            scale.x = ratio;
            beam->transform()->SetLocalScale(scale);
        }
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
}
