#pragma once

#include "engine/object/ObjectRef.h"
#include "engine/ui/Dropdown.h"

// The debug panels' dropdowns, read and set through their references (a destroyed one reads 0).
inline int SelectedIndex(const engine::ObjectRef<engine::Dropdown>& dropdown) {
    const engine::Dropdown* shown = dropdown.Get();
    return shown ? shown->value() : 0;
}

inline void SelectIndex(const engine::ObjectRef<engine::Dropdown>& dropdown, int index) {
    if (engine::Dropdown* shown = dropdown.Get()) shown->SetValue(index);
}
