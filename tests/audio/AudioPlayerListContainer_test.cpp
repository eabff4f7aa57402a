/*
 * Checks a container that keeps one group of audio players per clip descriptor and places that
 * group under its own transform. The tests add, look up and remove groups by descriptor, and run a
 * frame before they check that a destroyed object is gone. Setup has to come before the first add,
 * because it supplies the mixer group and the player template.
 */
#include "audio/AudioPlayerListContainer.h"

#include <gtest/gtest.h>

#include "AudioGameFixture.h"

namespace {

using namespace audiogametest;
using KorvoAudioDefinition::AudioPlayerListContainer;

class AudioPlayerListContainerTest : public AudioGameTest {
  protected:
    // Routes the container to the BGM mixer group, so the players created later should report that
    // same group as their output.
    AudioPlayerListContainer* NewContainer() {
        AudioPlayerListContainer* container = AudioPlayerListContainer::CreateInstance(nullptr, "Container");
        container->Setup(mixer_->FindGroup(KorvoAudioDefinition::MainAudioMixer::BGM), prefab_);
        return container;
    }
};

TEST_F(AudioPlayerListContainerTest, EachLoadedDescriptorGetsOneGroupOfItsPlayersOnTheCategorysMixerGroup) {
    AudioPlayerListContainer* container = NewContainer();
    const auto info = Descriptor(1.0, 1.0f, 2);
    container->AddAudioPlayerList(info);
    AudioPlayerGroup* group = container->GetAudioPlayerList(info);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "AudioPlayerList");
    EXPECT_EQ(group->transform()->parent(), container->transform());
    EXPECT_EQ(group->playerCount(), 2);
    EXPECT_EQ(group->player(1)->audioSource()->outputAudioMixerGroup()->name(), "BGM");
    // Adding again keeps the first group; an equal descriptor (same kind, same clip) finds it too.
    container->AddAudioPlayerList(info);
    EXPECT_EQ(container->groupCount(), 1u);
    // The twin has volume 0.5 against 1.0 and four players against two. Neither may affect the
    // lookup, since it shares the clip id and the clip.
    auto twin = std::make_shared<AudioClipInfo>(info->audioClipId(), false, 0.5f, 4, 0.0f);
    twin->RegisterLoadedAudio(info->audioClip());
    EXPECT_EQ(container->GetAudioPlayerList(twin), group);
    // The last argument gives this descriptor id 200, so it needs a second group.
    container->AddAudioPlayerList(Descriptor(1.0, 1.0f, 1, 0.0f, false, 200));
    EXPECT_EQ(container->groupCount(), 2u);
}

TEST_F(AudioPlayerListContainerTest, RemovingDisposesTheGroupAndAbsentDescriptorsFindNothing) {
    AudioPlayerListContainer* container = NewContainer();
    const auto info = Descriptor(1.0, 1.0f, 2);
    container->AddAudioPlayerList(info);
    // An ObjectRef turns false once its object is destroyed, which a raw pointer could not show
    // after the frame below.
    const engine::ObjectRef<AudioPlayerGroup> group = container->GetAudioPlayerList(info);
    container->RemoveAudioPlayerList(info);
    EXPECT_EQ(container->GetAudioPlayerList(info), nullptr);
    Frame();
    EXPECT_FALSE(group);
    // Removing an absent or a null descriptor, and adding a null one, must leave the container
    // empty without failing.
    container->RemoveAudioPlayerList(info);
    container->RemoveAudioPlayerList(nullptr);
    container->AddAudioPlayerList(nullptr);
    EXPECT_EQ(container->GetAudioPlayerList(nullptr), nullptr);
    EXPECT_EQ(container->GetAudioPlayerList(Descriptor(1.0)), nullptr);
    EXPECT_EQ(container->groupCount(), 0u);
}

TEST_F(AudioPlayerListContainerTest, AContainerWithoutATemplateAddsNoGroups) {
    AudioPlayerListContainer* container = AudioPlayerListContainer::CreateInstance(nullptr, "Empty");
    // With an empty template the lookup gives null rather than a group without players.
    container->Setup(mixer_->master(), {});
    const auto info = Descriptor(1.0);
    container->AddAudioPlayerList(info);
    EXPECT_EQ(container->GetAudioPlayerList(info), nullptr);
    EXPECT_EQ(container->groupCount(), 0u);
}

TEST_F(AudioPlayerListContainerTest, DisposeEndsEveryGroupAndTheContainerItself) {
    AudioPlayerListContainer* container = NewContainer();
    container->AddAudioPlayerList(Descriptor(1.0, 1.0f, 1, 0.0f, false, 1));
    container->AddAudioPlayerList(Descriptor(1.0, 1.0f, 1, 0.0f, false, 2));
    const engine::ObjectRef<AudioPlayerListContainer> ref = container;
    container->Dispose();
    // The count falls to zero inside Dispose, while the container object itself is gone only after
    // the next frame.
    EXPECT_EQ(container->groupCount(), 0u);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(scene_->GetRootGameObjects().empty());
}

}  // namespace
