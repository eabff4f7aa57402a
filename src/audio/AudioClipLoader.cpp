/*
 * Installs the function through which the asset system turns the bytes of an audio file into a
 * decoded clip.
 */
#include "audio/AudioClipLoader.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"

namespace KorvoAudioDefinition {

void InstallAudioClipLoader() {
    // The loader captures nothing and ignores its third argument, so a clip depends only on its
    // location and its bytes.
    engine::AssetSystem::InstallLoader(
        engine::AssetType::AudioClip,
        [](const engine::ResourceLocation& location, std::string bytes,
           const std::vector<std::shared_ptr<void>>&) -> std::shared_ptr<void> {
            // Clips are immutable once decoded; the asset system holds them without const.
            return std::const_pointer_cast<engine::AudioClip>(
                engine::AudioClip::Decode(engine::AssetName(location.address), bytes));
        });
}

}  // namespace KorvoAudioDefinition
