#pragma once
// The burst attack's hit: a circle around the player (the template's trigger collider, the whole
// object scaled by the burst row's radius) that hits every enemy entering it during its first 10
// action frames, then fades for 60 frames and goes back to its pool; the first contact of a burst
// plays Player_IndirectBurstHit. The end of the hit window logs the burst's enemy hits.
//
// Set up without parameters it is a peer's burst shown here: it hits nothing, plays no sound, is
// never played by the attack-object base and removes its object after the same 70 frames (it is
// made, not lent).
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/player/burst/IPlayerBurstAttack.h"
#include "ingame/player/burst/IPlayerBurstAttackIndirect.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillObject.h"

namespace engine {
class Collider2D;
}

class PlayerBurstAttack final : public AttackSkillObject,
                                public IPlayerBurstAttack,
                                public engine::ITriggerEnter2DHandler {
  public:
    // Action frames of the hit window and of the fade after it.
    static constexpr float HitFrames = 10.0f;
    static constexpr float FadeFrames = 60.0f;

    void Setup(const ::Skill::LevelParams* levelParams) override;
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int HitCount() const { return hitCount; }
    bool IsHitWindowOpen() const;

    // Template fields.
    engine::ObjectRef<engine::Collider2D> myCollider;

  private:
    engine::Task<void> Process(engine::CancellationToken cancel);
    engine::Task<void> ShowWithoutParametersAsync();

    int hitCount = 0;
    int launchFrame = 0;
};

// The carried boss's object of a burst that knocked a middle boss away: it rides on the boss and
// hits every other enemy it touches with the blow-up angle, for the parameters' life time, or
// until the boss is released or destroyed. At the boss's release it leaves the boss at once and
// goes back to its pool (it would otherwise stay a child of the pooled boss), also when the boss
// goes before the object's first step.
class EnemyObject;

class PlayerBurstAttackIndirect final : public AttackSkillObject,
                                        public IPlayerBurstAttackIndirect,
                                        public engine::ITriggerEnter2DHandler {
  public:
    void Setup(const ::Skill::LevelParams* levelParams, EnemyObject& carrier, float angle) override;
    void Reset() override;
    void Play() override;
    void Release() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    EnemyObject* Carrier() const;

  private:
    engine::Task<void> DisappearAtLifeEndOrCarrierRelease(engine::CancellationToken own);
    void LeaveCarrier();

    engine::ObjectRef<EnemyObject> enemy;
    std::optional<engine::CancellationTokenSource> linkedCancellation;
    std::optional<engine::CancellationRegistration> carrierRelease;
    bool carrierGone = false;
};

// The two burst objects' lines of the attack-object table.
std::vector<AttackObjectTable::Entry> BurstAttackObjectEntries();
