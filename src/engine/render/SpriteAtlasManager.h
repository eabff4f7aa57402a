#pragma once
// Late binding of sprite atlases: content that shows a sprite of an atlas not loaded yet asks for
// the atlas by its tag (the atlas's name), and whoever listens loads it and hands it back through
// the action. The listeners run in the order added, at once, on the caller's thread (main).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/task/CallbackList.h"

namespace engine {

class SpriteAtlasManager {
  public:
    using AtlasAction = std::function<void(std::shared_ptr<SpriteAtlas> atlas)>;

    static CallbackId AddAtlasRequested(
        std::function<void(const std::string& tag, AtlasAction action)> listener);
    static void RemoveAtlasRequested(CallbackId id);
    static std::size_t AtlasRequestedCount();

    // Raises the request; false when nobody listens (the action is then never called).
    static bool RequestAtlas(const std::string& tag, AtlasAction action);
};

}  // namespace engine
