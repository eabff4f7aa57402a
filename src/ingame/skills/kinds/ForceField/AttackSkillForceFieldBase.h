#pragma once
// What the force field (ForceField) and the evolved field (EvolvedDField) share: a circle of damage
// on its owner that lasts as long as its process (engine callbacks, no tasks). Each fixed step it
// compares the owner's level of its skill, the attack power its process hands it
// (attackPowerByProcesser) and the owner's map with what it last read, and reads its parameters
// again (from the owner's process host) when one changed; every read hides it for a fixed step and
// plays it from size 0. It grows to ScaleRate x RangeRate over 20 action frames (progress squared),
// drops and shrinks to nothing while its owner is at zero HP and comes back when the owner
// recovers (at once when the growth had finished). Enemies, enemy bullets and breakables staying
// inside are hit by the common rule, at most once per RepeatHitFrame each.
//
// Set up for an owner without its skill (no level parameters), a field returns to its pool at
// once. The subclasses give the skill kind, whether the field leaves when its owner's level drops
// to 0, and when it follows its owner.
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillForceFieldBase : public AttackSkillObject, public engine::ITriggerStay2DHandler {
  public:
    enum class Mode : int { Open = 0, Close = 1 };
    // The share of the growth an action frame adds.
    static constexpr float ScaleSpeed = 0.05f;

    void Setup(int playerId, float initialAttackPower);
    void SetAttackPower(float attackPower) { attackPowerByProcesser = attackPower; }
    // Reads the owner's level, the handed-in attack power, its shield-damage rate and map, and
    // the parameters of that level (nothing without them: the field returns to its pool).
    void SetCurrentLevelParams();
    void SetPosture();
    void Reset() override;
    void Play() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    virtual SkillDefs::Kind FieldSkillKind() const = 0;

    ::Player* OwnerPlayer() const;
    float attackPowerByProcesser = 0.0f;
    int currentLevel = 0;
    float currentAttackPower = 0.0f;
    float currentShieldDamageRate = 0.0f;
    int currentMapId = 0;
    float currentRangeRate = 0.0f;
    float currentScale = 0.0f;
    float startScale = 0.0f;
    float targetScale = 0.0f;
    float scaleTimer = 0.0f;
    Mode mode = Mode::Open;
    bool colliderEnabled = false;

  protected:
    void FixedUpdate() override;
    // Whether the field leaves (back to its pool) when its owner no longer has its skill.
    virtual bool LeavesWithoutSkill() const = 0;

  private:
    void EnableCollider(bool enabled);
    float FullScale() const { return scale * currentRangeRate; }

    engine::ObjectRef<::Player> ownerPlayer;
    engine::ObjectRef<engine::Collider2D> myCollider;
};
