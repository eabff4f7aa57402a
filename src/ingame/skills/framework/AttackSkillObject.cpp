/*
 * Runs the life of a player's attack object, from lending through play to its return. SetupSkill
 * stores the skill's values, builds the cancellation sources and hides the object; ActivateAsync
 * shows it after a fixed update and calls Play, which ties it to its owner. Timers, the owner's
 * death or deactivation and the clearing of an area or quest all lead to Disappear, which hands
 * the object to the pool or destroys it. Release stops the waits of that use, and Reset restores
 * the child transforms recorded in Awake and drops the callbacks.
 */
#include "ingame/skills/framework/AttackSkillObject.h"

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/ISkillAttackCollisionVisualizable.h"
#include "masterdata/tables/SkillTables.h"

namespace {

bool IsClearingState(QuestStateEventId state) {
    return state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear;
}

}  // namespace

AttackSkillObject::AttackSkillObject() = default;

bool AttackSkillObject::IsBattleClearing() {
    const GameManager* game = GameManager::Instance();
    return game && IsClearingState(game->battleContext.currentStateEventId.Value());
}
AttackSkillObject::~AttackSkillObject() = default;

void AttackSkillObject::Awake() {
    ActionObject::Awake();
    if (const ManagerHolder* holder = GetManagerHolder()) {
        if (GameManager* game = holder->GameManager()) {
            questStateSubscription_ =
                game->battleContext.currentStateEventId.Subscribe([this](QuestStateEventId state) {
                    // Also an object lent but hidden until its first fixed step: it would play on.
                    if (IsClearingState(state) && !IsReleased()) Disappear();
                });
        }
    }
    // The child transforms are recorded here, before any use can move, scale or hide them, because
    // Reset treats these values as the defaults.
    RecordDefaultTransforms();
    RecordPresentationDefaults();
    InitParticleBalancing();
    // A visualizer that is set from the start lets SetupSkill and the disappearance call it
    // without a null check.
    attackCollisionVisualizer = std::make_unique<PlayerAttackCollisionVisualizerNull>();
}

void AttackSkillObject::OnDestroy() {
    // The subscription's callback captures this object and lasts across uses, so it has to be
    // disposed of before the object goes.
    questStateSubscription_.Dispose();
    Release();
    ActionObject::OnDestroy();
}

// Walks the whole hierarchy below the object with an explicit stack instead of recursion. The
// object's own transform is not recorded, so Reset leaves it alone, and children added later are
// not covered either. The order of the entries does not matter, since the values are local to each
// parent.
void AttackSkillObject::RecordDefaultTransforms() {
    std::vector<engine::Transform*> pending;
    for (int i = 0; i < transform()->childCount(); ++i)
        pending.push_back(transform()->GetChild(i));
    while (!pending.empty()) {
        engine::Transform* child = pending.back();
        pending.pop_back();
        defaultTransformTable.push_back({child,
                                         {child->localPosition(), child->localRotation(), child->localScale(),
                                          child->gameObject()->activeSelf()}});
        for (int i = 0; i < child->childCount(); ++i)
            pending.push_back(child->GetChild(i));
    }
}

::Player* AttackSkillObject::PlayerOf(int playerId) {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? players->GetPlayerById(playerId) : nullptr;
}

SkillDefs::Kind AttackSkillObject::SkillKind() const {
    return levelParams ? levelParams->SkillKind() : SkillDefs::Kind::None;
}

