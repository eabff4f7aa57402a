/*
 * Keeps a toggle's state, its checkmark and its group in step. Taps and setters go through Set,
 * which asks the group's rules first and then has the group switch the others off, which calls Set
 * on those toggles in turn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Graphic* Toggle::graphic() const {
    return graphic_.Get();
}

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
    SetGroup(group_.Get());
    ShowState();
}

void Toggle::OnDisable() {
    // group_ is kept, so that OnEnable can join the same group again.
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !interactable_) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* group = group_.Get();
    const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that allows no switching off stays on.
    if (grouped && !value && !group->allowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    // Must be stored before the group is told: the toggle being switched off then counts two on
    // and may go off. Otherwise it would be the last one on and refuse.
    isOn_ = value;
    if (grouped && isOn_) group->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* checkmark = graphic_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace engine
