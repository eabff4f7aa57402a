#pragma once
// The displays the game can draw on. The desktop has one: the render output.
#include "engine/math/Vector2Int.h"

namespace engine {

class Display {
  public:
    static int displayCount() { return 1; }
    // Rendering size in pixels of display `index`; zero for a display that does not exist.
    static Vector2Int renderingSize(int index);
};

}  // namespace engine
