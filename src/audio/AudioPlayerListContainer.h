#pragma once
// The player groups of one sound category, one per loaded clip descriptor, all on the category's
// mixer group and made from its player template. Groups are child objects named
// "AudioPlayerList". Main thread.
#include <memory>
#include <string>
#include <unordered_map>

#include "audio/AudioClipInfo.h"
#include "audio/AudioPlayerGroup.h"
#include "audio/AudioPlayerPrefab.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"

namespace KorvoAudioDefinition {

class AudioPlayerListContainer : public engine::Component {
  public:
    // A new object named `gameObjectName` under `parent` (at its origin) carrying a new container.
    static AudioPlayerListContainer* CreateInstance(engine::Transform* parent,
                                                    const std::string& gameObjectName);

    void Setup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup, AudioPlayerPrefab audioPlayerPrefab);
    // Creates the descriptor's group, unless the descriptor is missing or already has one, or the
    // container has no template.
    void AddAudioPlayerList(const std::shared_ptr<AudioClipInfo>& audioClipInfo);
    // Disposes and forgets the descriptor's group, if it has one.
    void RemoveAudioPlayerList(const std::shared_ptr<AudioClipInfo>& audioClipInfo);
    // The descriptor's group, or nullptr.
    AudioPlayerGroup* GetAudioPlayerList(const std::shared_ptr<AudioClipInfo>& audioClipInfo) const;
    // Disposes every group and destroys the container's object.
    virtual void Dispose();

    std::size_t groupCount() const { return audioClipToAudioPlayerGroupDict_.size(); }

  private:
    std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup_;
    AudioPlayerPrefab audioPlayerPrefab_;
    std::unordered_map<std::shared_ptr<AudioClipInfo>, engine::ObjectRef<AudioPlayerGroup>, AudioClipInfoHash,
                       AudioClipInfoEqual>
        audioClipToAudioPlayerGroupDict_;
};

}  // namespace KorvoAudioDefinition
