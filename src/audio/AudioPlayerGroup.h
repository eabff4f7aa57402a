#pragma once
// The fixed set of players of one loaded clip. It hands out turns (cycling through the players),
// refuses further starts for PlayIntervalFrame frames after each play attempt, and forwards stop,
// pause, mute and pitch to its players. Players are child objects made from the category's
// template when the group is set up and kept until it is disposed. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioClipInfo.h"
#include "audio/AudioPlayer.h"
#include "audio/AudioPlayerPrefab.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace KorvoAudioDefinition {

class AudioPlayerGroup : public engine::Component {
  public:
    // Frames after a play attempt in which further attempts are refused.
    static constexpr int PlayIntervalFrame = 6;
    using StartCallback = std::function<void(int)>;

    // A new object named `gameObjectName` under `parent` (at its origin; at the world origin
    // without a parent) carrying a new group.
    static AudioPlayerGroup* CreateInstance(engine::Transform* parent, const std::string& gameObjectName);

    // Creates descriptor->maxSimultaneous() players (none, and no descriptor, for 0).
    void Setup(std::shared_ptr<engine::AudioMixerGroup> mixerGroup, const AudioPlayerPrefab& auioPlayerPrefab,
               std::shared_ptr<AudioClipInfo> audioClipInfo);
    // Plays on the player whose turn it is: that player's index, or -1 when nothing started
    // (window open, or the player not Ready). onStartPlay gets the same value, except when the
    // window refused the call.
    engine::Task<int> PlayAsync(float fadeInSecond, AudioPlayer::StoppedCallback onStopped,
                                StartCallback onStartPlay);
    // The same through the players' scheduled start, without a start callback.
    engine::Task<int> PlayScheduledAsync(double delaySecond, float fadeInSecond,
                                         AudioPlayer::StoppedCallback onStopped);
    // A one-shot on the player whose turn it is; never refused.
    void PlayOneShot();
    // Stops one player, only if it is exactly Playing.
    engine::Task<> StopAsync(std::uint16_t targetPlayerListIndex, float fadeOutSecond);
    // Stops every player (each only if its source plays) and resets the turn.
    void StopAll(float fadeOutSecond);
    void PauseAll();
    void UnPauseAll();
    void SetMuteAll(bool isMute);
    // Records mixerPlayPitch and gives audioSourcePlayPitch to every player.
    void SetPlayPitch(float mixerPlayPitch, float audioSourcePlayPitch);
    float GetPlayPitch() const { return mixerPlayPitch_; }
    // Disposes the players and destroys the group's object.
    virtual void Dispose();

    const std::shared_ptr<AudioClipInfo>& audioClipInfo() const { return audioClipInfo_; }
    int playerCount() const { return static_cast<int>(audioPlayers_.size()); }
    // nullptr for an index out of range.
    AudioPlayer* player(int index) const;
    std::uint16_t nextPlayerIndex() const { return nextPlayerIndex_; }
    bool isPossiblePlaySound() const { return isPossiblePlaySound_; }

  private:
    engine::Task<int> PlayOnTurnAsync(float fadeInSecond, AudioPlayer::StoppedCallback onStopped,
                                      std::optional<double> delaySecond);
    // The window: refuses starts for PlayIntervalFrame frames.
    engine::Task<> ExclusiveSimultaneousPlayAsync(engine::CancellationToken cancellation);
    void AdvanceTurn();

    std::shared_ptr<AudioClipInfo> audioClipInfo_;
    std::vector<engine::ObjectRef<AudioPlayer>> audioPlayers_;
    std::uint16_t nextPlayerIndex_ = 0;
    float mixerPlayPitch_ = 1.0f;
    bool isPossiblePlaySound_ = true;
};

}  // namespace KorvoAudioDefinition
