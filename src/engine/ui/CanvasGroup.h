#pragma once
// Settings for a UI subtree: alpha multiplies the alpha of every graphic below it (and of the
// groups above it unless ignoreParentGroups); blocksRaycasts false lets pointers pass through
// the subtree's graphics; interactable false withholds pointer events from its handlers (they
// still catch the pointer). A group that ignores its parents ends the chain. Only enabled groups
// on active objects count.
#include "engine/object/Behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Effective values at `transform` (its own groups and those above, up the chain).
    static float EffectiveAlpha(const Transform* transform);
    static bool AllowsRaycasts(const Transform* transform);
    static bool IsInteractable(const Transform* transform);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