void AttackSkillObject::SetupSkill(int playerId, float attackPower, float shieldDamageRate,
                                   const ::Skill::LevelParams* params, bool selfDisappearByPlayerDie) {
    // Checked before anything is stored, so a failed set-up leaves the previous state untouched.
    if (!params)
        throw std::invalid_argument("SetupSkill of " + NameOf(LoadedObjects()) +
                                    " without level parameters: hand the skill's parameters to its set-up");
    PlayerId = playerId;
    playerAttackPower = attackPower;
    playerShieldDamageRate = shieldDamageRate;
    damageHitAngle = 0.0f;
    SkillManager* skills = SkillManager::Instance();
    attackInstanceUid = skills ? skills->GetAttackInstanceUID(playerId) : 0;
    // Has to follow the attack power and shield rate assigned above, because damage and shield
    // damage are computed from them right away.
    UpdateSkillParameters(*params);
    damageAngleType = params->DamageAngleType();
    canSelfDisappearByPlayerDie = selfDisappearByPlayerDie;
    totalHitCount = 0;

    // The second slot is filled only if the owner exists, and the span passes on just the filled
    // part.
    std::array<engine::CancellationToken, 2> links = {gameObject()->GetCancellationTokenOnDestroy()};
    std::size_t linked = 1;
    if (::Player* owner = Player()) links[linked++] = owner->gameObject()->GetCancellationTokenOnDestroy();
    cancellationTokenSourceWithPlayer =
        engine::CancellationTokenSource::CreateLinkedTokenSource(std::span(links.data(), linked));
    // This source hangs below the one above: releasing the object or destroying its owner cancels
    // both, while the owner's death cancels only this one. Work that should outlast the owner's
    // death therefore belongs on the first token.
    cancellationTokenSourceWithPlayerDie =
        engine::CancellationTokenSource::CreateLinkedTokenSource({cancellationTokenSourceWithPlayer.Token()});
    attackCollisionVisualizer->VisiblePlayerAttackCollision(playerId);
    ParticleBalancing();
    ModifiSortingOrder();
    // The object stays hidden until a fixed update, so callers can still fill in fields that Play
    // reads after this method returns. If the token is cancelled before then, Play does not run.
    MyGameObject()->SetActive(false);
    ActivateAsync(cancellationTokenSourceWithPlayer.Token()).Forget();
}

engine::Task<void> AttackSkillObject::ActivateAsync(engine::CancellationToken cancel) {
    co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    MyGameObject()->SetActive(true);
    Play();
}

// May be called again during a use to switch parameters. Each call draws a new attack uid, so
// targets that recorded the old one treat what follows as a different attack. Only the address of
// the parameters is kept, so they must outlive the use.
void AttackSkillObject::UpdateSkillParameters(const ::Skill::LevelParams& params) {
    levelParams = &params;
    OverrideDamage(playerAttackPower, params.EffectiveRate(), fixedDamageValue);
    // The cast drops the fraction: a rate of 0.5 and a shield damage of 5 give 2.
    shieldDamage = static_cast<int>(playerShieldDamageRate * static_cast<float>(params.ShieldDamage()));
    scale = params.ScaleRate();
    element = params.ElementType();
    lifeTime = params.LifeTime();
    burstGaugeValue = params.BurstGaugeValue();
    repeatHitFrame = params.RepeatHitFrame();
    inGameBuffId = params.InGameBuffId();
    eraseEnemyBulletSetting = params.EraseEnemyBulletSetting();
    if (SkillManager* skills = SkillManager::Instance()) attackUid = skills->GetAttackUid();
    SetPenetrationCount(params.PenetrationCount());
}

// A rate of zero or less means no damage at all, and the fixed part is dropped too. Otherwise the
// scaled part is rounded up and is at least 1: power 10 at rate 1.25 gives 13, and a fixed value
// of 5 makes it 18.
void AttackSkillObject::OverrideDamage(float attackPower, float damageRate, int fixedDamage) {
    if (damageRate <= 0.0f) {
        damage = 0;
        return;
    }
    damage = fixedDamage + std::max(1, static_cast<int>(std::ceil(attackPower * damageRate)));
}

// Negative values are ignored. Before the set-up the value is only stored, and
// UpdateSkillParameters includes it later.
void AttackSkillObject::SetFixedDamageValue(int value) {
    if (value < 0) return;
    fixedDamageValue = value;
    if (levelParams) OverrideDamage(playerAttackPower, levelParams->EffectiveRate(), fixedDamageValue);
}

void AttackSkillObject::Play() {
    if (canSelfDisappearByPlayerDie)
        DisappearByPlayerDieAsync(cancellationTokenSourceWithPlayer.Token()).Forget();
    const bool tapItem = levelParams && levelParams->Master().Category() ==
                                            KorvoMasterData::MasterSkillEffect::SkillCategory::TapItem;
    // Tap items and healable objects play on without an active owner, so they get no listener. The
    // watch for the owner's death above still applies to them if it was asked for.
    if (tapItem || IsHealable()) return;
    ::Player* owner = Player();
    // This can end the object inside Play, so an override that calls the base first should check
    // IsReleased before going on.
    if (!owner || !owner->gameObject()->activeSelf()) {
        Disappear();
        return;
    }
    // An object that reads its parameters again plays again: one listener a use.
    RemoveOwnerListener();
    ownerListened_ = owner;
    ownerListenerId_ = owner->OnWillSetActive.Add([this](bool active) { DisappearBySetActive(active); });
}

