/*
 * Plays a short effect once and then returns it for reuse. Show arms it by clearing the frame
 * count and raising the shown flag, and FixedUpdate does nothing until that flag is up. Each
 * unpaused step then adds action time and looks for either of two ends, the animation's or the
 * frame limit's. The table entry sets up an object through the shield process, which gets only the
 * object and the level params.
 */
#include "ingame/skills/kinds/MitigationShield/AttackSkillMitigationShieldCopyEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"

void AttackSkillMitigationShieldCopyEffect::Show(float scale) {
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    elapsedFrame = 0.0f;
    shown = true;
    gameObject()->SetActive(true);
    // Plays the state the animator is already in, by its own name, so no state name has to be
    // fixed here.
    if (engine::SpriteAnimator* animator = effectAnimator.Get())
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).name);
}

void AttackSkillMitigationShieldCopyEffect::Reset() {
    AttackSkillObject::Reset();
    elapsedFrame = 0.0f;
    shown = false;
}

void AttackSkillMitigationShieldCopyEffect::FixedUpdate() {
    if (!shown || IsReleased() || IsPause()) return;
    // Counts action time rather than steps: with a lifeFrame of 60, a delta of 1 ends it after 60
    // steps and a delta of 0.5 after 120.
    elapsedFrame += GetActionDT();
    bool animationEnded = false;
    if (const engine::SpriteAnimator* animator = effectAnimator.Get()) {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // A looping state or one of zero length does not count as ended, so such an effect lives
        // until lifeFrame.
        animationEnded = !state.loop && state.length > 0.0f && state.normalizedTime >= 1.0f;
    }
    if (animationEnded || elapsedFrame >= lifeFrame) {
        // The flag drops before the object is given back, so a later step stops at the guard above
        // and cannot give it back twice.
        shown = false;
        Disappear();
    }
}

AttackObjectTable::Entry AttackSkillMitigationShieldCopyEffect::TableEntry() {
    return {"AttackSkillMitigationShieldCopyEffect",
            {"AttackSkillObject", "ActionObject"},
            {{IngameManagerDefs::LoadedObjects::AttackSkillMitigationShieldCopyEffect,
              SkillDefs::Kind::MitigationShield}},
            [](engine::ComponentRegistry& registry) {
                registry.Register<AttackSkillMitigationShieldCopyEffect>(
                    "AttackSkillMitigationShieldCopyEffect",
                    AttackSkillObjectFields<AttackSkillMitigationShieldCopyEffect>()
                        .Field("effectAnimator", &AttackSkillMitigationShieldCopyEffect::effectAnimator)
                        .Field("lifeFrame", &AttackSkillMitigationShieldCopyEffect::lifeFrame));
            },
            [](AttackSkillObject& object, int, float, float, const Skill::LevelParams& params) {
                PlayerSkillProcessMitigationShield::ShowCopyEffect(
                    static_cast<AttackSkillMitigationShieldCopyEffect&>(object), params);
            },
            {},
            {}};
}
