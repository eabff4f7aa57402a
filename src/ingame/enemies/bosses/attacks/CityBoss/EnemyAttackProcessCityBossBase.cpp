/*
 * Provides the common steps of city boss attacks: reading the row, walking to a place, playing
 * motions, choosing bullet colours, and borrowing and firing pooled bullets. BeginAttack stores
 * the row and its parameters, which the moves then use. Bullets come from a pool found by enemy
 * kind, attack kind and bullet kind; TakeBullets records them, and Fire or GiveBack strikes them
 * off the unfired list. Exit returns what is still on that list and keeps the process alive while
 * any bullet it took is active.
 */
#include "ingame/enemies/bosses/attacks/CityBoss/EnemyAttackProcessCityBossBase.h"

#include <algorithm>
#include <charconv>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
// Compared with a squared length, so the boss has arrived when it is less than 0.1 units from the
// goal.
constexpr float kArrivalSquaredDistance = 0.01f;

// Accepts the text only if all of it is one integer: "12" passes, while "12a", " 12" and "" fail.
// After "12a" value already holds 12, so callers must go by the result and not by value.
bool ParseInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}
}  // namespace

// Colours are numbered from 1, the table from 0: colour 1 reads entry 0 and colour 5 entry 4.
// Colour 0 or 6 falls outside and gives None, which lets callers pass unchecked numbers cast to a
// colour.
Loaded EnemyAttackProcessCityBossBase::ColorAssets::Of(BulletColor color) const {
    const int index = static_cast<int>(color) - 1;
    return index >= 0 && index < 5 ? byColor[index] : Loaded::None;
}

// The five assets of each line must stay in the order of the colour numbers, because Of picks them
// by position. The table is built on the first call and then shared, so the returned reference
// stays valid.
const EnemyAttackProcessCityBossBase::ColorAssetTable&
EnemyAttackProcessCityBossBase::OmniDirectionBulletAssets() {
    static const ColorAssetTable table = {
        {EnemyDefs::Kind::BossWaterCityBoss,
         {Loaded::EnemyAttackCityBossOmniDirectionRedBullet,
          Loaded::EnemyAttackCityBossOmniDirectionBlueBullet,
          Loaded::EnemyAttackCityBossOmniDirectionYellowBullet,
          Loaded::EnemyAttackCityBossOmniDirectionGreenBullet,
          Loaded::EnemyAttackCityBossOmniDirectionPurpleBullet}},
        {EnemyDefs::Kind::BossWoodCityBoss,
         {Loaded::EnemyAttackWoodCityBossOmniDirectionRedBullet,
          Loaded::EnemyAttackWoodCityBossOmniDirectionBlueBullet,
          Loaded::EnemyAttackWoodCityBossOmniDirectionYellowBullet,
          Loaded::EnemyAttackWoodCityBossOmniDirectionGreenBullet,
          Loaded::EnemyAttackWoodCityBossOmniDirectionPurpleBullet}},
        {EnemyDefs::Kind::BossWaterRareCityBoss,
         {Loaded::EnemyAttackWaterRareCityBossOmniDirectionRedBullet,
          Loaded::EnemyAttackWaterRareCityBossOmniDirectionBlueBullet,
          Loaded::EnemyAttackWaterRareCityBossOmniDirectionYellowBullet,
          Loaded::EnemyAttackWaterRareCityBossOmniDirectionGreenBullet,
          Loaded::EnemyAttackWaterRareCityBossOmniDirectionPurpleBullet}},
    };
    return table;
}

// entityBoss becomes null when there is no boss or when it is not a city boss.
void EnemyAttackProcessCityBossBase::TakeBoss() {
    entityBoss = dynamic_cast<EnemySpineBigBossCityBossBase*>(Context());
}

// Only the row's address is kept, so the row must outlive its use here. Any earlier parameters are
// replaced.
void EnemyAttackProcessCityBossBase::ReadRow(const KorvoMasterData::MasterEnemyAttack& row) {
    masterEnemyAttack = &row;
    genericCommonParam = CreateGenericParam(row);
}

