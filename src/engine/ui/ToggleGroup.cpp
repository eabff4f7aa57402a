/*
 * Holds the joined toggles and enforces the group's rule by calling their setters. Toggle::Set
 * calls back into ActiveToggles and NotifyToggleOn, so the state of the toggles themselves is the
 * only record of what is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Skips toggles that no longer exist. The result is a separate vector, so callbacks that join or
// leave the group do not disturb a loop over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const auto& ref : toggles_)
        if (Toggle* toggle = ref.Get()) members.push_back(toggle);
    return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Toggle::Set would otherwise refuse to switch off the last one. The old setting returns after
    // the loop, with no toggle switched back on here.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Members())
        sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [](const ObjectRef<Toggle>& ref) { return !ref; });
    // Joining twice keeps the first place in the order.
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [toggle](const auto& ref) { return ref.Get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const ObjectRef<Toggle>& ref) { return !ref || ref.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* other : Members()) {
        if (other == toggle || !other->isOn()) continue;
        sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = Members();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    // Starts at 1 to spare the first: with A, C and D on, A stays. Since A is still on, the others
    // are never the last one and can go off.
    for (std::size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

}  // namespace engine
