#pragma once
// The sounds that ship inside the application and play before master data and downloaded audio
// exist: the title and opening-movie music, the voice and sound of tapping to start, and the
// button tap and cancel sounds. It works directly on six audio sources of its own object (bound by
// its template, clips included), apart from AudioManager: no master rows, no mixer channels, no
// player groups. The static operations act on the registered instance and do nothing without
// one. Fades and watches end when the manager is destroyed (the callback is then not called).
// Main thread.
#include <array>
#include <functional>

#include "core/singletons/SingletonScenode.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

class BuildInAudioManager : public SingletonScenode<BuildInAudioManager> {
  public:
    enum class BGM : int { NONE = 0, OPENNING = 1, TITLE = 2 };
    enum class SE : int { NONE = 0, START = 1, TAP = 2, TAP_CANCEL = 3 };
    enum class VOICE : int { NONE = 0, START_VOICE = 1 };

    // The six sources, in declared order.
    enum class Source : int {
        tapStartSound,
        tapStartVoice,
        openningMovieBgm,
        titleBgm,
        buttonTapSound,
        buttonCancelSound,
    };
    static constexpr int SourceCount = 6;

    // Starts the sound effect's source at the volume set on it.
    static void Play(SE se);
    // START_VOICE: starts the voice, then calls onStopped once it has finished (at once when it
    // does not play, e.g. without a clip). Other values do nothing and never call onStopped.
    static void Play(VOICE voice, std::function<void()> onStopped);
    // Sets the music's volume to volumeRate, then starts it.
    static void Play(BGM bgm, float volumeRate = 1.0f);
    // Fades the music out, then pauses it.
    static engine::Task<> Pause(BGM bgm, float fadeOutSecond);
    // Fades the music out to volume 0 and leaves it running there; `c` is not used.
    static engine::Task<> Stop(BGM bgm, float fadeOutSecond, engine::CancellationToken c = {});

    void SetSource(Source slot, engine::AudioSource* source) {
        sources_[static_cast<std::size_t>(slot)] = source;
    }
    engine::AudioSource* source(Source slot) const { return sources_[static_cast<std::size_t>(slot)].Get(); }

    // Calls onStopped once the source has stopped playing; at once when it is not playing.
    engine::Task<> CheckPlayingStateAsync(engine::ObjectRef<engine::AudioSource> audioSource,
                                          std::function<void()> onStopped,
                                          engine::CancellationToken cancellation);
    // False for a missing source.
    bool CheckPlayingState(const engine::ObjectRef<engine::AudioSource>& audioSource) const;
    // Lowers the volume linearly to 0 over fadeOutSecond of frame time (at once for 0 or less).
    engine::Task<> FadeOutAsync(engine::ObjectRef<engine::AudioSource> audioSource, float fadeOutSecond,
                                engine::CancellationToken cancellation);

  private:
    // The music's source; none for NONE or a value without one.
    engine::ObjectRef<engine::AudioSource> SourceOf(BGM bgm) const;

    std::array<engine::ObjectRef<engine::AudioSource>, SourceCount> sources_;
};
