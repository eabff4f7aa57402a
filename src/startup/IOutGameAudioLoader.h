#pragma once
// What the scene loader needs of the audio manager's out-game lists: the kinds of each list, the
// load of one kind and the release of a batch. The operations carry the audio manager's names.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/definitions/OutGameBGMDefs.h"

using OutGameBgmKind = KorvoAudioDefinition::OutGameBGMDefs::Kind;
// Kind numbers of the out-game jingle, sound and character-voice definitions.
using OutGameJingleKind = std::int32_t;
using OutGameSoundKind = std::int32_t;
using OutGameCharacterVoiceKind = std::int32_t;

class IOutGameAudioLoader {
  public:
    virtual ~IOutGameAudioLoader() = default;

    // Every kind of the list's master table (music: but OpeningMovie); none while the audio
    // manager is not initialised.
    virtual std::optional<std::vector<OutGameBgmKind>> GetOutGameBgmKindList() = 0;
    virtual std::optional<std::vector<OutGameJingleKind>> GetOutGameJingleKindList() = 0;
    virtual std::optional<std::vector<OutGameSoundKind>> GetOutGameSoundKindList() = 0;

    // Loads the clip of one kind and registers it with its player group.
    virtual engine::Task<void> LoadOutGameBgmSingleAsync(OutGameBgmKind kind,
                                                         engine::CancellationToken token) = 0;
    virtual engine::Task<void> LoadOutGameJingleSingleAsync(OutGameJingleKind kind,
                                                            engine::CancellationToken token) = 0;
    virtual engine::Task<void> LoadOutGameSoundSingleAsync(OutGameSoundKind kind,
                                                           engine::CancellationToken token) = 0;
    virtual engine::Task<void> LoadOutGameVoiceSingleAsync(OutGameCharacterVoiceKind kind,
                                                           engine::CancellationToken token) = 0;

    // Releases the clips and players of every kind in the list.
    virtual void UnloadOutGameBgmBatch(const std::vector<OutGameBgmKind>& kinds) = 0;
    virtual void UnloadOutGameJingleBatch(const std::vector<OutGameJingleKind>& kinds) = 0;
    virtual void UnloadOutGameSoundBatch(const std::vector<OutGameSoundKind>& kinds) = 0;
    virtual void UnloadOutGameVoiceBatch(const std::vector<OutGameCharacterVoiceKind>& kinds) = 0;
};
