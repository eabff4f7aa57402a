/*
 * Passes requests for an atlas, by tag, to a shared list of listeners. RequestAtlas reports only
 * that someone was listening, not that an atlas was found.
 */
#include "engine/render/SpriteAtlasManager.h"

namespace engine {

namespace {

CallbackList<const std::string&, SpriteAtlasManager::AtlasAction>& Listeners() {
    // Never deleted, so listeners can still be removed while static objects are destroyed at exit.
    static auto* listeners = new CallbackList<const std::string&, SpriteAtlasManager::AtlasAction>();
    return *listeners;
}

}  // namespace

CallbackId SpriteAtlasManager::AddAtlasRequested(
    std::function<void(const std::string& tag, AtlasAction action)> listener) {
    return Listeners().Add(std::move(listener));
}

void SpriteAtlasManager::RemoveAtlasRequested(CallbackId id) {
    Listeners().Remove(id);
}

std::size_t SpriteAtlasManager::AtlasRequestedCount() {
    return Listeners().Count();
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasAction action) {
    if (Listeners().Count() == 0) return false;
    Listeners().Invoke(tag, std::move(action));
    return true;
}

}  // namespace engine
