#pragma once
// The in-game audio manager on the null audio device for the skill and tap tests: the sound kinds
// a test registers play a clip of ten seconds or the given length (up to four at once), and the
// sources playing are counted. Make it after the fixture's set-up and drop it after its tear-down.
#include <map>
#include <memory>

#include "AudioFixture.h"
#include "audio/AudioComponents.h"
#include "audio/AudioPlayer.h"
#include "audio/MainAudioMixer.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/support/InGameAudioFixture.h"

namespace skillprocesstest {

class SkillTestAudio {
  public:
    SkillTestAudio() {
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterEngineComponents(*registry);
        RegisterAudioComponents(*registry);
        const KorvoAudioDefinition::AudioPlayerPrefab prefab(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")), registry);
        audio_ = engine::GameObject::Create("AudioManager")->AddComponent<ingametest::InGameAudioManager>();
        audio_->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio_->MakeContainers(prefab);
    }
    ~SkillTestAudio() { engine::AudioServer::Uninstall(); }
    SkillTestAudio(const SkillTestAudio&) = delete;
    SkillTestAudio& operator=(const SkillTestAudio&) = delete;

    template <class Kind>
    void Register(Kind kind, double seconds = 10.0) {
        auto clip = std::make_shared<KorvoAudioDefinition::AudioClipInfo>(100, false, 1.0f, 4, 0.0f);
        clip->RegisterLoadedAudio(audiotest::ConstantClip(seconds, 0.5f));
        clips_[static_cast<int>(kind)] = clip->audioClip();
        audio_->Register(kind, std::move(clip));
    }
    int PlayingSounds() const { return CountPlaying(nullptr); }
    // The sources playing the clip registered for the kind.
    template <class Kind>
    int PlayingSounds(Kind kind) const {
        const auto found = clips_.find(static_cast<int>(kind));
        return found == clips_.end() ? 0 : CountPlaying(found->second.get());
    }

  private:
    // Every playing source when `clip` is null.
    int CountPlaying(const engine::AudioClip* clip) const {
        int playing = 0;
        for (auto* player :
             audio_->gameObject()->GetComponentsInChildren<KorvoAudioDefinition::AudioPlayer>())
            if (const auto* source = player->audioSource();
                source && source->isPlaying() && (!clip || source->clip().get() == clip))
                ++playing;
        return playing;
    }

    ingametest::InGameAudioManager* audio_ = nullptr;
    // The registered clip of each kind (by value: the kinds of the categories do not overlap).
    std::map<int, std::shared_ptr<const engine::AudioClip>> clips_;
};

}  // namespace skillprocesstest
