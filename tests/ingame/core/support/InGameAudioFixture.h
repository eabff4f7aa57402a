/*
 * Gives in-game tests an audio manager whose sounds can be registered by kind and then counted
 * while they play. SetUp builds the manager, hands it the mixer and makes its containers; a test
 * then registers the kinds it needs, runs the game by steps and reads the number of playing
 * sources. Registration relies on the containers, so it has to come after SetUp.
 */
#pragma once
// The in-game fixture with an audio manager on the null audio device: a long clip registered
// for the common, player and enemy sound kinds and the character voices a test names, and a count
// of the sources playing.
#include <memory>

#include "audio/AudioGameFixture.h"
#include "audio/AudioManager.h"
#include "audio/AudioPlayerListContainer.h"
#include "ingame/core/InGameFixture.h"

namespace ingametest {

// Derives from the real manager to reach its container fields and kind-to-clip maps, which a test
// fills directly.
class InGameAudioManager : public KorvoAudioDefinition::AudioManager {
  public:
    void MakeContainers(const KorvoAudioDefinition::AudioPlayerPrefab& prefab) {
        // The loop goes over the addresses of the fields, so that each assignment lands in the
        // manager itself and not in a copy.
        for (auto* field : {&inGameCommonSoundPlayerListContainer_, &inGamePlayerSoundPlayerListContainer_,
                            &inGameEnemySoundPlayerListContainer_, &inGameVoicePlayerListContainer_}) {
            // Parented to the manager, because PlayingSources searches from the manager's object
            // downwards.
            auto* container =
                KorvoAudioDefinition::AudioPlayerListContainer::CreateInstance(transform(), "Container");
            container->Setup(GetAudioMixerGroup(AudioMixerChannel::Master), prefab);
            *field = container;
        }
    }
    // The kind's enum type picks the overload. Both the map and the container get the same info,
    // and the container pointer is used unchecked, so MakeContainers must have run.
    void Register(KorvoAudioDefinition::InGameCommonSound::Kind kind,
                  std::shared_ptr<KorvoAudioDefinition::AudioClipInfo> info) {
        inGameCommonSoundKindToAudioClipInfo_[kind] = info;
        inGameCommonSoundPlayerListContainer_->AddAudioPlayerList(info);
    }
    void Register(KorvoAudioDefinition::InGamePlayerSound::Kind kind,
                  std::shared_ptr<KorvoAudioDefinition::AudioClipInfo> info) {
        inGamePlayerSoundKindToAudioClipInfo_[kind] = info;
        inGamePlayerSoundPlayerListContainer_->AddAudioPlayerList(info);
    }
    void Register(KorvoAudioDefinition::InGameEnemySound::Kind kind,
                  std::shared_ptr<KorvoAudioDefinition::AudioClipInfo> info) {
        inGameEnemySoundKindToAudioClipInfo_[kind] = info;
        inGameEnemySoundPlayerListContainer_->AddAudioPlayerList(info);
    }
    void Register(KorvoAudioDefinition::InGameCharacterVoice::Kind kind,
                  std::shared_ptr<KorvoAudioDefinition::AudioClipInfo> info) {
        inGameVoiceKindToAudioClipInfo_[kind] = info;
        inGameVoicePlayerListContainer_->AddAudioPlayerList(info);
    }
};

class InGameAudioTest : public audiogametest::AudioGameTest {
  protected:
    void SetUp() override {
        AudioGameTest::SetUp();
        game_ = CreateGameController();
        audio_ = engine::GameObject::Create("AudioManager")->AddComponent<InGameAudioManager>();
        // Set before MakeContainers, which asks the manager for its Master mixer group.
        audio_->SetMainAudioMixer(mixer_);
        audio_->MakeContainers(prefab_);
    }

    // A ten-second clip for the kind, up to four at once.
    template <class Kind>
    void RegisterSound(Kind kind) {
        // A kind whose type has no Register overload fails to compile here.
        audio_->Register(kind, Descriptor(10.0, 1.0f, 4));
    }
    // Counts over all four sound groups together; a player without a source counts as silent.
    int PlayingSources() const {
        int playing = 0;
        for (auto* player :
             audio_->gameObject()->GetComponentsInChildren<KorvoAudioDefinition::AudioPlayer>())
            if (player->audioSource() && player->audioSource()->isPlaying()) ++playing;
        return playing;
    }
    // Passes the fixed time step as the frame's length, so equal numbers of steps cover equal
    // time.
    void Step() { Frame(engine::Time::fixedDeltaTime()); }

    GameManager* game_ = nullptr;
    InGameAudioManager* audio_ = nullptr;
};

}  // namespace ingametest
