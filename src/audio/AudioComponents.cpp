#include "audio/AudioComponents.h"

#include <string_view>

#include "audio/AudioPlayer.h"
#include "audio/BuildInAudioManager.h"
#include "engine/templates/ComponentRegistry.h"

namespace {

using KorvoAudioDefinition::AudioPlayer;

struct BuildInSourceField {
    std::string_view name;
    BuildInAudioManager::Source slot;
};
constexpr BuildInSourceField kBuildInSourceFields[] = {
    {"tapStartSound", BuildInAudioManager::Source::tapStartSound},
    {"tapStartVoice", BuildInAudioManager::Source::tapStartVoice},
    {"openningMovieBgm", BuildInAudioManager::Source::openningMovieBgm},
    {"titleBgm", BuildInAudioManager::Source::titleBgm},
    {"buttonTapSound", BuildInAudioManager::Source::buttonTapSound},
    {"buttonCancelSound", BuildInAudioManager::Source::buttonCancelSound},
};
static_assert(std::size(kBuildInSourceFields) == BuildInAudioManager::SourceCount);

}  // namespace

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioPlayer>("AudioPlayer", [](AudioPlayer& player, const engine::FieldReader& fields) {
        player.SetAudioSource(fields.ComponentRef<engine::AudioSource>("audioSource"));
    });
    registry.Register<BuildInAudioManager>(
        "BuildInAudioManager", [](BuildInAudioManager& manager, const engine::FieldReader& fields) {
            for (const BuildInSourceField& field : kBuildInSourceFields)
                manager.SetSource(field.slot, fields.ComponentRef<engine::AudioSource>(field.name));
        });
}
