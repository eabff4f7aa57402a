#pragma once
// The audio tests of the game side: the null audio device, the game's mixer, the component
// registry with the audio components and the player template from content/templates.
#include <cstdint>
#include <memory>

#include "AudioFixture.h"
#include "audio/AudioClipInfo.h"
#include "audio/AudioComponents.h"
#include "audio/AudioPlayer.h"
#include "audio/AudioPlayerGroup.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"

namespace audiogametest {

using KorvoAudioDefinition::AudioClipInfo;
using KorvoAudioDefinition::AudioPlayer;
using KorvoAudioDefinition::AudioPlayerGroup;
using Status = KorvoAudioDefinition::AudioPlayer::Status;

class AudioGameTest : public audiotest::AudioTest {
  protected:
    void SetUp() override {
        audiotest::AudioTest::SetUp();
        registry_ = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterEngineComponents(*registry_);
        RegisterAudioComponents(*registry_);
        prefab_ = KorvoAudioDefinition::AudioPlayerPrefab(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")), registry_);
        mixer_ = KorvoAudioDefinition::MainAudioMixer::Create();
    }

    // A loaded descriptor of a constant clip.
    static std::shared_ptr<AudioClipInfo> Descriptor(double seconds, float baseVolume = 1.0f,
                                                     std::uint8_t maxSimultaneous = 1, float coolTime = 0.0f,
                                                     bool loop = false, int id = 100) {
        auto info = std::make_shared<AudioClipInfo>(id, loop, baseVolume, maxSimultaneous, coolTime);
        info->RegisterLoadedAudio(audiotest::ConstantClip(seconds, 0.5f));
        return info;
    }

    // A player made from the template and set up on the master group.
    AudioPlayer* NewPlayer(std::shared_ptr<AudioClipInfo> info) {
        engine::GameObject* object = prefab_.Instantiate(nullptr);
        auto* player = object->GetComponent<AudioPlayer>();
        player->SetUp(0, mixer_->master(), std::move(info));
        return player;
    }

    AudioPlayerGroup* NewGroup(std::shared_ptr<AudioClipInfo> info) {
        AudioPlayerGroup* group = AudioPlayerGroup::CreateInstance(nullptr, "Group");
        group->Setup(mixer_->master(), prefab_, std::move(info));
        return group;
    }

    std::shared_ptr<engine::ComponentRegistry> registry_;
    KorvoAudioDefinition::AudioPlayerPrefab prefab_;
    std::shared_ptr<engine::AudioMixer> mixer_;
};

}  // namespace audiogametest
