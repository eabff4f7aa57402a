#pragma once
// The sound of a developer scene: the asset facade and an AudioManager on `managers`, with the
// main mixer and its players built from the "AudioPlayer" template; and the audio tables of the
// build's sample master database, which the sound banks of such a scene are built from.
#include "masterdata/MasterDataLists.gen.h"

namespace KorvoAudioDefinition {
class AudioManager;
}
namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

KorvoAudioDefinition::AudioManager* AddDevAudio(engine::GameObject* managers,
                                                const engine::ComponentRegistry& registry);

// Throws when the database cannot be read.
KorvoMasterData::MasterDataLists ReadSampleAudioLists();
