#pragma once
// One slot of the skill-frame strip: the first slot shows the left edge shape, the last the right
// edge, the others the centre one, each with its own icon image. The icon shows the skill's icon
// and is on exactly while the slot has a skill; it is touched only when what the slot shows
// changed (the skill, its level, where -1 is the maximum, and on attack slots the missing
// evolution material). Main thread.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/player/skills/Skill.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class InGameSkillFrameBase : public engine::Behaviour {
  public:
    // Template fields.
    engine::ObjectRef<engine::GameObject> frameObjectCenter;
    engine::ObjectRef<engine::GameObject> frameObjectEdgeRight;
    engine::ObjectRef<engine::GameObject> frameObjectEdgeLeft;
    engine::ObjectRef<engine::Image> leftFrameIcon;
    engine::ObjectRef<engine::Image> centerFrameIcon;
    engine::ObjectRef<engine::Image> rightFrameIcon;

    Skill::Kind SkillKind() const { return skillKind; }
    int Level() const { return level; }
    engine::Image* SkillIcon() const;

  protected:
    void Start() override { UpdateObjects(); }
    // Stores the slot's skill; the first call picks the slot's shape.
    void SetSkillOfSlot(Skill::Kind setSkillKind, int setLevel, int slotIndex, int numSlot);
    // Refreshes the icon when what the slot shows changed; nothing before the first SetSkill.
    void UpdateObjects();
    // Whether a value of the kind's own differs from the one last shown, and remembering it.
    virtual bool OwnValuesChanged() const { return false; }
    virtual void RememberOwnValues() {}

  private:
    engine::ObjectRef<engine::Image> skillIcon;
    Skill::Kind skillKind = Skill::Kind::None;
    int level = 0;
    Skill::Kind currentSkillKind = Skill::Kind::None;
    int currentLevel = 0;
    bool initializedSlotObject = false;
    bool shownOnce_ = false;
};

class InGameAttackSkillFrame : public InGameSkillFrameBase {
  public:
    void SetSkill(Skill::Kind setSkillKind, int setLevel, bool setIsEvolved, Skill::Kind evoMaterialSkillKind,
                  int slotIndex, int numSlot);
    bool IsEvolved() const { return isEvolved; }
    Skill::Kind EvoSkillKind() const { return evoSkillKind; }

  protected:
    bool OwnValuesChanged() const override { return evoSkillKind != currentEvoSkillKind; }
    void RememberOwnValues() override { currentEvoSkillKind = evoSkillKind; }

  private:
    Skill::Kind evoSkillKind = Skill::Kind::None;
    Skill::Kind currentEvoSkillKind = Skill::Kind::None;
    bool isEvolved = false;
};

class InGameSupportSkillFrame : public InGameSkillFrameBase {
  public:
    void SetSkill(Skill::Kind setSkillKind, int setLevel, int slotIndex, int numSlot) {
        SetSkillOfSlot(setSkillKind, setLevel, slotIndex, numSlot);
    }
};
