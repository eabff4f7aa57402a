/*
 * Shares one clip among a fixed row of players used in rotation. Setup() makes the players, and
 * their position in audioPlayers_ is the index they report when they stop. PlayAsync() and
 * PlayScheduledAsync() check isPossiblePlaySound_ and then meet in PlayOnTurnAsync(), which closes
 * that flag for some frames, tries the player at nextPlayerIndex_ and moves the turn on. Stop,
 * pause, mute and pitch bypass the rotation and go directly to the players.
 */
#include "audio/AudioPlayerGroup.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/templates/FieldReader.h"

namespace KorvoAudioDefinition {

using engine::Task;

AudioPlayerGroup* AudioPlayerGroup::CreateInstance(engine::Transform* parent,
                                                   const std::string& gameObjectName) {
    engine::GameObject* object = engine::GameObject::Create(gameObjectName, parent);
    object->transform()->SetLocalPosition(engine::Vector3::zero);
    return object->AddComponent<AudioPlayerGroup>();
}

void AudioPlayerGroup::Setup(std::shared_ptr<engine::AudioMixerGroup> mixerGroup,
                             const AudioPlayerPrefab& auioPlayerPrefab,
                             std::shared_ptr<AudioClipInfo> audioClipInfo) {
    // Returning here leaves the group without players; later starts then give -1.
    if (!audioClipInfo || audioClipInfo->maxSimultaneous() == 0) return;
    audioClipInfo_ = std::move(audioClipInfo);
    audioPlayers_.clear();
    isPossiblePlaySound_ = true;
    // Reports why creation stopped. Players made before the failure are kept, so the group still
    // works with fewer. The clip id is read from the member because the parameter has been moved
    // from.
    const auto refuse = [&](const std::string& why) {
        engine::Debug::LogError("[Audio] The player template \"" + auioPlayerPrefab.name() + "\" " + why +
                                "; the group of clip " + std::to_string(audioClipInfo_->audioClipId()) +
                                " has " + std::to_string(audioPlayers_.size()) + " players.");
    };
    if (!auioPlayerPrefab) return refuse("is missing");
    for (int i = 0; i < audioClipInfo_->maxSimultaneous(); ++i) {
        engine::GameObject* instance = nullptr;
        try {
            instance = auioPlayerPrefab.Instantiate(transform());
        } catch (const engine::TemplateError& error) {
            return refuse(std::string("cannot be made: ") + error.what());
        }
        instance->transform()->SetLocalPosition(engine::Vector3::zero);
        AudioPlayer* player = instance->GetComponent<AudioPlayer>();
        if (!player) {
            // The instance is already a child of the group, so it has to be destroyed here or it
            // would linger without an owner.
            engine::Destroy(instance);
            return refuse("has no AudioPlayer");
        }
        player->SetUp(static_cast<std::uint16_t>(i), mixerGroup, audioClipInfo_);
        audioPlayers_.emplace_back(player);
    }
}

// Gives null for a destroyed player as well as for a bad index, so callers test the result instead
// of the range. In an empty group this covers index 0.
AudioPlayer* AudioPlayerGroup::player(int index) const {
    if (index < 0 || index >= playerCount()) return nullptr;
    return audioPlayers_[static_cast<std::size_t>(index)].Get();
}

Task<int> AudioPlayerGroup::PlayAsync(float fadeInSecond, AudioPlayer::StoppedCallback onStopped,
                                      StartCallback onStartPlay) {
    if (!isPossiblePlaySound_) co_return -1;
    const int result = co_await PlayOnTurnAsync(fadeInSecond, std::move(onStopped), std::nullopt);
    // Runs after the awaited start, so with a fade-in the callback comes when the fade has
    // finished. A busy player is reported too, as -1.
    if (onStartPlay) onStartPlay(result);
    co_return result;
}

Task<int> AudioPlayerGroup::PlayScheduledAsync(double delaySecond, float fadeInSecond,
                                               AudioPlayer::StoppedCallback onStopped) {
    if (!isPossiblePlaySound_) co_return -1;
    co_return co_await PlayOnTurnAsync(fadeInSecond, std::move(onStopped), delaySecond);
}

Task<int> AudioPlayerGroup::PlayOnTurnAsync(float fadeInSecond, AudioPlayer::StoppedCallback onStopped,
                                            std::optional<double> delaySecond) {
    // The window opens before the turn is looked at: an attempt that starts nothing opens it too.
    ExclusiveSimultaneousPlayAsync(GetCancellationTokenOnDestroy()).Forget();
    int result = -1;
    // Copied because nextPlayerIndex_ can change during the awaits below, for example when
    // StopAll() resets it; the result must name the player that was started.
    const std::uint16_t turn = nextPlayerIndex_;
    // Only Ready counts as free. A player that is fading, paused or cooling down is skipped, and
    // the search does not go on to the next one.
    if (AudioPlayer* target = player(turn); target && target->IsPossiblePlay()) {
        if (delaySecond) {
            co_await target->PlayScheduledAsync(*delaySecond, fadeInSecond, std::move(onStopped));
        } else {
            co_await target->PlayAsync(fadeInSecond, std::move(onStopped));
        }
        result = turn;
    }
    // A busy player loses its turn; a fading-in one keeps it until its fade has finished.
    AdvanceTurn();
    co_return result;
}

void AudioPlayerGroup::PlayOneShot() {
    if (AudioPlayer* target = player(nextPlayerIndex_)) target->PlayOneShot();
    AdvanceTurn();
}

Task<> AudioPlayerGroup::StopAsync(std::uint16_t targetPlayerListIndex, float fadeOutSecond) {
    AudioPlayer* target = player(targetPlayerListIndex);
    if (!target || target->CurrentStatus() != AudioPlayer::Status::Playing) co_return;
    co_await target->StopAsync(fadeOutSecond);
}

// Starts the stops without awaiting them. The turn returns to 0 at once, so a start made while
// player 0 is still fading out finds it busy and gives -1.
void AudioPlayerGroup::StopAll(float fadeOutSecond) {
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->StopAsync(fadeOutSecond).Forget();
    nextPlayerIndex_ = 0;
}

void AudioPlayerGroup::PauseAll() {
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->Pause();
}

void AudioPlayerGroup::UnPauseAll() {
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->UnPause();
}

void AudioPlayerGroup::SetMuteAll(bool isMute) {
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->SetMute(isMute);
}

void AudioPlayerGroup::SetPlayPitch(float mixerPlayPitch, float audioSourcePlayPitch) {
    // Only stored here for GetPlayPitch(); the players receive the other value.
    mixerPlayPitch_ = mixerPlayPitch;
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->SetPlayPitch(audioSourcePlayPitch);
}

void AudioPlayerGroup::Dispose() {
    for (const auto& ref : audioPlayers_)
        if (AudioPlayer* target = ref.Get()) target->Dispose();
    audioPlayers_.clear();
    audioClipInfo_.reset();
    engine::Destroy(gameObject());
}

Task<> AudioPlayerGroup::ExclusiveSimultaneousPlayAsync(engine::CancellationToken cancellation) {
    // Closed before the wait begins, so a second attempt in the same frame is already refused.
    // PlayAsync() and PlayScheduledAsync() test the flag first, which keeps two windows from
    // overlapping.
    isPossiblePlaySound_ = false;
    co_await engine::DelayFrame(PlayIntervalFrame, engine::PlayerLoopTiming::Update, cancellation);
    isPossiblePlaySound_ = true;
}

void AudioPlayerGroup::AdvanceTurn() {
    ++nextPlayerIndex_;
    // With three players the turn runs 0, 1, 2, 0. With none, 1 >= 0 brings it back to 0.
    if (nextPlayerIndex_ >= audioPlayers_.size()) nextPlayerIndex_ = 0;
}

}  // namespace KorvoAudioDefinition
