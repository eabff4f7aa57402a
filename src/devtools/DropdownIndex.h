#pragma once
// The selected index of a debug menu's dropdown, 0 while the dropdown is gone.
#include "engine/object/ObjectRef.h"
#include "engine/ui/Dropdown.h"

inline int DropdownIndex(const engine::ObjectRef<engine::Dropdown>& dropdown) {
    const engine::Dropdown* shown = dropdown.Get();
    return shown ? shown->value() : 0;
}
