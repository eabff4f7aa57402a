/*
 * Sets up, places and steps an attack object that can hit players as well as enemies, and sorts
 * its contacts by tag. Setup fills the state of one use, and the inherited SetupSkill puts Play
 * off to a later fixed update, which leaves derived classes time to choose whom the object hits.
 * Play then fixes whether per-player histories are kept, and FixedUpdate counts them down.
 * Contacts from both trigger handlers meet in one static method, which checks the target, calls
 * the virtual hook, then the callback, and finally uses up penetration.
 */
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "masterdata/tables/SkillTables.h"

namespace {

int NewEnemyAttackId() {
    // Without an enemy manager the id is 0, so it no longer tells one attack from another.
    EnemyManager* enemies = EnemyManager::Instance();
    return enemies ? enemies->GetNewEnemyAttackId() : 0;
}

// Player ids start at 1 while the history array starts at 0, so this check has to come before any
// access at id - 1.
bool IsPlayerSlot(int playerId) {
    return playerId >= 1 && playerId <= AttackSkillFriendlyFireBulletBase::PlayerSlots;
}

}  // namespace

AttackSkillFriendlyFireBulletBase::AttackSkillFriendlyFireBulletBase() = default;
AttackSkillFriendlyFireBulletBase::~AttackSkillFriendlyFireBulletBase() = default;

::Player* AttackSkillFriendlyFireBulletBase::OwnerPlayer() const {
    return ownerPlayer.Get();
}

void AttackSkillFriendlyFireBulletBase::Setup(int owner, float attackPower, float shieldDamageRate,
                                              engine::Vector3 position, float angle,
                                              const ::Skill::LevelParams* params, bool destroyByWall,
                                              bool stayingHit, bool breakable, bool isTapSkill) {
    ownerPlayerId = owner;
    initialPosition = position;
    initialAngle = angle;
    canObjectBreakable = breakable;
    // A value of 0 leaves the override empty, and AddPlayerHitHistroy then falls back to
    // PlayerDefaultMutekiFrame.
    if (params && params->RepeatHitFrame() != 0)
        overridePlayerMutekiFrame = static_cast<float>(params->RepeatHitFrame());
    ownerPlayer = PlayerOf(owner);
    enemyAttackId = NewEnemyAttackId();
    // SetupSkill throws on null parameters, so the lines below may dereference them without a
    // check. It also sets levelParams, which the sound helper needs. Although it schedules the
    // activation, Play waits for a fixed update, so the fields assigned after this call are in
    // place by then.
    SetupSkill(owner, attackPower, shieldDamageRate, params, false);
    SetOnTriggerSetting(destroyByWall, stayingHit);
    baseAlpha = isTapSkill ? 1.0f : CalcAlphaOnDistanceFromPlayer(owner, params->SkillKind());
    MovePerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(params->SpeedRate());
    // Without a manager holder no helper is made and SoundAccessHelper returns null, so callers
    // have to check it.
    if (const ManagerHolder* holder = GetManagerHolder())
        soundAccessHelper_.emplace(OwnerPlayer(), *holder, *levelParams, isTapSkill);
}

void AttackSkillFriendlyFireBulletBase::Reset() {
    AttackSkillObject::Reset();
    ownerPlayerId = 0;
    ownerPlayer = nullptr;
    initialPosition = engine::Vector3::zero;
    initialAngle = 0.0f;
    enemyAttackId = 0;
    canObjectBreakable = true;
    overridePlayerMutekiFrame.reset();
    isNoLimitPenetrationPlayer = false;
    playerPenetrationCount = 0;
    canSelfDestroy = true;
    // Hitting players takes both this flag and a player penetration setting; neither is enough
    // alone. Both must be set before Play, which decides from them whether histories are kept.
    canHitPlayer = false;
    canHitEnemy = true;
    MovePerFrame = 0.0f;
    onHitPlayer = nullptr;
    onHitEnemy = nullptr;
    onHitBreakableObjecct = nullptr;
    hasPlayerHitHistories = false;
    soundAccessHelper_.reset();
}

