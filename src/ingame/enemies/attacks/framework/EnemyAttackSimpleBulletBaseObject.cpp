/*
 * Carries an enemy bullet from set-up through flight to a wall, a player or the end of its life.
 * The Setup overloads taking an attack row or an AttackParam work out the power and feed the long
 * one, which fills the shared fields and activates the object. From then on one of the two update
 * callbacks advances the timer and the movement, while trigger contacts turn the bullet, damage a
 * player or request its destruction. ResetObject clears most of that state, so a reused bullet
 * needs a new Setup before it flies again.
 */
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace {

constexpr float kTargetFrameRate = 60.0f;

// Turns a layer number into its mask bit, so layer 3 gives 8. The number must lie in 0 to 31 for
// the shift to be defined.
std::uint32_t LayerBit(InGameLayer::Value layer) {
    return std::uint32_t{1} << static_cast<int>(layer);
}

// A player of the registry owns a skill of that erase setting.
bool AnyPlayerErasesWith(int eraseEnemyBulletSetting) {
    // With no player manager the answer is false, so the bullet is set up as if nobody could erase
    // it.
    const PlayerManager* players = PlayerManager::Instance();
    if (!players) return false;
    for (const auto& [id, ref] : players->Players()) {
        const Player* player = ref.Get();
        if (player && player->playerSkills &&
            player->playerSkills->HasEraseEnemyBulletSkill(eraseEnemyBulletSetting))
            return true;
    }
    return false;
}

}  // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the parameter and each bullet
// set up from it.
EnemyAttackSimpleBulletBaseObject::AttackParam::AttackParam(const KorvoMasterData::MasterEnemyAttack& master)
    : master_(&master), parser_(master.VersatileParser()), attackAssetId_(master.AttackAssetId()) {}

EnemyAttackSimpleBulletBaseObject::EnemyAttackSimpleBulletBaseObject() = default;
EnemyAttackSimpleBulletBaseObject::~EnemyAttackSimpleBulletBaseObject() = default;

Player* EnemyAttackSimpleBulletBaseObject::specifiedTargetPlayer() const {
    return specifiedTarget_.Get();
}

void EnemyAttackSimpleBulletBaseObject::SetSpecifiedTargetPlayer(Player* player) {
    specifiedTarget_ = player;
}

