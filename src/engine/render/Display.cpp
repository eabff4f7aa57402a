#include "engine/render/Display.h"

#include "engine/render/RenderServer.h"

namespace engine {

Vector2Int Display::renderingSize(int index) {
    if (index < 0 || index >= displayCount()) return Vector2Int(0, 0);
    return RenderServer::outputSize();
}

}  // namespace engine