void AttackSkillFriendlyFireBulletBase::Play() {
    AttackSkillObject::Play();
    // The base Play may already have ended the object, for instance when its owner is missing or
    // inactive. Going on would place and time an object that has been given up.
    if (IsReleased()) return;
    transform()->SetPosition(initialPosition);
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, initialAngle));
    transform()->SetLocalScale(transform()->localScale() * (levelParams ? levelParams->ScaleRate() : 1.0f));
    SetAlphaRederers();
    // The token ends the wait when the object is released, so a timer from one use cannot end the
    // next.
    if (canSelfDestroy) DisappearByFrameTime(lifeTime, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    hasPlayerHitHistories = canHitPlayer && !isNoLimitPenetrationPlayer;
    // The histories are cleared at each Play because the object may be reused, and entries from an
    // earlier use could otherwise block hits in this one.
    if (hasPlayerHitHistories)
        for (PlayerDamageHistory& history : playerHitHistoryList)
            history.Initialize();
}

void AttackSkillFriendlyFireBulletBase::FixedUpdate() {
    if (IsReleased() || IsPause()) return;
    const float dt = GetActionDT();
    if (hasPlayerHitHistories)
        for (PlayerDamageHistory& history : playerHitHistoryList)
            history.HistoryProgress(dt);
    OnUpdate(dt);
    // OnUpdate may end the object, so the release state is checked again before it is moved.
    if (!IsReleased()) MoveProgress(dt);
}

float AttackSkillFriendlyFireBulletBase::MoveSpeed() const {
    return levelParams ? levelParams->SpeedRate() : 0.0f;
}

bool AttackSkillFriendlyFireBulletBase::CanSelfHit() const {
    return levelParams && levelParams->Master().CanSelfHit();
}

// With histories in use, an id outside 1 to 4 is refused, which also keeps the array access in
// range. Without them this check turns nobody away.
bool AttackSkillFriendlyFireBulletBase::IsPossibleHitPlayer(const ::Player& hitPlayer) const {
    if (!hasPlayerHitHistories) return true;
    if (!IsPlayerSlot(hitPlayer.PlayerId)) return false;
    return PlayerHitHistory(hitPlayer.PlayerId).IsPossibleDamage(attackUid);
}

void AttackSkillFriendlyFireBulletBase::AddPlayerHitHistroy(const ::Player& hitPlayer) {
    if (!hasPlayerHitHistories || !IsPlayerSlot(hitPlayer.PlayerId)) return;
    // The frame count is stored in one byte, so it is capped before the cast: an override of 300
    // becomes 255, and no override gives 32.
    const float frames =
        std::min(overridePlayerMutekiFrame.value_or(static_cast<float>(PlayerDefaultMutekiFrame)), 255.0f);
    playerHitHistoryList[static_cast<std::size_t>(hitPlayer.PlayerId - 1)].AddHistory(
        attackUid, static_cast<std::uint8_t>(frames));
}

// All hits of one use carry the same enemyAttackId, whereas AddPlayerInGameBuff draws a new id for
// each call. The contact handling does not call this method itself: it applies only the buff and
// leaves damage and healing to OnHitPlayer or the callback.
bool AttackSkillFriendlyFireBulletBase::DamageToPlayer(::Player* targetPlayer, int amount) {
    if (!targetPlayer) return false;
    return targetPlayer->Damage(OwnerPlayer(), amount, 0.0f, 0.0f, DamageDefs::Player::Shot,
                                ElementDefs::Type::None, enemyAttackId,
                                levelParams ? levelParams->InGameBuffId() : InGameBuffDefs::Kind{},
                                overridePlayerMutekiFrame, transform()->position(), false);
}

void AttackSkillFriendlyFireBulletBase::HealLocalPlayer(::Player* targetPlayer, int healHp) {
    if (!targetPlayer || !targetPlayer->IsLocalPlayer()) return;
    targetPlayer->HealHp(healHp, PlayerId);
}

void AttackSkillFriendlyFireBulletBase::AddPlayerInGameBuff(::Player& hitPlayer,
                                                            InGameBuffDefs::Kind playerInGameBuffId) {
    if (playerInGameBuffId == InGameBuffDefs::Kind{}) return;
    hitPlayer.Damage(OwnerPlayer(), 0, 0.0f, 0.0f, DamageDefs::Player::Direct, ElementDefs::Type::None,
                     NewEnemyAttackId(), playerInGameBuffId, PlayerInGameBuffHitRepeatFrame,
                     transform()->position(), false);
}