void EnemyAttackProcessCityBossBase::PreCreatePool(
    const KorvoMasterData::MasterEnemyAttack& enemyAttackData) {
    // Read first, so that masterEnemyAttack and genericCommonParam are already set when the pool
    // is created.
    ReadRow(enemyAttackData);
    PreCreateBulletPool(enemyAttackData);
}

// A null row returns false before anything changes, so the caller can stop. The sub-attack flag is
// only raised here: passing false doesn't clear one set earlier. OnInitializeParameter comes last
// because it may rely on what ReadRow stored.
bool EnemyAttackProcessCityBossBase::BeginAttack(const KorvoMasterData::MasterEnemyAttack* row,
                                                 bool asSubAttack) {
    if (!row) return false;
    if (asSubAttack) isSubAttackProcess = true;
    ReadRow(*row);
    OnInitializeParameter(*row);
    return true;
}

void EnemyAttackProcessCityBossBase::Exit() {
    EnemyAttackProcessSpineBossBase::Exit();
    isAlreadyExecuteExit = true;
    std::unordered_map<EnemyAttackPoolableBulletBase*, engine::ObjectRef<EnemyAttackPoolableBulletBase>>
        unfired;
    // GiveBack erases from unfiredBullets_, which would invalidate an iterator walking that same
    // map. After the swap the loop walks a local copy, and the erase finds nothing to remove.
    unfired.swap(unfiredBullets_);
    for (auto& [bullet, ref] : unfired)
        if (EnemyAttackPoolableBulletBase* held = ref.Get()) GiveBack(*held);
    EnemySpineMiddleBossObject* boss = Context();
    // Bullets already fired may still be flying, so a task takes shared ownership of the process
    // until they are done. With none active, no task is started.
    if (boss && AnyActive(takenBullets_))
        KeepUntilBulletsHomeAsync(SharedThis<EnemyAttackProcessCityBossBase>(),
                                  boss->CancelByReleaseOrDestroy())
            .Forget();
}

// Holds the process (and so its jobs) until its bullets are home; ends with the boss.
engine::Task<void> EnemyAttackProcessCityBossBase::KeepUntilBulletsHomeAsync(
    std::shared_ptr<EnemyAttackProcessCityBossBase> self, engine::CancellationToken cancellation) {
    // Capturing self by reference works because the parameter lives in this coroutine's frame for
    // the whole wait.
    co_await engine::WaitUntil([&self] { return !AnyActive(self->takenBullets_); },
                               engine::PlayerLoopTiming::Update, cancellation);
}

// Null parameters mean no moves: MoveToStartLocationAsync and MoveToEndLocationAsync both return
// without moving the boss.
std::unique_ptr<EnemyAttackProcessCityBossBase::GenericCommonParam>
EnemyAttackProcessCityBossBase::CreateGenericParam(const KorvoMasterData::MasterEnemyAttack&) {
    return nullptr;
}

engine::Task<void> EnemyAttackProcessCityBossBase::MoveToStartLocationAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessCityBossBase> self,
    engine::CancellationToken cancellation) {
    const GenericCommonParam* param = self->genericCommonParam.get();
    if (!param) return {};
    return MoveToLocationAsync(boss, param->StartPosition, param->StartMoveSpeed, true, cancellation);
}

// Asks for no walk motion, so whatever motion is already playing continues until the boss arrives,
// when the idle motion replaces it.
engine::Task<void> EnemyAttackProcessCityBossBase::MoveToEndLocationAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessCityBossBase> self,
    engine::CancellationToken cancellation) {
    const GenericCommonParam* param = self->genericCommonParam.get();
    if (!param) return {};
    return MoveToLocationAsync(boss, param->EndPosition, param->MoveSpeed, false, cancellation);
}

