/*
 * Shows one skill slot and touches its icon only when something changed. SetSkill stores the new
 * values, SetSkillOfSlot picks the slot's shape on its first call, and UpdateObjects compares the
 * values with those last shown. Subclasses add values to that comparison through OwnValuesChanged
 * and RememberOwnValues.
 */
#include "ingame/hud/skills/InGameSkillFrame.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "ingame/player/skills/SkillManager.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void InGameSkillFrameBase::SetSkillOfSlot(Skill::Kind setSkillKind, int setLevel, int slotIndex,
                                          int numSlot) {
    skillKind = setSkillKind;
    level = setLevel;
    if (!initializedSlotObject) {
        const bool first = slotIndex == 0;
        // A strip with a single slot counts as first only, so it shows the left edge.
        const bool last = !first && slotIndex + 1 == numSlot;
        Show(frameObjectEdgeLeft.Get(), first);
        Show(frameObjectEdgeRight.Get(), last);
        Show(frameObjectCenter.Get(), !first && !last);
        skillIcon = first ? leftFrameIcon : last ? rightFrameIcon : centerFrameIcon;
        if (engine::Image* icon = skillIcon.Get()) icon->SetEnabled(false);
        initializedSlotObject = true;
    }
    UpdateObjects();
}

void InGameSkillFrameBase::UpdateObjects() {
    if (!initializedSlotObject) return;
    // shownOnce_ forces the first pass: an empty slot equals the initial values and would
    // otherwise be skipped.
    if (shownOnce_ && skillKind == currentSkillKind && level == currentLevel && !OwnValuesChanged()) return;
    if (engine::Image* icon = skillIcon.Get()) {
        const SkillManager* manager = SkillManager::Instance();
        if (skillKind != Skill::Kind::None && manager)
            icon->SetSprite(manager->GetIconSkillTexture(skillKind));
        icon->SetEnabled(skillKind != Skill::Kind::None);
    }
    currentSkillKind = skillKind;
    currentLevel = level;
    // Must follow the comparison above, or a subclass's change would never be noticed.
    RememberOwnValues();
    shownOnce_ = true;
}

void InGameAttackSkillFrame::SetSkill(Skill::Kind setSkillKind, int setLevel, bool setIsEvolved,
                                      Skill::Kind evoMaterialSkillKind, int slotIndex, int numSlot) {
    // Stored before the call below, because that call already compares evoSkillKind with the value
    // last shown.
    isEvolved = setIsEvolved;
    evoSkillKind = evoMaterialSkillKind;
    SetSkillOfSlot(setSkillKind, setLevel, slotIndex, numSlot);
}

engine::Image* InGameSkillFrameBase::SkillIcon() const {
    return skillIcon.Get();
}
