#pragma once
// The base of the attack objects that touch players as well as enemies: heal bullets, shields,
// buff patches, pearls. It replaces the shared hit handling with its own, in this order: walls,
// player hurt boxes ("PlayerDamageCollision", with a player penetration count of its own and, for a
// limited count, one re-hit history per player slot), enemies, breakable objects (on the owner's
// device only); every hit goes to the hooks below. It erases no enemy bullets, applies no landed
// damage and never calls onDamage.
//
// Set-up takes the start position and angle (not the lending position); Play puts the object
// there, multiplies its scale by ScaleRate and, with canSelfDestroy, ends it after lifeTime. At each
// unpaused fixed step while it plays the histories count down, then OnUpdate and MoveProgress run
// (the only way it moves). Without SetPlayerPenetrationCount no player is ever hit; a count of 0
// hits at every contact (no history), a count of n ends the object at its n-th player hit. The
// owner's death does not end these objects. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/PlayerDamageHistory.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillFriendlyFireBulletBase : public AttackSkillObject,
                                          public engine::ITriggerEnter2DHandler,
                                          public engine::ITriggerStay2DHandler {
  public:
    // Frames a player is kept from the same buff application.
    static constexpr float PlayerInGameBuffHitRepeatFrame = 20.0f;
    // Re-hit frames per player when the skill sets none.
    static constexpr int PlayerDefaultMutekiFrame = 32;
    static constexpr int PlayerSlots = 4;

    using OnHitPlayerCallback = std::function<void(AttackSkillFriendlyFireBulletBase&, ::Player&)>;
    using OnHitEnemyCallback = std::function<void(AttackSkillFriendlyFireBulletBase&, EnemyObject&)>;
    // Before a breakable object is broken, with the owner.
    using OnHitBreakableCallback = std::function<void(AttackSkillFriendlyFireBulletBase&, ::Player&)>;

    AttackSkillFriendlyFireBulletBase();
    ~AttackSkillFriendlyFireBulletBase() override;

    // The owner is looked up now; a fresh enemy attack id records this object's hits in the
    // players' own histories; a RepeatHitFrame other than 0 overrides the players' re-hit frames.
    virtual void Setup(int ownerPlayerId, float playerAttackPower, float playerShieldDamageRate,
                       engine::Vector3 initialPosition, float initialAngle,
                       const ::Skill::LevelParams* levelParams, bool canDestroyByWall, bool useStayingHit,
                       bool canObjectBreakable, bool isTapSkill);
    void Reset() override;
    void Play() override;

    // Player::Damage of the owner's Shot hit with the skill's buff; false for a null player or a
    // hit the player ignored.
    virtual bool DamageToPlayer(::Player* targetPlayer, int damage);
    // Heals only a player this device runs.
    virtual void HealLocalPlayer(::Player* targetPlayer, int healHp);
    // Per unpaused fixed step while playing, dt in frame units: OnUpdate, then MoveProgress.
    virtual void OnUpdate(float dt) { (void)dt; }
    virtual void MoveProgress(float dt) { (void)dt; }
    // After a player hit the rule accepted (the player's buff applied before).
    virtual void OnHitPlayer(::Player& hitPlayer) { (void)hitPlayer; }
    // Counts the hit, asks for knockback by the limitation rule and damages the enemy.
    virtual void OnHitEnemy(EnemyObject& hitEnemyObject);
    virtual void OnHitWall() {}
    // Without per-player histories every player; else one whose history lacks this attack uid.
    virtual bool IsPossibleHitPlayer(const ::Player& hitPlayer) const;

    // count players may still be hit; 0 is without limit.
    void SetPlayerPenetrationCount(int count) {
        playerPenetrationCount = count;
        isNoLimitPenetrationPlayer = count == 0;
    }
    // The effect row's can_self_hit is 1.
    bool CanSelfHit() const;
    // The buff as a zero-damage Direct hit of a fresh enemy attack id (nothing for None).
    void AddPlayerInGameBuff(::Player& hitPlayer, InGameBuffDefs::Kind playerInGameBuffId);
    // The attack uid into the player's history for the re-hit frames (at most 255).
    void AddPlayerHitHistroy(const ::Player& hitPlayer);

    // The hit handling (the trigger handlers call it; stays only with useStayingHit).
    static void OnTriggerFriendlyFire(engine::Collider2D& collider, AttackSkillFriendlyFireBulletBase& self);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    ::Player* OwnerPlayer() const;
    // SpeedRate, world units per second.
    float MoveSpeed() const;
    InGamePlayerSoundAccessHelper* SoundAccessHelper() const {
        return soundAccessHelper_ ? &*soundAccessHelper_ : nullptr;
    }
    bool HasPlayerHitHistories() const { return hasPlayerHitHistories; }
    const PlayerDamageHistory& PlayerHitHistory(int playerId) const {
        return playerHitHistoryList[static_cast<std::size_t>(playerId - 1)];
    }

    // --- The use's state.
    int ownerPlayerId = 0;
    engine::ObjectRef<::Player> ownerPlayer;
    engine::Vector3 initialPosition;
    float initialAngle = 0.0f;
    int enemyAttackId = 0;
    bool canObjectBreakable = true;
    std::optional<float> overridePlayerMutekiFrame;
    bool isNoLimitPenetrationPlayer = false;
    int playerPenetrationCount = 0;
    bool canSelfDestroy = true;
    bool canHitPlayer = false;
    bool canHitEnemy = true;
    // SpeedRate as world units per 60 Hz frame.
    float MovePerFrame = 0.0f;
    OnHitPlayerCallback onHitPlayer;
    OnHitEnemyCallback onHitEnemy;
    OnHitBreakableCallback onHitBreakableObjecct;

  protected:
    void FixedUpdate() override;

  private:
    // The histories of player ids 1 to 4, kept while hasPlayerHitHistories (made at Play for a
    // limited player count).
    std::array<PlayerDamageHistory, PlayerSlots> playerHitHistoryList;
    bool hasPlayerHitHistories = false;
    mutable std::optional<InGamePlayerSoundAccessHelper> soundAccessHelper_;
};
