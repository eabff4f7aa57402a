/*
 * Runs a two-gun barrage as a set of coroutines that share per-gun slots. The row's values are
 * turned into frames and degrees first; the body then places the guns, chooses their targets and
 * starts one firing loop per gun without waiting for it. Each loop shows its warning line, with a
 * follower coroutine turning it, and goes on to shoot until the cancellation token stops it.
 * Targets, signs, gun objects and shot counts sit in arrays indexed by gun, so the loops share
 * only the random generator and the parameters.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossIceMachinegun.h"

#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using IceGunSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
constexpr int kDefaultTargetPlayerId = 1;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

void EnemyAttackProcessSnowMtBossIceMachinegun::OnInitializeParameter() {
    // Clearing first means a process without a row keeps zeros and not the values of an earlier
    // row.
    genericParam = {};
    if (!masterEnemyAttack) return;
    const MasterDataParamReaders::ColonParamsParser parser(masterEnemyAttack->versatile_string_value);
    genericParam.FiringPositionOffset = masterEnemyAttack->VersatileRate1();
    // Seconds become frames, because the waits that use these values count frames: 0.1 in the row
    // is 6 frames at 60 per second.
    genericParam.ShotIntervalFrame = masterEnemyAttack->VersatileRate2() * FramesPerSecond;
    genericParam.BulletLifeFrame = masterEnemyAttack->VersatileRate3() * FramesPerSecond;
    // The angles are read from the colon list as whole degrees and widened to float for the
    // trigonometry.
    genericParam.OffsetAngle =
        static_cast<float>(parser.IntOrZero(static_cast<int>(VersatileIndex::OffsetAngle)));
    genericParam.FiringPositionAngle =
        static_cast<float>(parser.IntOrZero(static_cast<int>(VersatileIndex::FiringPositionAngle)));
}

void EnemyAttackProcessSnowMtBossIceMachinegun::Exit() {
    EnemyAttackProcessSnowMountainBossBase::Exit();
    DestroyFiringPositionObjects();
}

// Clearing the sign slots also ends the follower coroutines, which stop at the first empty slot
// they read. A gun object that is already gone is skipped, so calling this twice does no harm.
void EnemyAttackProcessSnowMtBossIceMachinegun::DestroyFiringPositionObjects() {
    for (engine::ObjectRef<engine::GameObject>& gun : firingPositionObjects) {
        if (engine::GameObject* object = gun.Get()) engine::Destroy(object);
        gun = nullptr;
    }
    activeAttackSigns = {nullptr, nullptr};
}

// Puts each gun on a circle around the boss's centre as it is now; nothing here moves the guns
// afterwards. With OffsetAngle 90, FiringPositionAngle 30 and an offset of 2, gun 0 stands at 120
// degrees, about (-1, 1.73) from the centre, and gun 1 at 60 degrees, about (1, 1.73).
void EnemyAttackProcessSnowMtBossIceMachinegun::CreateFiringPositionObjects(
    EnemySpineMiddleBossObject& boss) {
    const engine::Vector3 centre = boss.GetCenterPosition();
    const float offset = genericParam.FiringPositionOffset;
    const std::array<float, FiringPositionCount> angles = {
        genericParam.OffsetAngle + genericParam.FiringPositionAngle,
        genericParam.OffsetAngle - genericParam.FiringPositionAngle};
    for (int gun = 0; gun < FiringPositionCount; ++gun) {
        const float radians = angles[static_cast<std::size_t>(gun)] * kDegreesToRadians;
        engine::GameObject* object = engine::GameObject::Create("firingPosition" + std::to_string(gun + 1));
        object->transform()->SetPosition(
            centre + engine::Vector3(std::cos(radians) * offset, std::sin(radians) * offset, 0.0f));
        firingPositionObjects[static_cast<std::size_t>(gun)] = object;
    }
    activeAttackSigns = {nullptr, nullptr};
}

// A number is drawn only when somebody is targetable, so the generator does not advance on the
// fallback path.
Player* EnemyAttackProcessSnowMtBossIceMachinegun::LotteryTargetPlayer(Player* defaultPlayer) {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || players->TargetablePlayers().empty()) return defaultPlayer;
    const std::vector<Player*>& targetable = players->TargetablePlayers();
    // The list's size is the upper bound, so the index relies on Range leaving that bound out.
    return targetable[static_cast<std::size_t>(
        randomGenerator.Range(0, static_cast<int>(targetable.size())))];
}

// The draws are independent, so both guns may get the same player. The result has requireShotCount
// entries even when nobody is targetable; they then hold the fallback, which is null without a
// player manager.
std::vector<Player*> EnemyAttackProcessSnowMtBossIceMachinegun::LotteryTargetPlayers(int requireShotCount) {
    const PlayerManager* players = PlayerManager::Instance();
    Player* fallback = players ? players->GetPlayerById(kDefaultTargetPlayerId) : nullptr;
    std::vector<Player*> drawn;
    for (int i = 0; i < requireShotCount; ++i)
        drawn.push_back(LotteryTargetPlayer(fallback));
    return drawn;
}

engine::Task<void> EnemyAttackProcessSnowMtBossIceMachinegun::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    // The shared pointer is handed to the static coroutines so that the process outlives every one
    // of them, including those nobody awaits.
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossIceMachinegun>(), cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossIceMachinegun::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    // The generator must be set before the targets are drawn below, and the redraws during firing
    // go on from the same sequence.
    self->randomGenerator = CreateAttackRandom(boss);
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!row) co_return;
    self->CreateFiringPositionObjects(boss);
    const PlayerManager* players = PlayerManager::Instance();
    // A forced player takes both guns and uses up no draw.
    if (boss.ForceHatePlayerId() != 0 && players) {
        Player* forced = players->GetPlayerById(boss.ForceHatePlayerId());
        self->targets = {forced, forced};
    } else {
        const std::vector<Player*> drawn = self->LotteryTargetPlayers(FiringPositionCount);
        self->targets = {drawn[0], drawn[1]};
    }
    co_await PlayMotionAsync(boss, StartMotionName, 1.0f, timerAdjustFrame, cancellation);
    boss.SetSpineAnimTrigger(LoopMotionName, 1.0f, true, false);
    // The loops are not awaited, so both guns work side by side while the boss holds its motion.
    // They do not end with the wait below; only the token ends them.
    for (int gun = 0; gun < FiringPositionCount; ++gun)
        ShotIceBulletLoopAsync(boss, self, gun, cancellation).Forget();
    // This wait starts together with the loops, so the warning time comes out of it: a life of 300
    // frames with 60 sign frames leaves 240 frames of fire before the end motion starts.
    co_await boss.DelayFrameByEnemyDeltaTime(row->LifeFrame(), 0.0f, cancellation);
    co_await boss.PlayOneShotMotionToIdleAsync(EndMotionName, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossIceMachinegun::ShotIceBulletLoopAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
    int gun, engine::CancellationToken cancellation) {
    const engine::GameObject* object = self->firingPositionObjects[static_cast<std::size_t>(gun)].Get();
    if (!object) co_return;
    // The position is copied, so the loop no longer needs the gun object once it has started.
    const engine::Vector3 gunPosition = object->transform()->position();
    co_await IceMachinegunAttackingSignAsync(boss, self, gun, gunPosition, cancellation);
    self->PlayInGameEnemySound(static_cast<int>(IceGunSound::SnowMtBossShotIceMachineGun));
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    for (;;) {
        Player* target = self->targets[static_cast<std::size_t>(gun)].Get();
        // Checked before every shot. Passing the current target as the default keeps the gun on it
        // when nobody is targetable, and the result is stored so that the next shot starts from
        // it.
        if (target && !target->IsTargetable()) target = self->LotteryTargetPlayer(target);
        self->targets[static_cast<std::size_t>(gun)] = target;
        const float angle = target ? MathMisc::CalcAngle(gunPosition, target->GetCenterPosition()) : 0.0f;
        // Counted before the bullet is requested, because the request may give back null and such
        // a shot still counts.
        ++self->shots[static_cast<std::size_t>(gun)];
        if (EnemyAttackSimpleBulletBaseObject* bullet = GenerateAttackObject(boss, row, gunPosition, angle))
            bullet->SetLifeFrame(self->genericParam.BulletLifeFrame);
        co_await boss.DelayFrameByEnemyDeltaTime(self->genericParam.ShotIntervalFrame, 0.0f, cancellation);
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossIceMachinegun::IceMachinegunAttackingSignAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
    int gun, engine::Vector3 gunPosition, engine::CancellationToken cancellation) {
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterEnemyAttack;
    const engine::ObjectRef<Player> target = self->targets[static_cast<std::size_t>(gun)];
    AttackingSignRect* sign = self->TakeSignRect();
    if (sign) {
        const Player* player = target.Get();
        const float angle = player ? MathMisc::CalcAngle(gunPosition, player->GetCenterPosition()) : 0.0f;
        sign->transform()->SetPosition(gunPosition);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        // Speed per frame times life in frames is the distance a bullet covers: 0.2 units a frame
        // over 90 frames gives a line of 18 units.
        const float length =
            IngameUtility::GetFrameTimeSpeedByUnitPerSec(row.Speed()) * self->genericParam.BulletLifeFrame;
        sign->Setup(length, row.Scale(), row.SignFrame(), std::nullopt, std::nullopt, std::nullopt, true,
                    AttackingSignRect::GaugeType::ProgressBar);
        // The slot must be filled before the follower starts, since the follower quits when it
        // finds the slot empty.
        self->activeAttackSigns[static_cast<std::size_t>(gun)] = sign;
        AttackSignFollowTargetPlayerAsync(boss, self, gun, target, cancellation).Forget();
    }
    // The wait runs even when no sign could be taken, so the first shot comes at the same time
    // either way.
    co_await boss.DelayFrameByEnemyDeltaTime(row.SignFrame(), 0.0f, cancellation);
    // Emptied before the sign goes back, so that the follower cannot turn a sign this gun no
    // longer holds.
    self->activeAttackSigns[static_cast<std::size_t>(gun)] = nullptr;
    if (sign) self->ReturnSignRect(sign);
}

// Turns the line toward the target once per fixed step and holds still during a pause. It follows
// the player chosen when the sign appeared; if that player object is gone, the line keeps its last
// angle.
engine::Task<void> EnemyAttackProcessSnowMtBossIceMachinegun::AttackSignFollowTargetPlayerAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossIceMachinegun> self,
    int gun, engine::ObjectRef<Player> target, engine::CancellationToken cancellation) {
    for (;;) {
        co_await engine::WaitWhile([&boss] { return boss.IsPause(); }, engine::PlayerLoopTiming::Update,
                                   cancellation);
        // Read again after each wait, because the slot may have been emptied in the meantime.
        AttackingSignRect* sign = self->activeAttackSigns[static_cast<std::size_t>(gun)];
        if (!sign) co_return;
        if (const Player* player = target.Get())
            sign->transform()->SetRotation(engine::Quaternion::Euler(
                0.0f, 0.0f, MathMisc::CalcAngle(sign->transform()->position(), player->GetCenterPosition())));
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancellation);
    }
}