// The offset counts from the map's position, or from the world origin when the boss has no map
// host. Both the goal and the facing are fixed at the start; a map that moves later is not
// followed.
engine::Task<void> EnemyAttackProcessCityBossBase::MoveToLocationAsync(
    EnemySpineMiddleBossObject& boss, engine::Vector2 offset, float speed, bool walk,
    engine::CancellationToken cancellation) {
    // At speed 0 each step would be 0 and a boss away from its goal would loop forever. Returning
    // here also leaves its motion and facing untouched.
    if (speed == 0.0f) co_return;
    const engine::Vector3 map = boss.MapHost() ? boss.MapHost()->GetPosition() : engine::Vector3();
    const engine::Vector3 goal = map + engine::Vector3(offset.x, offset.y, 0.0f);
    boss.UpdateFlipByDirection(goal - boss.GetCenterPosition());
    const float perFrame = speed / FramesPerSecond;
    if (walk) boss.SetSpineAnimTrigger(EnemySpineBigBossCityBossBase::WalkMotionName, 1.0f, true, false);
    while (true) {
        const engine::Vector3 here = boss.transform()->position();
        const engine::Vector3 gap = goal - here;
        // The speed is per second and the enemy delta counts frames. At 60 frames per second a
        // speed of 6 is 0.1 units a frame, so a delta of 2 gives a step of 0.2.
        const float step = boss.GetEnemyDT() * perFrame;
        const float distance = gap.magnitude();
        // Moves by the step's share of the gap: a step of 0.2 over a distance of 5 covers 4% of
        // it. Once the rest fits into one step the goal itself is used, which prevents
        // overshooting and a division by zero when the boss is already there.
        boss.MovePosition(distance <= step ? goal : here + gap * (step / distance));
        // Measured from the boss's actual position after the move, not from the position asked
        // for, so the loop ends only when the boss has really come close.
        const engine::Vector3 left = goal - boss.transform()->position();
        if (left.sqrMagnitude() < kArrivalSquaredDistance) break;
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
    boss.SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
}

// The name is taken by value so that it lives in the coroutine's frame, whatever happens to the
// caller's string. The duration is in seconds and the wait in frames: 1.5 seconds at 60 frames per
// second are 90 frames.
engine::Task<void> EnemyAttackProcessCityBossBase::PlayMotionAsync(EnemySpineMiddleBossObject& boss,
                                                                   std::string motionName, float motionSpeed,
                                                                   float timerAdjustFrame,
                                                                   engine::CancellationToken cancellation) {
    const float length = boss.GetSpineAnimationDuration(motionName);
    boss.SetSpineAnimTrigger(motionName, motionSpeed, false, false);
    co_await boss.DelayFrameByEnemyDeltaTime(length * FramesPerSecond, timerAdjustFrame, cancellation);
}

void EnemyAttackProcessCityBossBase::LoopMotion(EnemySpineMiddleBossObject& boss,
                                                const std::string& motionName) const {
    boss.SetSpineAnimTrigger(motionName, 1.0f, true, false);
}

// The third value is turned from seconds into frames, so 0.5 becomes 30 at 60 frames per second.
// The first two are passed on as they are.
EnemyAttackProcessCityBossBase::RingShots EnemyAttackProcessCityBossBase::ReadRingShots(
    const KorvoMasterData::MasterEnemyAttack& row) {
    return {row.Versatile1(), row.Versatile2(), row.VersatileRate3() * FramesPerSecond};
}

// Parts that are not whole integers are dropped without stopping the rest: "1/3//x/5" gives 1, 3
// and 5. An empty text gives an empty list.
std::vector<int> EnemyAttackProcessCityBossBase::SlashIntegers(const std::string& text) {
    std::vector<int> values;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        // When no slash is left, find returns npos and min turns it into the text's end. begin
        // then becomes size + 1, which ends the loop after the last part.
        const std::size_t slash = std::min(text.find('/', begin), text.size());
        int value = 0;
        if (ParseInteger(text.substr(begin, slash - begin), value)) values.push_back(value);
        begin = slash + 1;
    }
    return values;
}

