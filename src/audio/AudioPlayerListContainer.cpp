/*
 * Maps each clip descriptor to the player group that plays it. Setup() has to run before
 * AddAudioPlayerList(), which does nothing without a template. The map shares ownership of the
 * descriptors but only refers to the groups, which are objects under this one; removing an entry
 * therefore disposes its group explicitly.
 */
#include "audio/AudioPlayerListContainer.h"

#include <utility>

#include "engine/object/GameObject.h"

namespace KorvoAudioDefinition {

AudioPlayerListContainer* AudioPlayerListContainer::CreateInstance(engine::Transform* parent,
                                                                   const std::string& gameObjectName) {
    engine::GameObject* object = engine::GameObject::Create(gameObjectName, parent);
    object->transform()->SetLocalPosition(engine::Vector3::zero);
    return object->AddComponent<AudioPlayerListContainer>();
}

// Affects groups added from now on; existing ones keep the mixer group and players they were made
// with.
void AudioPlayerListContainer::Setup(std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup,
                                     AudioPlayerPrefab audioPlayerPrefab) {
    audioMixerGroup_ = std::move(audioMixerGroup);
    audioPlayerPrefab_ = std::move(audioPlayerPrefab);
}

void AudioPlayerListContainer::AddAudioPlayerList(const std::shared_ptr<AudioClipInfo>& audioClipInfo) {
    // The duplicate test comes before creation, since emplace() would refuse a second entry and
    // leave the new group object without one.
    if (!audioClipInfo || !audioPlayerPrefab_ || audioClipToAudioPlayerGroupDict_.contains(audioClipInfo))
        return;
    AudioPlayerGroup* group = AudioPlayerGroup::CreateInstance(transform(), "AudioPlayerList");
    group->Setup(audioMixerGroup_, audioPlayerPrefab_, audioClipInfo);
    // Stored even if Setup() made no players, so the descriptor counts as added.
    audioClipToAudioPlayerGroupDict_.emplace(audioClipInfo, group);
}

void AudioPlayerListContainer::RemoveAudioPlayerList(const std::shared_ptr<AudioClipInfo>& audioClipInfo) {
    if (!audioClipInfo) return;
    const auto found = audioClipToAudioPlayerGroupDict_.find(audioClipInfo);
    if (found == audioClipToAudioPlayerGroupDict_.end()) return;
    if (AudioPlayerGroup* group = found->second.Get()) group->Dispose();
    // Erasing by iterator avoids reading the argument again: it may refer to the group's own
    // audioClipInfo(), which Dispose() has just reset.
    audioClipToAudioPlayerGroupDict_.erase(found);
}

AudioPlayerGroup* AudioPlayerListContainer::GetAudioPlayerList(
    const std::shared_ptr<AudioClipInfo>& audioClipInfo) const {
    if (!audioClipInfo) return nullptr;
    const auto found = audioClipToAudioPlayerGroupDict_.find(audioClipInfo);
    return found == audioClipToAudioPlayerGroupDict_.end() ? nullptr : found->second.Get();
}

void AudioPlayerListContainer::Dispose() {
    for (const auto& [info, ref] : audioClipToAudioPlayerGroupDict_)
        if (AudioPlayerGroup* group = ref.Get()) group->Dispose();
    audioClipToAudioPlayerGroupDict_.clear();
    engine::Destroy(gameObject());
}

}  // namespace KorvoAudioDefinition
