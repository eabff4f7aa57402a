#pragma once
// Feeds Input from SDL's event queue: the left mouse button and each touch finger become
// touches (touch-generated mouse events are ignored), keys and mouse buttons their states.
// Call Pump once before each frame.
namespace engine {

class SdlInput {
  public:
    // false when the window was asked to close.
    static bool Pump();
};

}  // namespace engine
