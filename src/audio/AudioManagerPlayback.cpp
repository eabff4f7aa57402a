// AudioManager: play, stop and pause per category.
#include "audio/AudioCategory.h"
#include "engine/task/Waits.h"

namespace KorvoAudioDefinition {

using engine::Task;

// Replaces the BGM of one bank: wait for earlier switches, stop the current BGM, start the new
// one. playing and switches are references to manager members, so the manager must outlive the
// task. A kind that is not loaded returns before it takes a ticket and leaves the current BGM
// running.
template <class Kind, class Row>
Task<> AudioManager::PlayBgmAsync(Category<Kind, Row> bank, Kind& playing, BgmSwitches& switches,
                                  Kind targetKind, float fadeOutSecond, float fadeInSecond) {
    if (!bank.clips.contains(targetKind)) co_return;
    // Switches run one after another: a later one replaces what an earlier one started.
    const std::uint64_t ticket = ++switches.issued;
    // A ticket's turn comes when all earlier ones have finished. With both counters at 0, the
    // first call draws ticket 1 and 0 + 1 equals 1, so it runs at once. A second call draws 2 and
    // waits until finished becomes 1.
    if (switches.finished + 1 != ticket) {
        co_await engine::WaitUntil([&switches, ticket] { return switches.finished + 1 == ticket; });
    }
    // The destructor counts the switch as finished on each way out from here, including the early
    // return and an exception. Without that, later tickets would wait forever. It is created only
    // after the wait, so a switch can't count itself finished before its turn.
    struct Finish {
        BgmSwitches& switches;
        ~Finish() { ++switches.finished; }
    } finish{switches};
    // The old BGM's stop is awaited before the new one starts, so the two calls do not overlap.
    // There is no shortcut for the kind already playing: asking for it again stops and restarts
    // it.
    if (playing != Kind::None) {
        if (AudioPlayerGroup* current = GroupOf(bank, playing)) co_await current->StopAsync(0, fadeOutSecond);
        // Cleared before the new start, so if the group is missing or the start fails, no BGM is
        // recorded as playing.
        playing = Kind::None;
    }
    // Looked up only now because the kind may have been unloaded during the waits above; the
    // contains test at the top does not cover that time.
    AudioPlayerGroup* group = GroupOf(bank, targetKind);
    if (!group) co_return;
    const int started = co_await group->PlayAsync(fadeInSecond, {}, {});
    // A negative result means that nothing started, so the kind is not recorded.
    if (started >= 0) playing = targetKind;
}

// --- Out-game BGM ---

Task<> AudioManager::PlayOutGameBgmAsync(OutGameBGM::Kind targetKind, float fadeOutSecond,
                                         float fadeInSecond) {
    // Out-game and in-game BGM each have their own playing kind and switch counters, so a switch
    // in one does not queue behind a switch in the other.
    return PlayBgmAsync(OutGameBgmBank(), playingOutGameBGM_, outGameBgmSwitches_, targetKind, fadeOutSecond,
                        fadeInSecond);
}
Task<> AudioManager::StopPlayingOutGameBgmAsync(float fadeOutSecond) {
    if (playingOutGameBGM_ == OutGameBGM::Kind::None) co_return;
    co_await StopOutGameBgmAsync(playingOutGameBGM_, fadeOutSecond);
    playingOutGameBGM_ = OutGameBGM::Kind::None;
}
// Stops player 0 of the kind, the same index PlayBgmAsync stops. It does not change
// playingOutGameBGM_; clearing that is left to the caller.
Task<> AudioManager::StopOutGameBgmAsync(OutGameBGM::Kind targetKind, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(OutGameBgmBank(), targetKind))
        co_await group->StopAsync(0, fadeOutSecond);
}
void AudioManager::PauseOutGameBgm(OutGameBGM::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(OutGameBgmBank(), targetKind)) group->PauseAll();
}
void AudioManager::UnPauseOutGameBgm(OutGameBGM::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(OutGameBgmBank(), targetKind)) group->UnPauseAll();
}
// Pausing keeps the recorded kind, which is how UnPausePlayingOutGameBgm later finds the same BGM.
void AudioManager::PausePlayingOutGameBgm() {
    if (playingOutGameBGM_ != OutGameBGM::Kind::None) PauseOutGameBgm(playingOutGameBGM_);
}
void AudioManager::UnPausePlayingOutGameBgm() {
    if (playingOutGameBGM_ != OutGameBGM::Kind::None) UnPauseOutGameBgm(playingOutGameBGM_);
}

// --- Out-game jingle, sound and voice ---