void AttackSkillFriendlyFireBulletBase::OnHitEnemy(EnemyObject& hitEnemyObject) {
    ++totalHitCount;
    DamageToEnemy(*this, hitEnemyObject, RequiresKnockback());
}

void AttackSkillFriendlyFireBulletBase::OnTriggerEnter2D(engine::Collider2D& other) {
    OnTriggerFriendlyFire(other, *this);
}

void AttackSkillFriendlyFireBulletBase::OnTriggerStay2D(engine::Collider2D& other) {
    if (useStayingHit) OnTriggerFriendlyFire(other, *this);
}

void AttackSkillFriendlyFireBulletBase::OnTriggerFriendlyFire(engine::Collider2D& collider,
                                                              AttackSkillFriendlyFireBulletBase& self) {
    if (self.IsReleased() || self.IsPause()) return;
    engine::GameObject& other = *collider.gameObject();
    // A wall that does not end the object falls through, but matches none of the tags tested
    // below.
    if (other.CompareTag("Wall")) {
        self.OnHitWall();
        if (self.onHitWall) self.onHitWall(self);
        if (self.canDestroyByWall) {
            self.Disappear();
            return;
        }
    }
    if (other.CompareTag(PlayerDamageCollisionObject::Tag) && self.canHitPlayer &&
        (self.isNoLimitPenetrationPlayer || self.playerPenetrationCount > 0)) {
        const auto* hurtBox = other.GetComponent<PlayerDamageCollisionObject>();
        ::Player* player = hurtBox ? hurtBox->GetPlayer() : nullptr;
        // The owner is skipped unless the skill allows self hits. The history check matters most
        // with staying contacts, which would otherwise count as a new hit at each step.
        if (player && (self.CanSelfHit() || player->PlayerId != self.ownerPlayerId) &&
            self.IsPossibleHitPlayer(*player)) {
            if (self.levelParams) self.AddPlayerInGameBuff(*player, self.levelParams->PlayerInGameBuffId());
            self.OnHitPlayer(*player);
            if (self.onHitPlayer) self.onHitPlayer(self, *player);
            if (!self.isNoLimitPenetrationPlayer) {
                // The count is tested before it is lowered: with a count of 2, the first hit
                // leaves 1 and the second ends the object. The hook and the callback have run by
                // then, so they still see the object in play.
                if (self.playerPenetrationCount <= 1) self.Disappear();
                --self.playerPenetrationCount;
            }
            self.AddPlayerHitHistroy(*player);
        }
        // A hurt box contact ends here even when the player was refused, so it is not tried as
        // another kind of target.
        return;
    }
    if (other.CompareTag("Enemy") && self.canHitEnemy &&
        (self.isNoLimitPenetration || self.penetrationCount > 0)) {
        EnemyObject* enemy = other.GetComponent<EnemyObject>();
        // Unlike players, whose re-hit times this object keeps itself, the enemy is asked directly
        // whether this attack uid may damage it now. A refused contact uses up no penetration.
        if (!enemy || !enemy->IsPossibleDamage(self.attackUid)) return;
        self.OnHitEnemy(*enemy);
        if (self.onHitEnemy) self.onHitEnemy(self, *enemy);
        PlayerSkillProcesser::CountHitOf(self);
        if (!self.isNoLimitPenetration) {
            if (self.penetrationCount <= 1) self.Disappear();
            --self.penetrationCount;
        }
        return;
    }
    if (other.CompareTag("BreakableObject") && self.canObjectBreakable) {
        ::Player* owner = self.OwnerPlayer();
        // On other devices nothing happens at all, so the callback does not run there either.
        if (!owner || !owner->IsLocalPlayer()) return;
        BreakableObject* breakable = other.GetComponent<BreakableObject>();
        if (!breakable) return;
        if (self.onHitBreakableObjecct) self.onHitBreakableObjecct(self, *owner);
        breakable->BreakObject(owner->PlayerId);
    }
}
