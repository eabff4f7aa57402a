#pragma once
// The toggles of which at most one is on: a toggle switched on switches the others off. Unless
// allowSwitchOff, one stays on: when the group is enabled or starts with none on, its first
// toggle is switched on, and with several on, all but the first are switched off. Toggles are
// kept in the order they joined.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    bool AnyTogglesOn() const;
    // Switches every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);

    // Kept by the toggles themselves.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches the others off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

  protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

  private:
    void EnsureValidState();
    std::vector<Toggle*> Members() const;

    std::vector<ObjectRef<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
