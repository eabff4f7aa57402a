/*
 * Translates between a group's active toggle and its index in a list, matching by object identity.
 */
#include "outgame/ui/toggles/ToggleGroupController.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

int ToggleGroupController::GetSelectedIndex() const {
    const engine::ToggleGroup* group = toggleGroup.Get();
    const engine::Toggle* selected = group ? group->GetFirstActiveToggle() : nullptr;
    if (!selected) return -1;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i].Get() == selected) return static_cast<int>(i);
    return -1;
}

void ToggleGroupController::SetSelectedIndex(int index) {
    // Checked while still signed: the -1 that GetSelectedIndex gives for no selection would turn
    // into a huge index in the cast below.
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].Get()) toggle->SetIsOn(true);
}
