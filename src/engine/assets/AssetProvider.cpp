/*
 * Waits a frame, counts the read, then reads; a failed read counts too.
 */
#include "engine/assets/AssetProvider.h"

#include "engine/task/Waits.h"

namespace engine {

Task<std::string> FileAssetProvider::ReadAsync(std::shared_ptr<const ResourceLocation> location) {
    co_await NextFrame();
    CountRead();
    co_return ReadNow(*location);
}

}  // namespace engine