Task<> AudioManager::PlayOutGameJingleAsync(OutGameJingle::Kind targetKind) {
    // The group is checked before the ducking call, so a jingle that can't be played does not
    // affect the BGM volume.
    AudioPlayerGroup* group = GroupOf(OutGameJingleBank(), targetKind);
    if (!group) co_return;
    SetDuckBgmVolumeWhenJinglePlayed(bgmDuckingRateWhenJinglePlayed_);
    co_await group->PlayAsync(0, {}, {});
}
void AudioManager::PlayOneShotOutGameSound(OutGameSound::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(OutGameSoundBank(), targetKind)) group->PlayOneShot();
}
Task<> AudioManager::StopOutGameSoundAsync(OutGameSound::Kind targetKind, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(OutGameSoundBank(), targetKind))
        co_await group->StopAsync(0, fadeOutSecond);
}
// onStopped is handed to the group only if there is one. For a kind without a group the task
// completes and the callback is never called.
Task<> AudioManager::PlayOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                           StoppedCallback onStopped) {
    AudioPlayerGroup* group = GroupOf(OutGameVoiceBank(), targetKind);
    if (!group) co_return;
    // Ducking is set before the voice starts, and only once its group is known to exist. Voices
    // use their own rate, separate from the jingle rate.
    SetDuckBgmVolumeWhenVoicePlayed(bgmDuckingRateWhenVoicePlayed_);
    co_await group->PlayAsync(fadeInSecond, std::move(onStopped), {});
}
Task<> AudioManager::StopOutGameVoiceAsync(OutGameCharacterVoice::Kind targetKind, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(OutGameVoiceBank(), targetKind))
        co_await group->StopAsync(0, fadeOutSecond);
}

// --- In-game BGM ---

Task<> AudioManager::PlayInGameBgmAsync(InGameBGM::Kind targetKind, float fadeOutSecond, float fadeInSecond) {
    // Same switching rules as the out-game BGM, with the in-game record and counters.
    return PlayBgmAsync(InGameBgmBank(), playingInGameBGM_, inGameBgmSwitches_, targetKind, fadeOutSecond,
                        fadeInSecond);
}
Task<> AudioManager::StopPlayingInGameBgmAsync(float fadeOutSecond) {
    if (playingInGameBGM_ == InGameBGM::Kind::None) co_return;
    co_await StopInGameBgmAsync(playingInGameBGM_, fadeOutSecond);
    playingInGameBGM_ = InGameBGM::Kind::None;
}
// Like its out-game counterpart, this leaves the recorded playing kind unchanged.
Task<> AudioManager::StopInGameBgmAsync(InGameBGM::Kind targetKind, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(InGameBgmBank(), targetKind))
        co_await group->StopAsync(0, fadeOutSecond);
}
void AudioManager::PauseInGameBgm(InGameBGM::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(InGameBgmBank(), targetKind)) group->PauseAll();
}
void AudioManager::UnPauseInGameBgm(InGameBGM::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(InGameBgmBank(), targetKind)) group->UnPauseAll();
}
void AudioManager::PausePlayingInGameBgm() {
    if (playingInGameBGM_ != InGameBGM::Kind::None) PauseInGameBgm(playingInGameBGM_);
}
void AudioManager::UnPausePlayingInGameBgm() {
    if (playingInGameBGM_ != InGameBGM::Kind::None) UnPauseInGameBgm(playingInGameBGM_);
}

// --- In-game jingle, sounds and voice ---

