/*
 * Maps the differently named audio manager functions of seven sound categories onto one set of
 * static names, so that a panel template can call Category::LoadBatch or Category::Play without
 * knowing the category. The macro writes the part that the rows share: the Kind type, the kind
 * list, the asset address and the batch calls. Each row then adds its printable name and its own
 * Play. The rows hold no state; the manager is passed in with each call, and the caller checks it
 * for null before making the reference.
 */
#pragma once
// The audio manager operations of each category the sound test panels drive: one table row per
// category (kind list, asset address, batch load and unload, play), plus the BGM controls. A
// panel family is one template over these rows.
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace KorvoAudioDefinition::SoundTest {

// Holder is the type whose nested Kind enumerates the category, and the other four arguments are
// names of AudioManager members. The macro has to come first in a row, because the functions after
// it use Kind. KindListOf and AddressOf pass the manager's optional on as it is, so an empty one
// reaches the caller. LoadBatch takes its kinds by value and moves them on, which leaves the
// panel's own list untouched; UnloadBatch just reads the caller's list.
#define KORVO_SOUND_TEST_CATEGORY(Holder, KindList, ResourcePath, Load, Unload)    \
    using Kind = Holder::Kind;                                                     \
    static std::optional<std::vector<Kind>> KindListOf(AudioManager& audio) {      \
        return audio.KindList();                                                   \
    }                                                                              \
    static std::optional<std::string> AddressOf(AudioManager& audio, Kind kind) {  \
        return audio.ResourcePath(kind);                                           \
    }                                                                              \
    static engine::Task<> LoadBatch(AudioManager& audio, std::vector<Kind> kinds,  \
                                    engine::CancellationToken cancellation) {      \
        return audio.Load(std::move(kinds), cancellation);                         \
    }                                                                              \
    static void UnloadBatch(AudioManager& audio, const std::vector<Kind>& kinds) { \
        audio.Unload(kinds);                                                       \
    }

// Row for a music panel. SoundTestBgmView needs Stop, Pause, UnPause, SetPitch, GetPitch and
// kFirstEntry on top of what the macro gives, so a new music category has to supply them all to
// compile.
struct OutGameBgmCategory {
    KORVO_SOUND_TEST_CATEGORY(OutGameBGM, GetOutGameBgmKindList, GetOutGameBgmResourcePath,
                              LoadOutGameBgmBatchAsync, UnloadOutGameBgmBatch)
    static constexpr const char* kName = "out-game BGM";
    // The out-game list never holds OpeningMovie; the panel puts it first.
    static constexpr std::optional<Kind> kFirstEntry = Kind::OpeningMovie;
    // The manager's task is returned directly, so awaiting Play is awaiting the manager. The
    // fade-out is for the music being replaced and the fade-in for kind, both in seconds.
    static engine::Task<> Play(AudioManager& audio, Kind kind, float fadeOutSecond, float fadeInSecond) {
        return audio.PlayOutGameBgmAsync(kind, fadeOutSecond, fadeInSecond);
    }
    static engine::Task<> Stop(AudioManager& audio, Kind kind, float fadeOutSecond) {
        return audio.StopOutGameBgmAsync(kind, fadeOutSecond);
    }
    static void Pause(AudioManager& audio, Kind kind) { audio.PauseOutGameBgm(kind); }
    static void UnPause(AudioManager& audio, Kind kind) { audio.UnPauseOutGameBgm(kind); }
    static void SetPitch(AudioManager& audio, Kind kind, float pitch) {
        audio.SetOutGameBgmPlayPitch(kind, pitch);
    }
    // The panel calls this after SetPitch and after Play to show the manager's value on its
    // slider, label and log.
    static float GetPitch(AudioManager& audio, Kind kind) { return audio.GetOutGameBgmPlayPitch(kind); }
};

struct InGameBgmCategory {
    KORVO_SOUND_TEST_CATEGORY(InGameBGM, GetInGameBgmKindList, GetInGameBgmResourcePath,
                              LoadInGameBgmBatchAsync, UnloadInGameBgmBatch)
    static constexpr const char* kName = "in-game BGM";
    // Empty, but still needed: the panel tests it with if constexpr, and nullopt makes the
    // insertion drop out. The in-game dropdown therefore holds the loadable kinds alone.
    static constexpr std::optional<Kind> kFirstEntry = std::nullopt;
    static engine::Task<> Play(AudioManager& audio, Kind kind, float fadeOutSecond, float fadeInSecond) {
        return audio.PlayInGameBgmAsync(kind, fadeOutSecond, fadeInSecond);
    }
    static engine::Task<> Stop(AudioManager& audio, Kind kind, float fadeOutSecond) {
        return audio.StopInGameBgmAsync(kind, fadeOutSecond);
    }
    static void Pause(AudioManager& audio, Kind kind) { audio.PauseInGameBgm(kind); }
    static void UnPause(AudioManager& audio, Kind kind) { audio.UnPauseInGameBgm(kind); }
    static void SetPitch(AudioManager& audio, Kind kind, float pitch) {
        audio.SetInGameBgmPlayPitch(kind, pitch);
    }
    static float GetPitch(AudioManager& audio, Kind kind) { return audio.GetInGameBgmPlayPitch(kind); }
};

// Row for a jingle panel. It has no fades, pause or pitch, so it fits SoundTestJingleView but
// wouldn't compile with SoundTestBgmView.
struct OutGameJingleCategory {
    KORVO_SOUND_TEST_CATEGORY(OutGameJingle, GetOutGameJingleKindList, GetOutGameJingleResourcePath,
                              LoadOutGameJingleBatchAsync, UnloadOutGameJingleBatch)
    static constexpr const char* kName = "out-game jingle";
    // Takes no fade times, unlike the music rows, yet still returns a task, which the jingle panel
    // awaits before it logs the name.
    static engine::Task<> Play(AudioManager& audio, Kind kind) { return audio.PlayOutGameJingleAsync(kind); }
};

struct InGameJingleCategory {
    KORVO_SOUND_TEST_CATEGORY(InGameJingle, GetInGameJingleKindList, GetInGameJingleResourcePath,
                              LoadInGameJingleBatchAsync, UnloadInGameJingleBatch)
    static constexpr const char* kName = "in-game jingle";
    static engine::Task<> Play(AudioManager& audio, Kind kind) { return audio.PlayInGameJingleAsync(kind); }
};

// Row for a one-shot sound. Play returns nothing, so a caller has no task to await and can't tell
// from it when the sound ends.
struct OutGameSoundCategory {
    KORVO_SOUND_TEST_CATEGORY(OutGameSound, GetOutGameSoundKindList, GetOutGameSoundResourcePath,
                              LoadOutGameSoundBatchAsync, UnloadOutGameSoundBatch)
    static constexpr const char* kName = "out-game sound";
    static void Play(AudioManager& audio, Kind kind) { audio.PlayOneShotOutGameSound(kind); }
};

struct InGameCommonSoundCategory {
    KORVO_SOUND_TEST_CATEGORY(InGameCommonSound, GetInGameCommonSoundKindList,
                              GetInGameCommonSoundResourcePath, LoadInGameCommonSoundBatchAsync,
                              UnloadInGameCommonSoundBatch)
    static constexpr const char* kName = "in-game common sound";
    static void Play(AudioManager& audio, Kind kind) { audio.PlayOneShotInGameCommonSound(kind); }
};

// Same shape as the other sound rows, though the manager's call takes more than the kind.
struct InGamePlayerSoundCategory {
    KORVO_SOUND_TEST_CATEGORY(InGamePlayerSound, GetInGamePlayerSoundKindList,
                              GetInGamePlayerSoundResourcePath, LoadInGamePlayerSoundBatchAsync,
                              UnloadInGamePlayerSoundBatch)
    static constexpr const char* kName = "in-game player sound";
    // The three further arguments are fixed at 0.0f and two value-initialised ones, so that the
    // panel can call Play(audio, kind) as it does for the other sounds.
    static void Play(AudioManager& audio, Kind kind) { audio.PlayInGamePlayerSound(kind, 0.0f, {}, {}); }
};

struct InGameEnemySoundCategory {
    KORVO_SOUND_TEST_CATEGORY(InGameEnemySound, GetInGameEnemySoundKindList, GetInGameEnemySoundResourcePath,
                              LoadInGameEnemySoundBatchAsync, UnloadInGameEnemySoundBatch)
    static constexpr const char* kName = "in-game enemy sound";
    static void Play(AudioManager& audio, Kind kind) { audio.PlayInGameEnemySound(kind); }
};

#undef KORVO_SOUND_TEST_CATEGORY

}  // namespace KorvoAudioDefinition::SoundTest
