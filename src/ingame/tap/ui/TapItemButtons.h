#pragma once
// The HUD's row of the current player's three tap-item buttons (slots 1, 2, 3 in array order,
// assigned on the template). Every frame each button gets its slot of the current player's tap
// items; nothing happens while there is no current player.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
}
class TapItemButton;

class TapItemButtons : public engine::Behaviour {
  public:
    static constexpr int MaxButtons = 3;

    // The scene object of the button at index 0 to 2 (the tutorial points at the first).
    engine::GameObject* GetButtonObject(int slotIndex) const;
    // Closes the help card of every button (the area's battle has ended).
    void CloseTapItemPopUpHelp();

    // Assigned on the template, slot 1 first.
    std::vector<engine::ObjectRef<TapItemButton>> buttons;

  protected:
    void Start() override;
    void Update() override;
};
