#pragma once
// The skill-frame strip: five attack and five support frames cloned from the template's two
// frames when it starts (earlier slots drawn over later ones), showing the current player's skills
// in the order learned; refreshed every frame. Main thread.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}
class InGameAttackSkillFrame;
class InGameSupportSkillFrame;

class InGameSkillFrameUI : public engine::Behaviour {
  public:
    // Template fields.
    engine::ObjectRef<InGameAttackSkillFrame> attackSkillFrameBase;
    engine::ObjectRef<InGameSupportSkillFrame> supportSkillFrameBae;
    engine::ObjectRef<engine::GameObject> attackSkillParent;
    engine::ObjectRef<engine::GameObject> supportSkillParent;

    // The strip's width for that many slots: (n - 2) x 97 + 214.
    static float CalcTotalFrameSize(int maxSkills);
    // The first slot's offset from the strip's centre: -width / 2 + 52.
    static float CalcLeftFrameOffset(int maxSkills);
    // The step after slot numFrame: 100.5 after the first, 103.5 after the last two, 97 between.
    static float GetNextFrameOffset(int numFrame, int maxSkills);
    void UpdateAttackSkillFrames();
    void UpdateSupportSkillFrames();

    const std::vector<engine::ObjectRef<InGameAttackSkillFrame>>& AttackSkills() const {
        return attackSkills;
    }
    const std::vector<engine::ObjectRef<InGameSupportSkillFrame>>& SupportSkills() const {
        return supportSkills;
    }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    // Clones of the template frame under the parent from x on, each made the parent's first child.
    template <class Frame>
    void MakeFrames(const engine::ObjectRef<Frame>& base, engine::GameObject* parent, float x, int count,
                    std::vector<engine::ObjectRef<Frame>>& frames);

    std::vector<engine::ObjectRef<InGameAttackSkillFrame>> attackSkills;
    std::vector<engine::ObjectRef<InGameSupportSkillFrame>> supportSkills;
};