// Keeps the colours in the text's order, repeats included, so "1/1/2" makes colour 1 come twice as
// often. Numbers without an asset for this enemy kind are skipped: "1/7/3" leaves 1 and 3. An
// enemy kind that the table lacks gives an empty list.
std::vector<EnemyAttackProcessCityBossBase::BulletColor> EnemyAttackProcessCityBossBase::ParseBulletColors(
    const std::string& text, const ColorAssetTable& table, EnemyDefs::Kind enemyKind) {
    std::vector<BulletColor> colors;
    const ColorAssets* assets = nullptr;
    for (const ColorAssets& line : table)
        if (line.enemyKind == enemyKind) assets = &line;
    if (!assets) return colors;
    for (int value : SlashIntegers(text))
        if (assets->Of(static_cast<BulletColor>(value)) != Loaded::None)
            colors.push_back(static_cast<BulletColor>(value));
    return colors;
}

// Goes round the list by shot count: with three colours, shot 4 takes index 1. An empty list gives
// Red, which also avoids a modulo by zero. The count must not be negative, because the cast would
// turn it into a huge index.
EnemyAttackProcessCityBossBase::BulletColor EnemyAttackProcessCityBossBase::NextBulletColor(
    const std::vector<BulletColor>& colors, int shotCount) {
    if (colors.empty()) return BulletColor::Red;
    return colors[static_cast<std::size_t>(shotCount) % colors.size()];
}

// Null covers three cases: no manager, no pool under these three keys, or a pool of another type.
// TakeBullets accepts that null and returns an empty list.
EnemyAttackPoolableBulletPool* EnemyAttackProcessCityBossBase::FindPool(
    const KorvoMasterData::MasterEnemyAttack& row, int bulletKind) {
    const EnemyBulletManager* bullets = EnemyBulletManager::Instance();
    if (!bullets) return nullptr;
    return dynamic_cast<EnemyAttackPoolableBulletPool*>(
        bullets->GetBulletPool(row.EnemyKind(), row.AttackKind(), bulletKind));
}

// Uses the same three keys as FindPool. An existing pool is kept whatever its size, so a repeated
// call neither replaces nor enlarges it. The manager owns the new pool from the registration on.
void EnemyAttackProcessCityBossBase::EnsurePool(const KorvoMasterData::MasterEnemyAttack& row, int bulletKind,
                                                Loaded kind, int size) {
    EnemyBulletManager* bullets = EnemyBulletManager::Instance();
    if (!bullets || size < 1 || kind == Loaded::None ||
        bullets->IsExistEnemyBulletPool(row.EnemyKind(), row.AttackKind(), bulletKind))
        return;
    auto pool = std::make_unique<EnemyAttackPoolableBulletPool>();
    pool->Setup(kind, size, size, true);
    bullets->RegisterEnemyBulletPool(row.EnemyKind(), row.AttackKind(), bulletKind, std::move(pool));
}

// May return fewer bullets than asked for, or none, when the pool runs out, so callers must go by
// the list's size. Each bullet goes into takenBullets_, which Exit checks for activity; only those
// with returnAtExit are also handed back by Exit if still unfired.
EnemyAttackProcessCityBossBase::BulletList EnemyAttackProcessCityBossBase::TakeBullets(
    EnemyAttackPoolableBulletPool* pool, int count, bool returnAtExit) {
    BulletList taken;
    if (!pool) return taken;
    for (int i = 0; i < count; ++i) {
        EnemyAttackPoolableBulletBase* bullet = pool->GetPoolableBullet();
        if (!bullet) break;
        taken.push_back(bullet);
        takenBullets_.emplace_back(bullet);
        if (returnAtExit)
            unfiredBullets_.emplace(bullet, engine::ObjectRef<EnemyAttackPoolableBulletBase>(bullet));
    }
    return taken;
}