Task<> AudioManager::PlayInGameJingleAsync(InGameJingle::Kind targetKind) {
    AudioPlayerGroup* group = GroupOf(InGameJingleBank(), targetKind);
    if (!group) co_return;
    // Must stay after the group check, so that a missing jingle leaves the BGM volume untouched.
    SetDuckBgmVolumeWhenJinglePlayed(bgmDuckingRateWhenJinglePlayed_);
    co_await group->PlayAsync(0, {}, {});
}
void AudioManager::PlayOneShotInGameCommonSound(InGameCommonSound::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(InGameCommonSoundBank(), targetKind)) group->PlayOneShot();
}
void AudioManager::PlayInGameCommonSound(InGameCommonSound::Kind targetKind) {
    // Forget detaches the task, so the caller gets neither its result nor a point to wait on.
    // PlayInGameCommonSoundAsync is the variant that returns the result.
    if (AudioPlayerGroup* group = GroupOf(InGameCommonSoundBank(), targetKind))
        group->PlayAsync(0, {}, {}).Forget();
}
Task<int> AudioManager::PlayInGameCommonSoundAsync(InGameCommonSound::Kind targetKind) {
    AudioPlayerGroup* group = GroupOf(InGameCommonSoundBank(), targetKind);
    // -1 stands for "not started", in line with PlayBgmAsync, which takes only results of 0 or
    // more as a start.
    if (!group) co_return -1;
    co_return co_await group->PlayAsync(0, {}, {});
}
Task<> AudioManager::StopInGameCommonSoundAsync(InGameCommonSound::Kind targetKind,
                                                std::uint16_t playerListIndex, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(InGameCommonSoundBank(), targetKind))
        co_await group->StopAsync(playerListIndex, fadeOutSecond);
}
// Both callbacks are moved into the group's play call; if the kind has no group, neither is
// called.
void AudioManager::PlayInGamePlayerSound(InGamePlayerSound::Kind targetKind, float fadeInSecond,
                                         StoppedCallback onStopped, StartCallback onStartPlay) {
    if (AudioPlayerGroup* group = GroupOf(InGamePlayerSoundBank(), targetKind))
        group->PlayAsync(fadeInSecond, std::move(onStopped), std::move(onStartPlay)).Forget();
}
Task<int> AudioManager::PlayInGamePlayerSoundAsync(InGamePlayerSound::Kind targetKind, float fadeInSecond) {
    AudioPlayerGroup* group = GroupOf(InGamePlayerSoundBank(), targetKind);
    if (!group) co_return -1;
    co_return co_await group->PlayAsync(fadeInSecond, {}, {});
}
void AudioManager::PlayOneShotInGamePlayerSound(InGamePlayerSound::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(InGamePlayerSoundBank(), targetKind)) group->PlayOneShot();
}
// The index is signed so that a negative value can mean all players. With three players, -1 stops
// them all, 2 stops the last one and 3 does nothing.
Task<> AudioManager::StopInGamePlayerSoundAsync(InGamePlayerSound::Kind targetKind, int targetPlayerListIndex,
                                                float fadeOutSecond) {
    AudioPlayerGroup* group = GroupOf(InGamePlayerSoundBank(), targetKind);
    if (!group) co_return;
    if (targetPlayerListIndex < 0) {
        // StopAll is not awaited, so in this case the task completes without waiting for the
        // fade-out, unlike the single-player stop below.
        group->StopAll(fadeOutSecond);
        co_return;
    }
    if (targetPlayerListIndex >= group->playerCount()) co_return;
    // Both range checks must come before this cast: -1 would turn into 65535 as an unsigned 16-bit
    // index.
    co_await group->StopAsync(static_cast<std::uint16_t>(targetPlayerListIndex), fadeOutSecond);
}
void AudioManager::PlayInGameEnemySound(InGameEnemySound::Kind targetKind) {
    if (AudioPlayerGroup* group = GroupOf(InGameEnemySoundBank(), targetKind))
        group->PlayAsync(0, {}, {}).Forget();
}
Task<int> AudioManager::PlayInGameEnemySoundAsync(InGameEnemySound::Kind targetKind) {
    AudioPlayerGroup* group = GroupOf(InGameEnemySoundBank(), targetKind);
    // Same -1 result for a missing group as the other in-game sounds.
    if (!group) co_return -1;
    co_return co_await group->PlayAsync(0, {}, {});
}
Task<> AudioManager::StopInGameEnemySoundAsync(InGameEnemySound::Kind targetKind,
                                               std::uint16_t playerListIndex, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(InGameEnemySoundBank(), targetKind))
        co_await group->StopAsync(playerListIndex, fadeOutSecond);
}
Task<> AudioManager::PlayInGameVoiceAsync(InGameCharacterVoice::Kind targetKind, float fadeInSecond,
                                          StoppedCallback onStopped) {
    AudioPlayerGroup* group = GroupOf(InGameVoiceBank(), targetKind);
    if (!group) co_return;
    // Uses the same voice ducking rate as the out-game voices, again only after the group was
    // found.
    SetDuckBgmVolumeWhenVoicePlayed(bgmDuckingRateWhenVoicePlayed_);
    co_await group->PlayAsync(fadeInSecond, std::move(onStopped), {});
}
Task<> AudioManager::StopInGameVoiceAsync(InGameCharacterVoice::Kind targetKind, float fadeOutSecond) {
    if (AudioPlayerGroup* group = GroupOf(InGameVoiceBank(), targetKind))
        co_await group->StopAsync(0, fadeOutSecond);
}

}  // namespace KorvoAudioDefinition
