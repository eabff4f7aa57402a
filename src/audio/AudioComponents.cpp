/*
 * Describes the audio components to the template registry, so that templates can set their audio
 * sources by field name. The manager's fields come from a table that pairs each name with a slot.
 */
#include "audio/AudioComponents.h"

#include <string>
#include <string_view>

#include "audio/AudioPlayer.h"
#include "audio/BuildInAudioManager.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"

namespace {

using KorvoAudioDefinition::AudioPlayer;

struct BuildInSourceField {
    std::string_view name;
    BuildInAudioManager::Source slot;
};
// The names are the keys templates use and must keep their spelling, odd ones included.
constexpr BuildInSourceField kBuildInSourceFields[] = {
    {"tapStartSound", BuildInAudioManager::Source::tapStartSound},
    {"tapStartVoice", BuildInAudioManager::Source::tapStartVoice},
    {"openningMovieBgm", BuildInAudioManager::Source::openningMovieBgm},
    {"titleBgm", BuildInAudioManager::Source::titleBgm},
    {"buttonTapSound", BuildInAudioManager::Source::buttonTapSound},
    {"buttonCancelSound", BuildInAudioManager::Source::buttonCancelSound},
};
// Compares only the number of entries: a new source without a row stops the build, but a slot
// listed twice does not.
static_assert(std::size(kBuildInSourceFields) == BuildInAudioManager::SourceCount);

}  // namespace

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioPlayer>(
        "AudioPlayer", engine::ComponentFields<AudioPlayer>().Property(
                           "audioSource", &AudioPlayer::audioSource, &AudioPlayer::SetAudioSource));
    engine::ComponentFields<BuildInAudioManager> manager;
    // Each accessor pair captures its own slot value, so one loop serves all six fields.
    for (const BuildInSourceField& field : kBuildInSourceFields)
        manager.Property(
            std::string(field.name),
            [slot = field.slot](const BuildInAudioManager& m) { return m.source(slot); },
            [slot = field.slot](BuildInAudioManager& m, engine::AudioSource* source) {
                m.SetSource(slot, source);
            });
    registry.Register<BuildInAudioManager>("BuildInAudioManager", std::move(manager));
}