void EnemyAttackProcessCityBossBase::Fire(EnemyAttackPoolableBulletBase& bullet,
                                          EnemySpineMiddleBossObject& boss, engine::Vector3 at, float angle,
                                          const KorvoMasterData::MasterEnemyAttack& row,
                                          bool lifeTimeAutoUpdate, float initialScaleOverride) {
    // Struck off before the launch, so that Exit doesn't pull a flying bullet back into its pool.
    // For a bullet never listed the erase does nothing.
    unfiredBullets_.erase(&bullet);
    bullet.Setup(at, angle, &boss, EnemyAttackSimpleBulletBaseObject::AttackParam(row), lifeTimeAutoUpdate,
                 initialScaleOverride);
}

// The row's own asset wins; the fallback serves only rows that name none.
Loaded EnemyAttackProcessCityBossBase::BulletAssetOf(const KorvoMasterData::MasterEnemyAttack& row,
                                                     Loaded fallback) {
    return row.AttackAssetId() == Loaded::None ? fallback : row.AttackAssetId();
}

// The table always gets one entry per list, even when the pool runs dry: 3 lists of 4 from a pool
// with 10 bullets left get 4, 4 and 2. The result holds the same bullets in one flat list, in
// table order.
EnemyAttackProcessCityBossBase::BulletList EnemyAttackProcessCityBossBase::TakeBulletTable(
    EnemyAttackPoolableBulletPool* pool, std::size_t lists, int count, std::vector<BulletRefs>& table) {
    table.clear();
    BulletList all;
    for (std::size_t i = 0; i < lists; ++i) {
        BulletList list = TakeBullets(pool, count);
        all.insert(all.end(), list.begin(), list.end());
        table.push_back(RefsOf(list));
    }
    return all;
}

// The point hangs under the boss and so moves and turns with it. The quarter turn points its local
// x axis along the boss's y axis. Its position is not set here, and DestroyFiringPoint removes it.
engine::GameObject* EnemyAttackProcessCityBossBase::CreateFiringPoint(EnemySpineMiddleBossObject& boss,
                                                                      const std::string& name) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform()->SetParent(boss.transform(), false);
    point->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    point->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return point;
}

// Takes the caller's reference and clears it, so a second call, or one after the object has gone,
// does nothing.
void EnemyAttackProcessCityBossBase::DestroyFiringPoint(engine::ObjectRef<engine::GameObject>& point) {
    if (engine::GameObject* object = point.Get()) engine::Destroy(object);
    point = nullptr;
}

EnemyAttackProcessCityBossBase::BulletRefs EnemyAttackProcessCityBossBase::RefsOf(const BulletList& bullets) {
    return BulletRefs(bullets.begin(), bullets.end());
}

// Returns the bullets that still exist, in order. Missing ones leave no gap, so an index into the
// result may not match the same index in the references.
EnemyAttackProcessCityBossBase::BulletList EnemyAttackProcessCityBossBase::Held(const BulletRefs& bullets) {
    BulletList held;
    for (const auto& ref : bullets)
        if (EnemyAttackPoolableBulletBase* bullet = ref.Get()) held.push_back(bullet);
    return held;
}

// The bullet leaves the unfired list first, so Exit won't return it a second time. A bullet
// without a pool is only struck off.
void EnemyAttackProcessCityBossBase::GiveBack(EnemyAttackPoolableBulletBase& bullet) {
    unfiredBullets_.erase(&bullet);
    if (bullet.BulletPool()) bullet.BulletPool()->ReturnBullet(&bullet);
}

// Looks only at each object's active flag: a destroyed bullet counts as inactive, and an empty
// list gives false.
bool EnemyAttackProcessCityBossBase::AnyActive(const BulletRefs& bullets) {
    for (const auto& ref : bullets)
        if (const EnemyAttackPoolableBulletBase* bullet = ref.Get();
            bullet && bullet->gameObject()->activeSelf())
            return true;
    return false;
}

// Without a player manager the count is 0, so callers must be ready for zero before dividing by
// it.
int EnemyAttackProcessCityBossBase::PlayerCount() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? static_cast<int>(players->Players().size()) : 0;
}

float EnemyAttackProcessCityBossBase::StateAdjustTimeOf(const EnemySpineMiddleBossObject& boss) const {
    return boss.StateAdjustTime;
}
