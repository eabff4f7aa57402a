#pragma once
// The flash of a shield being copied (AttackSkillMitigationShieldCopyEffect): lent without a
// set-up, shown at once, it gives itself back to its pool when its animation's current state has
// played once (a state that does not loop) or after lifeFrame frames of unpaused action time,
// whichever comes first, also at an area clear.
#include "engine/anim/SpriteAnimator.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillMitigationShieldCopyEffect final : public AttackSkillObject {
  public:
    // Puts the lent effect in play at its place with the scale; it ends by itself.
    void Show(float scale);
    void Reset() override;

    // The class's line of the attack-object table.
    static AttackObjectTable::Entry TableEntry();

    // Template fields: the effect's animator (may be absent) and the frames it lives at most.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    float lifeFrame = 60.0f;

  protected:
    void FixedUpdate() override;

  private:
    float elapsedFrame = 0.0f;
    bool shown = false;
};