void AttackSkillObject::DisappearBySetActive(bool active) {
    if (!active) Disappear();
}

engine::Task<void> AttackSkillObject::DisappearByFrameTime(float lifeFrame,
                                                           engine::CancellationToken cancel) {
    // A cancelled wait does not reach Disappear, so the timer of a released object cannot end a
    // later use of it.
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    Disappear();
}

engine::Task<void> AttackSkillObject::DisappearByPlayerDieAsync(engine::CancellationToken cancel) {
    co_await engine::WaitUntil(
        [this] {
            // The owner is looked up at each check, and a missing owner does not count as dead, so
            // the wait then goes on until the token is cancelled.
            const ::Player* owner = Player();
            return owner && owner->IsDead();
        },
        engine::PlayerLoopTiming::Update, cancel);
    // Work bound to the owner's death is stopped before the object itself goes.
    cancellationTokenSourceWithPlayerDie.Cancel();
    Disappear();
}

void AttackSkillObject::Disappear() {
    DisappearWithDeclarRemoveChildren({});
}

void AttackSkillObject::DisappearWithDeclarRemoveChildren(const std::vector<engine::Transform*>&) {
    // The callback comes first, while the object still has the state of this use; it runs even if
    // the game object is already destroyed.
    if (onDisappeared) onDisappeared(*this);
    if (!gameObject() || gameObject()->IsDestroyed()) return;
    attackCollisionVisualizer->RemoveVisualizer();
    // With a manager the object goes back to its pool under its loaded name. Without one it is
    // released and destroyed here, and the isReleased check keeps a second call from repeating
    // that.
    if (IngameManagerBase* manager = IngameManagerBase::Instance()) {
        manager->ReleaseAttackSkillToPool(LoadedObjects(), this);
    } else if (!isReleased) {
        Release();
        engine::Destroy(gameObject());
    }
}

// Uses the remembered player rather than a new lookup, because the listener id is valid only for
// the player it was added to. Clearing both fields makes a repeated call harmless.
void AttackSkillObject::RemoveOwnerListener() {
    if (::Player* owner = ownerListened_.Get()) owner->OnWillSetActive.Remove(ownerListenerId_);
    ownerListened_ = nullptr;
    ownerListenerId_ = 0;
}

void AttackSkillObject::Release() {
    RemoveOwnerListener();
    cancellationTokenSourceWithPlayerDie.Cancel();
    cancellationTokenSourceWithPlayer.Cancel();
    isReleased = true;
}

void AttackSkillObject::Reset() {
    for (const DefaultTransformEntry& entry : defaultTransformTable) {
        engine::Transform* part = entry.transform.Get();
        // A child may have been destroyed since it was recorded; its entry is skipped.
        if (!part) continue;
        part->SetLocalPosition(entry.value.localPossition);
        part->SetLocalRotation(entry.value.localRotation);
        part->SetLocalScale(entry.value.localScale);
        part->gameObject()->SetActive(entry.value.isActive);
    }
    // Callbacks belong to one use, so they are dropped here and the next user has to set its own.
    onDisappeared = nullptr;
    onDamage = nullptr;
    onHitBreakableObject = nullptr;
    onHitWall = nullptr;
    baseAlpha = 0.0f;
    damageCauserPosition.reset();
    canDestroyByWall = useStayingHit = false;
    landedDamageRate.reset();
    knockbackLimitationCount = 0;
}

float AttackSkillObject::CalcDamageHitAngle(const EnemyObject& obj) const {
    switch (damageAngleType) {
        case DamageAngleType::UseVariables:
            return damageHitAngle;
        case DamageAngleType::CalcFromPlayer:
            if (const ::Player* owner = Player())
                return MathMisc::CalcAngle(owner->GetCenterPosition(), obj.GetCenterPosition());
            // If the owner cannot be found, the angle is measured from the object's own position
            // instead.
            [[fallthrough]];
        case DamageAngleType::CalcFromPosition:
        default:
            return MathMisc::CalcAngle(transform()->position(), obj.GetCenterPosition());
    }
}

// A position set for the current use takes precedence; Reset clears it, and the object's own
// position counts again.
engine::Vector3 AttackSkillObject::GetDamageCauserPosition() const {
    return damageCauserPosition ? *damageCauserPosition : transform()->position();
}
