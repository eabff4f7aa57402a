#pragma once
// Reads and sets the selected toggle of a toggle group by its position in `toggles`.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

class ToggleGroupController : public engine::Behaviour {
  public:
    // --- settings ---
    engine::ObjectRef<engine::ToggleGroup> toggleGroup;
    std::vector<engine::ObjectRef<engine::Toggle>> toggles;

    // The position of the group's first toggle that is on; -1 when none is (or it is not listed).
    int GetSelectedIndex() const;
    // Switches the toggle at `index` on (the group switches the others off); any other index does
    // nothing.
    void SetSelectedIndex(int index);
};
