#pragma once
// A switch that a tap flips. Its state shows through `graphic` (enabled while on). In a toggle
// group, a toggle switched on switches the group's others off, and the last one on cannot be
// switched off unless the group allows it. onValueChanged runs with the new value whenever the
// state changes through SetIsOn or a tap; SetIsOnWithoutNotify changes it quietly. A tap flips
// an active, enabled and interactable toggle (canvas groups may withhold the tap, see
// EventSystem). Toggles join their group while enabled.
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public UIBehaviour, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    // Leaves the old group and joins the new one (when enabled); a toggle that is on then
    // switches the new group's others off.
    void SetGroup(ToggleGroup* group);

    CallbackList<bool> onValueChanged;

    // Flips the toggle.
    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = false;
    bool interactable_ = true;
    ObjectRef<Graphic> graphic_;
    ObjectRef<ToggleGroup> group_;
};

}  // namespace engine