void EnemyAttackSimpleBulletBaseObject::Awake() {
    EnemyAttackObject::Awake();
    rig_ = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void EnemyAttackSimpleBulletBaseObject::Start() {
    EnemyAttackObject::Start();
    timer = 0.0f;
}

// OnFinalize runs first, while the base class has not yet done its own teardown.
void EnemyAttackSimpleBulletBaseObject::OnDestroy() {
    OnFinalize();
    EnemyAttackObject::OnDestroy();
}

// FixedUpdate and Update test the same setting in opposite ways, so a bullet advances in one of
// them and its timer is not counted twice.
void EnemyAttackSimpleBulletBaseObject::FixedUpdate() {
    if (GetUpdation().IsFixed()) CommonUpdate();
}

void EnemyAttackSimpleBulletBaseObject::Update() {
    if (!GetUpdation().IsFixed()) CommonUpdate();
}

// The flag lets repeated calls request destruction once per use; the next Setup clears it.
void EnemyAttackSimpleBulletBaseObject::EraseBullet() {
    if (alreadyEraseEnemyBullet) return;
    OnRequestDestroyObject();
    alreadyEraseEnemyBullet = true;
}

void EnemyAttackSimpleBulletBaseObject::Setup(float shotAngle, EnemyObject* owner,
                                              const KorvoMasterData::MasterEnemyAttack& master, bool autoLife,
                                              PositionCallback onDestroy, PositionCallback onHitWall) {
    SetMaster(&master);
    SetOwner(owner);
    // The cast drops the fraction: attack power 15 at rate 1.5 gives 22.5, hence 22. Without an
    // owner the power is 0.
    const int power =
        owner ? static_cast<int>(static_cast<float>(owner->AttackPower()) * master.AttackRate()) : 0;
    Setup(shotAngle, power, master.NpcDamageAdjustRate(), master.AutoPlayingNpcDamageAdjustRate(),
          master.Speed(), master.LifeFrame(), master.ElementType(), master.BulletWallAction(),
          master.CanPenetrate(), master.InGameBuffId(), master.Scale(), master.EraseEnemyBulletSetting(),
          master.DisappearInBarrier(), CalcOverridePlayerMutekiFrame(master.HitRepeatSec()), autoLife,
          std::move(onDestroy), std::move(onHitWall));
}

void EnemyAttackSimpleBulletBaseObject::Setup(float shotAngle, EnemyObject* context, const AttackParam& param,
                                              bool autoLife, PositionCallback onDestroy,
                                              PositionCallback onHitWall) {
    // Thrown before any field is touched, so a failed call leaves the bullet's earlier state as it
    // was.
    if (!param.Master()) throw std::invalid_argument("Setup from an attack parameter without its row");
    SetMaster(param.Master());
    SetOwner(context);
    const int power =
        context ? static_cast<int>(static_cast<float>(context->AttackPower()) * param.AttackRate()) : 0;
    Setup(shotAngle, power, param.NpcDamageAdjustRate(), param.AutoPlayingNpcDamageAdjustRate(),
          param.speed(), param.lifeFrame(), param.ElementType(), param.WallAction(), param.CanPenetrate(),
          param.InGameBuffId(), param.scale(), param.EraseEnemyBulletSetting(), param.DisappearInBarrier(),
          CalcOverridePlayerMutekiFrame(param.HitRepeatSec()), autoLife, std::move(onDestroy),
          std::move(onHitWall));
}

// Both shorter overloads end here. It overwrites every per-shot value it is given, so nothing from
// an earlier use shows through in those fields.
void EnemyAttackSimpleBulletBaseObject::Setup(float shotAngle, int power, float npcRate,
                                              float autoPlayingNpcRate, float speed, float life,
                                              ElementDefs::Type element, WallAction wall, bool penetrationFlg,
                                              InGameBuffDefs::Kind buff, float sizeRate, int eraseSetting,
                                              bool barrier, std::optional<float> mutekiFrame, bool autoLife,
                                              PositionCallback onDestroy, PositionCallback onHitWall) {
    BeginUse();
    angle = shotAngle;
    attackPower = power;
    npcDamageAdjustRate = npcRate;
    autoPlayingNpcDamageAdjustRate = autoPlayingNpcRate;
    moveSpeed = speed;
    lifeTime = life;
    elementType = element;
    wallAction = wall;
    penetration = penetrationFlg;
    inGameBuffId = buff;
    scale = sizeRate;
    eraseEnemyBulletSetting = eraseSetting;
    isPossibleDisappearInBarrier = barrier;
    overridePlayerMutekiFrame = mutekiFrame;
    lifeTimeAutoUpdate = autoLife;
    onDestroyCallback = std::move(onDestroy);
    onHitWallCallback = std::move(onHitWall);
    alreadyEraseEnemyBullet = false;
    timer = 0.0f;
    useStayingHit = true;
    // The pool lends at unit scale: the size factor is laid on at every set-up.
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Has to follow the assignments above, because it reads the barrier flag and the erase setting
    // of this shot.
    SetUpCollsionLayer();
    EnemyManager* enemies = EnemyManager::Instance();
    // One id is drawn per set-up and passed with every hit of this shot, so repeated contacts
    // carry the same id. It is 0 when there is no enemy manager.
    enemyAttackId = enemies ? enemies->GetNewEnemyAttackId() : 0;
    // Activation comes last, once the values, scale and collision mask are in place.
    gameObject()->SetActive(true);
}

// Converts seconds to frames at 60 per second: 0.5 becomes 30. Zero means no override and gives an
// empty optional, not an override of 0 frames.
std::optional<float> EnemyAttackSimpleBulletBaseObject::CalcOverridePlayerMutekiFrame(float hitRepeatSec) {
    if (hitRepeatSec == 0.0f) return std::nullopt;
    return hitRepeatSec * kTargetFrameRate;
}

const KorvoMasterData::MasterEnemyAttack* EnemyAttackSimpleBulletBaseObject::GetSubAttackMaster(
    const KorvoMasterData::MasterEnemyAttack& mainMaster, int index) {
    return mainMaster.GetSubAttackMaster(index);
}

// For optional sub-attacks: a missing one gives an empty result, where GetSubAttackParam throws.
std::optional<EnemyAttackSimpleBulletBaseObject::AttackParam>
EnemyAttackSimpleBulletBaseObject::GetSubAttackParamOrNull(
    const KorvoMasterData::MasterEnemyAttack& mainMaster, int index) {
    const KorvoMasterData::MasterEnemyAttack* sub = mainMaster.GetSubAttackMaster(index);
    if (!sub) return std::nullopt;
    return AttackParam(*sub);
}

// For sub-attacks the caller cannot do without: a missing one throws, naming the attack id and the
// index.
EnemyAttackSimpleBulletBaseObject::AttackParam EnemyAttackSimpleBulletBaseObject::GetSubAttackParam(
    const KorvoMasterData::MasterEnemyAttack& mainMaster, int index) {
    const KorvoMasterData::MasterEnemyAttack* sub = mainMaster.GetSubAttackMaster(index);
    if (!sub)
        throw std::out_of_range("enemy attack " + std::to_string(mainMaster.id) + " has no sub-attack " +
                                std::to_string(index));
    return AttackParam(*sub);
}

// Restarts the count as well: 50 frames into a life of 60, a call with 30 grants 30 more. A
// negative value is ignored and leaves both fields alone.
void EnemyAttackSimpleBulletBaseObject::SetLifeFrame(float lifeFrame) {
    if (lifeFrame < 0.0f) return;
    lifeTime = lifeFrame;
    timer = 0.0f;
}

void EnemyAttackSimpleBulletBaseObject::CommonUpdate() {
    // A pause stops the timer too, so paused time does not use up the bullet's life.
    if (IsReleased() || IsPause()) return;
    const float dt = GetEnemyDT();
    timer += dt;
    // The limit itself still moves: with life 3 and steps of 1, the bullet moves at 1, 2 and 3 and
    // expires at 4. With lifeTimeAutoUpdate off it then stops moving but is not destroyed here.
    if (timer > lifeTime) {
        if (lifeTimeAutoUpdate) OnRequestDestroyObject();
        return;
    }
    MoveProgress(dt);
}

void EnemyAttackSimpleBulletBaseObject::Reset() {
    ResetObject();
}

void EnemyAttackSimpleBulletBaseObject::ResetObject() {
    timer = 0.0f;
    attackPower = 0;
    angle = 0.0f;
    moveSpeed = 0.0f;
    lifeTime = 0.0f;
    inGameBuffId = InGameBuffDefs::Kind::None;
    elementType = ElementDefs::Type::None;
    wallAction = WallAction::None;
    penetration = false;
    // Stay contacts are ignored from here until the next Setup turns them on again.
    useStayingHit = false;
    alreadyEraseEnemyBullet = false;
    overridePlayerMutekiFrame.reset();
    scale = 1.0f;
}

void EnemyAttackSimpleBulletBaseObject::OnTriggerEnter2D(engine::Collider2D& other) {
    OnTriggerCommon2D(other);
}

void EnemyAttackSimpleBulletBaseObject::OnTriggerStay2D(engine::Collider2D& other) {
    // Stay contacts take the same path as the first one, so a penetrating bullet can call Damage
    // again while it overlaps a player.
    if (useStayingHit) OnTriggerCommon2D(other);
}

void EnemyAttackSimpleBulletBaseObject::OnTriggerCommon2D(engine::Collider2D& other) {
    // Contacts can still arrive after the bullet was released; they must not hit or bounce.
    if (IsReleased()) return;
    engine::GameObject* object = other.gameObject();
    // With WallAction::None walls are passed through and the wall callback stays silent.
    if (wallAction != WallAction::None && object->CompareTag("Wall")) {
        // Called before the bullet is destroyed or turned, so it receives the position at contact.
        if (onHitWallCallback) onHitWallCallback(Position());
        if (wallAction == WallAction::Destroy) {
            OnDetroyByHit();
            OnRequestDestroyObject();
        } else {
            BoundBullet(other);
        }
        return;
    }
    if (object->CompareTag(PlayerDamageCollisionObject::Tag)) HitPlayer(other);
}

void EnemyAttackSimpleBulletBaseObject::HitPlayer(engine::Collider2D& other) {
    const auto* collision = other.gameObject()->GetComponent<PlayerDamageCollisionObject>();
    Player* player = collision ? collision->GetPlayer() : nullptr;
    if (!player) return;
    // When a target is set, other players are passed through without damage and without using up
    // the bullet.
    if (const Player* target = specifiedTargetPlayer(); target && target->PlayerId != player->PlayerId)
        return;
    const bool accepted = player->Damage(
        Owner(), attackPower, npcDamageAdjustRate, autoPlayingNpcDamageAdjustRate, DamageDefs::Player::Shot,
        elementType, enemyAttackId, inGameBuffId, overridePlayerMutekiFrame, Position(), false);
    if (accepted) OnPlayerHit(*player);
    // Does not depend on accepted: a non-penetrating bullet is used up even when Damage refuses
    // the hit.
    if (!penetration) OnRequestDestroyObject();
}

void EnemyAttackSimpleBulletBaseObject::BoundBullet(engine::Collider2D& other) {
    if (!MyTransform()) return;
    const engine::Vector3 position = Position();
    const engine::Vector2 closest = other.ClosestPoint(engine::Vector2(position));
    // Points from the bullet to the nearest point of the wall. If the two coincide the vector is
    // zero, the dot product below is 0 and the bullet keeps its course.
    const engine::Vector3 toWall(closest.x - position.x, closest.y - position.y, 0.0f);
    // Only while it flies toward the wall: the staying contact would flip it back each step.
    if (engine::Vector3::Dot(MathMisc::AngleToDirection(angle), toWall) <= 0.0f) return;
    float a = MathMisc::CalcAngle(toWall);
    // Wraps the angle into 0 to 360 so the ranges below also cover negative input: -90 becomes
    // 270, which counts as vertical.
    a = a - std::floor(a / 360.0f) * 360.0f;
    // Each quarter excludes its lower edge and includes its upper one, so 45 is horizontal and 135
    // vertical.
    const bool vertical = (a > 45.0f && a <= 135.0f) || (a > 225.0f && a <= 315.0f);
    CalcAngleWallBound(vertical);
}

// Mirrors one component of the direction and leaves the speed alone: (0.6, 0.8) becomes (0.6,
// -0.8) when vertical and (-0.6, 0.8) otherwise.
void EnemyAttackSimpleBulletBaseObject::CalcAngleWallBound(bool isVertical) {
    const engine::Vector3 d = MathMisc::AngleToDirection(angle);
    angle = isVertical ? MathMisc::CalcAngle(engine::Vector3(d.x, -d.y, 0.0f))
                       : MathMisc::CalcAngle(engine::Vector3(-d.x, d.y, 0.0f));
}

void EnemyAttackSimpleBulletBaseObject::SetUpCollsionLayer() {
    // Objects on another layer keep the collider mask they already have.
    if (gameObject()->layer() != EnemyBulletLayer) return;
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!collider) return;
    std::uint32_t include = 0;
    if (isPossibleDisappearInBarrier) include |= LayerBit(InGameLayer::Value::PlayerBarrier);
    // Player skills are looked at only during set-up, so a skill gained later affects bullets set
    // up after it, not those in flight.
    if (eraseEnemyBulletSetting >= 1 && AnyPlayerErasesWith(eraseEnemyBulletSetting))
        include |= LayerBit(InGameLayer::Value::PlayerBullet) |
                   LayerBit(InGameLayer::Value::PlayerBulletWallThrough) |
                   LayerBit(InGameLayer::Value::PlayerFriendlyFireBullet);
    // Written even when it is 0, which clears the mask left by an earlier use.
    collider->SetIncludeLayers(include);
}
