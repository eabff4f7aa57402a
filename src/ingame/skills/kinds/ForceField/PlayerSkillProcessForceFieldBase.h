#pragma once
// What the force field's two processes share (ForceField, EvolvedDField): no loop and no waits.
// Each unpaused fixed step it refreshes its parameters and, once the quest flow is in Gaming
// without a field held, lends its field at the origin and sets it up with the host's cached attack
// power (its start sound for this device's player only); every step it hands the field that power.
// A field gone back to its pool or destroyed counts as absent. Destroying the process sends its
// field back to its pool.
#include "engine/object/ObjectRef.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/kinds/ForceField/AttackSkillForceFieldBase.h"

class PlayerSkillProcessForceFieldBase : public PlayerSkillProcessBase {
  public:
    // The field held, or null.
    AttackSkillForceFieldBase* Field() const { return field_.Get(); }

  protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    virtual IngameManagerDefs::LoadedObjects FieldKind() const = 0;
    virtual SoundKind StartSound() const = 0;

  private:
    bool IsGaming() const;
    void LendField(float attackPower);

    engine::ObjectRef<AttackSkillForceFieldBase> field_;
};
