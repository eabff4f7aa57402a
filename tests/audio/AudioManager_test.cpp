/*
 * Drives the audio manager against the game's mixer and the null audio device, and reads the
 * results back as mixer parameters, stored rates or rendered samples. A subclass opens the
 * containers and clip maps, so that BGM can be loaded without sound banks. Many tests write a rate
 * through the manager and read the decibel level with Level; those for saved settings, pitch,
 * ducking and disposal build on the same fixture. mixer_ has to be the mixer the manager holds, or
 * Level reads the wrong one.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "AudioGameFixture.h"
#include "LogCapture.h"
#include "TempDirectory.h"
#include "core/save/LocalSaveManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

using namespace audiogametest;
using KorvoAudioDefinition::AudioManager;
using KorvoAudioDefinition::AudioPlayerListContainer;
namespace InGameBGMDefs = KorvoAudioDefinition::InGameBGMDefs;
using KorvoAudioDefinition::MainAudioMixer;
namespace OutGameBGMDefs = KorvoAudioDefinition::OutGameBGMDefs;
using Channel = AudioManager::AudioMixerChannel;
using Key = KorvoLocalSaveKey;

// The manager with the storage the sound banks fill, reachable for tests.
class TestAudioManager : public AudioManager {
  public:
    // Fills every container field, each routed to the BGM group whatever its kind, and returns the
    // out-game BGM one. The mixer has to be set first, as GetAudioMixerGroup answers null without
    // it.
    AudioPlayerListContainer* MakeContainers(const KorvoAudioDefinition::AudioPlayerPrefab& prefab) {
        for (auto* field : AllContainers()) {
            AudioPlayerListContainer* container =
                AudioPlayerListContainer::CreateInstance(nullptr, "Container");
            container->Setup(GetAudioMixerGroup(Channel::BGM), prefab);
            *field = container;
        }
        return outGameBgmPlayerListContainer_.Get();
    }
    // The descriptor goes into both the kind map and the container, because a player group is
    // found in two steps: kind to descriptor, then descriptor to group. MakeContainers must have
    // run before, since the container field is used without a check.
    void LoadOutGameBgm(OutGameBGMDefs::Kind kind, std::shared_ptr<AudioClipInfo> info) {
        outGameBgmKindToAudioClipInfo_[kind] = info;
        outGameBgmPlayerListContainer_->AddAudioPlayerList(info);
    }
    void LoadInGameBgm(InGameBGMDefs::Kind kind, std::shared_ptr<AudioClipInfo> info) {
        inGameBgmKindToAudioClipInfo_[kind] = info;
        inGameBgmPlayerListContainer_->AddAudioPlayerList(info);
    }
    AudioPlayerGroup* OutGameBgmGroup(OutGameBGMDefs::Kind kind) {
        return outGameBgmPlayerListContainer_->GetAudioPlayerList(outGameBgmKindToAudioClipInfo_[kind]);
    }
    // Gives pointers to the fields themselves, not to the containers, so that MakeContainers can
    // assign them and the quit test can copy the references. They are usable only while the
    // manager exists.
    std::vector<engine::ObjectRef<AudioPlayerListContainer>*> AllContainers() {
        return {&outGameBgmPlayerListContainer_,        &outGameJinglePlayerListContainer_,
                &outGameSoundPlayerListContainer_,      &outGameVoicePlayerListContainer_,
                &inGameBgmPlayerListContainer_,         &inGameJinglePlayerListContainer_,
                &inGameCommonSoundPlayerListContainer_, &inGamePlayerSoundPlayerListContainer_,
                &inGameEnemySoundPlayerListContainer_,  &inGameVoicePlayerListContainer_};
    }
};

class AudioManagerTest : public AudioGameTest {
  protected:
    // The data path and the preferences are set up before LocalSaveManager is added, so that
    // nothing from an earlier test reaches it. The base SetUp comes first because it makes mixer_,
    // which the last line hands to the manager.
    void SetUp() override {
        AudioGameTest::SetUp();
        engine::Application::SetPersistentDataPath(folder_.Path());
        engine::PlayerPrefs::ResetForTests();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        save_ = managers->AddComponent<LocalSaveManager>();
        manager_ = managers->AddComponent<TestAudioManager>();
        manager_->SetMainAudioMixer(mixer_);
    }
    // The preferences are reset while the path still points to the temporary folder, and only then
    // is the path cleared. folder_ itself lives on until the fixture is destroyed after TearDown.
    void TearDown() override {
        AudioGameTest::TearDown();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }

    // Starts from NaN, so that if GetFloat leaves the value alone the caller's comparison fails as
    // well: NaN equals nothing and lies near nothing.
    float Level(std::string_view parameter) const {
        float value = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(mixer_->GetFloat(parameter, value)) << parameter;
        return value;
    }

    testsupport::TempDirectory folder_;
    // Both components belong to the Managers object, so these plain pointers must not be used once
    // a test has destroyed what they point to.
    LocalSaveManager* save_ = nullptr;
    TestAudioManager* manager_ = nullptr;
};

// The channels with their fader parameters.
const struct {
    Channel channel;
    std::string_view parameter;
    // Empty for Master, which has a fader but no mixer group that the manager gives out.
    std::string_view group;
} kChannels[] = {
    {Channel::Master, AudioManager::Master_Volume, ""},
    {Channel::OutGameSound, AudioManager::OutGameSE_Volume, MainAudioMixer::OutGameSE},
    {Channel::CharacterVoice, AudioManager::CharacterVoice_Volume, MainAudioMixer::CharacterVoice},
    {Channel::Jingle, AudioManager::Jingle_Volume, MainAudioMixer::Jingle},
    {Channel::BGM, AudioManager::BGM_Volume, MainAudioMixer::BGM},
    {Channel::InGameCommonSE, AudioManager::InGameCommonSE_Volume, MainAudioMixer::InGameCommonSE},
    {Channel::InGamePlayerSE, AudioManager::InGamePlayerSE_Volume, MainAudioMixer::InGamePlayerSE},
    {Channel::InGameEnemySE, AudioManager::InGameEnemySE_Volume, MainAudioMixer::InGameEnemySE},
};

TEST_F(AudioManagerTest, AVolumeRateBecomesItsDecibelLevelWithinMinusEightyToZeroAndIsStoredAsGiven) {
    const struct {
        float rate;
        float level;
    } cases[] = {{0.0f, -80.0f},   {0.5f, -6.0206f}, {1.0f, 0.0f},    {1.5f, 0.0f},       {0.0001f, -80.0f},
                 {0.001f, -60.0f}, {0.1f, -20.0f},   {-2.0f, -80.0f}, {0.00005f, -80.0f}, {0.9f, -0.91515f}};
    for (const auto& channel : kChannels) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << channel.parameter << " at " << c.rate);
            manager_->SetVolumeRateAudioMixerChannel(channel.channel, c.rate);
            EXPECT_NEAR(Level(channel.parameter), c.level, 1e-3f);
            EXPECT_EQ(manager_->GetVolumeRateAudioMixerChannel(channel.channel), c.rate);
        }
    }
    // NaN ends at the floor instead of reaching the mixer. Only the level is checked, because a
    // stored NaN would not compare equal to itself.
    manager_->SetBgmVolumeRate(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Level(AudioManager::BGM_Volume), -80.0f);
    // None and values outside the enumeration are ignored.
    manager_->SetVolumeRateAudioMixerChannel(Channel::None, 0.5f);
    manager_->SetVolumeRateAudioMixerChannel(static_cast<Channel>(42), 0.5f);
    EXPECT_EQ(manager_->GetVolumeRateAudioMixerChannel(Channel::None), 0.0f);
    EXPECT_EQ(manager_->GetVolumeRateAudioMixerChannel(static_cast<Channel>(42)), 0.0f);
}

// Each setter gets a rate of its own, so a value written to the wrong channel shows up as a wrong
// level: 0.25 is -12.0412 dB, 0.1 is -20 and 0.01 is -40.
TEST_F(AudioManagerTest, EachNamedVolumeSetterWritesItsOwnChannelAndTheSoundRateAllFourEffectChannels) {
    manager_->SetMasterVolumeRate(0.9f);
    manager_->SetBgmVolumeRate(0.5f);
    manager_->SetJingleVolumeRate(0.25f);
    manager_->SetVoiceVolumeRate(0.1f);
    manager_->SetSoundVolumeRate(0.01f);
    EXPECT_NEAR(Level(AudioManager::Master_Volume), -0.91515f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::BGM_Volume), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::Jingle_Volume), -12.0412f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::CharacterVoice_Volume), -20.0f, 1e-3f);
    for (auto parameter : {AudioManager::OutGameSE_Volume, AudioManager::InGameCommonSE_Volume,
                           AudioManager::InGamePlayerSE_Volume, AudioManager::InGameEnemySE_Volume})
        EXPECT_NEAR(Level(parameter), -40.0f, 1e-3f) << parameter;
    EXPECT_EQ(manager_->currentOutGameSoundVolumeRate(), 0.01f);
    EXPECT_EQ(manager_->currentInGameCommonSoundVolumeRate(), 0.01f);
    EXPECT_EQ(manager_->currentInGamePlayerSoundVolumeRate(), 0.01f);
    EXPECT_EQ(manager_->currentInGameEnemySoundVolumeRate(), 0.01f);
    EXPECT_EQ(manager_->currentCharaVoiceVolumeRate(), 0.1f);
}

// The two functions are inverse only between the limits. ToDecibel sends 0.0001 to -800, although
// the formula would give -80, and caps rates above 1 at 0 dB. FromDecibel answers 0 at -80 and
// below but has no cap at 0 dB, so 6.0206 dB gives 2.
TEST_F(AudioManagerTest, TheDecibelRuleAndItsInverse) {
    const struct {
        float rate;
        float decibels;
    } toDecibel[] = {{0.0001f, -800.0f}, {0.001f, -60.0f}, {0.5f, -6.0206f},
                     {1.0f, 0.0f},       {2.0f, 0.0f},     {-1.0f, -800.0f}};
    for (const auto& c : toDecibel)
        EXPECT_NEAR(AudioManager::ToDecibel(c.rate), c.decibels, 1e-3f) << c.rate;
    const struct {
        float decibels;
        float rate;
    } fromDecibel[] = {{-80.0f, 0.0f},  {-6.0206f, 0.5f},     {0.0f, 1.0f},
                       {-800.0f, 0.0f}, {-79.0f, 1.1220e-4f}, {6.0206f, 2.0f}};
    // The tolerance is relative because the rates span several orders of magnitude; the added 1e-7
    // keeps it above zero where the expected rate is 0.
    for (const auto& c : fromDecibel)
        EXPECT_NEAR(AudioManager::FromDecibel(c.decibels), c.rate, c.rate * 1e-3f + 1e-7f) << c.decibels;
}

// Thresholds take the result of ToDecibel as it is: a rate of 0 or 0.00001 becomes -800, where a
// channel fader would stop at -80.
TEST_F(AudioManagerTest, ADuckingRateBecomesItsThresholdWithoutTheMinusEightyFloor) {
    const struct {
        float rate;
        float threshold;
    } cases[] = {{0.0f, -800.0f}, {0.0001f, -800.0f}, {0.5f, -6.0206f}, {0.7f, -3.098f},
                 {1.0f, 0.0f},    {2.0f, 0.0f},       {0.001f, -60.0f}, {0.00001f, -800.0f}};
    struct DuckSetter {
        std::function<void(AudioManager&, float)> set;
        std::function<float(const AudioManager&)> get;
        std::string_view parameter;
    };
    // Both BGM setters write the same threshold parameter, so the one called last decides it,
    // while each keeps its own rate for its getter.
    const DuckSetter setters[] = {
        {[](AudioManager& m, float r) { m.SetDuckBgmVolumeWhenVoicePlayed(r); },
         [](const AudioManager& m) { return m.bgmDuckingRateWhenVoicePlayed(); },
         AudioManager::BGM_DuckVolume_Threshold},
        {[](AudioManager& m, float r) { m.SetDuckBgmVolumeWhenJinglePlayed(r); },
         [](const AudioManager& m) { return m.bgmDuckingRateWhenJinglePlayed(); },
         AudioManager::BGM_DuckVolume_Threshold},
        {[](AudioManager& m, float r) { m.SetDuckInGamePlayerSoundVolume(r); },
         [](const AudioManager& m) { return m.inGamePlayerSoundDuckingRate(); },
         AudioManager::InGame_PlayerSE_DuckVolume_Threshold},
        {[](AudioManager& m, float r) { m.SetDuckInGameEnemySoundVolume(r); },
         [](const AudioManager& m) { return m.inGameEnemySoundDuckingRate(); },
         AudioManager::InGame_EnemySE_DuckVolume_Threshold},
    };
    for (const DuckSetter& setter : setters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << setter.parameter << " at " << c.rate);
            setter.set(*manager_, c.rate);
            EXPECT_NEAR(Level(setter.parameter), c.threshold, 1e-3f);
            EXPECT_EQ(setter.get(*manager_), c.rate);
        }
    }
}

// Voice (0.7) and jingle (0.5) share the BGM threshold. A level of -6.0206 instead of -3.098 shows
// that the jingle rate is the one written last.
TEST_F(AudioManagerTest, SetUpWritesTheDefaultRatesAndLeavesTheBgmThresholdAtTheJingleRate) {
    EXPECT_EQ(manager_->bgmDuckingRateWhenVoicePlayed(), 0.7f);
    EXPECT_EQ(manager_->bgmDuckingRateWhenJinglePlayed(), 0.5f);
    for (const auto& channel : kChannels)
        EXPECT_EQ(manager_->GetVolumeRateAudioMixerChannel(channel.channel), 1.0f);
    // The faders are moved away first, so that reading 0 dB afterwards proves that
    // InitializeVolumeParameter wrote them.
    for (const auto& channel : kChannels)
        mixer_->SetFloat(channel.parameter, -40.0f);
    manager_->InitializeVolumeParameter();
    for (const auto& channel : kChannels)
        EXPECT_EQ(Level(channel.parameter), 0.0f) << channel.parameter;
    EXPECT_NEAR(Level(AudioManager::BGM_DuckVolume_Threshold), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::InGame_PlayerSE_DuckVolume_Threshold), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::InGame_EnemySE_DuckVolume_Threshold), -6.0206f, 1e-3f);
}

// Muting touches only the mixer level, not the stored rate, and that is what lets unmuting restore
// it: 0.5 goes to -80 and returns to -6.0206.
TEST_F(AudioManagerTest, MutingWritesMinusEightyAndUnmutingWritesTheStoredRateBack) {
    for (const auto& channel : kChannels) {
        SCOPED_TRACE(channel.parameter);
        manager_->SetVolumeRateAudioMixerChannel(channel.channel, 0.5f);
        manager_->SetMuteAudioMixerChannel(channel.channel, true);
        EXPECT_EQ(Level(channel.parameter), -80.0f);
        EXPECT_TRUE(manager_->GetMuteStateAudioMixerChannel(channel.channel));
        EXPECT_EQ(manager_->GetVolumeRateAudioMixerChannel(channel.channel), 0.5f);
        manager_->SetMuteAudioMixerChannel(channel.channel, false);
        EXPECT_NEAR(Level(channel.parameter), -6.0206f, 1e-3f);
        EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(channel.channel));
    }
    manager_->SetJingleVolumeRate(0.25f);
    manager_->SetMuteMixerGroupJingle(true);
    manager_->SetMuteMixerGroupJingle(false);
    EXPECT_NEAR(Level(AudioManager::Jingle_Volume), -12.0412f, 1e-3f);
    manager_->SetMuteAudioMixerChannel(Channel::None, true);
    EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(Channel::None));
}

// A mute has to win over a later volume change, so SetBgmVolumeRate stores the rate but leaves the
// fader at -80 until the unmute writes the stored rate.
TEST_F(AudioManagerTest, AVolumeSetWhileItsChannelIsMutedIsStoredAndHeardOnlyOnceItIsUnmuted) {
    manager_->SetMuteMixerGroupBgm(true);
    manager_->SetBgmVolumeRate(0.5f);
    EXPECT_EQ(Level(AudioManager::BGM_Volume), -80.0f);
    EXPECT_TRUE(manager_->GetMuteStateAudioMixerChannel(Channel::BGM));
    EXPECT_EQ(manager_->currentBgmVolumeRate(), 0.5f);
    manager_->SetMuteMixerGroupBgm(false);
    EXPECT_NEAR(Level(AudioManager::BGM_Volume), -6.0206f, 1e-3f);
    // Heard: a BGM source through the muted and then unmuted channel.
    engine::AudioSource* bgm = NewSource(audiotest::ConstantClip(10.0, 0.5f));
    bgm->SetOutputAudioMixerGroup(manager_->GetAudioMixerGroup(Channel::BGM));
    bgm->Play();
    manager_->SetMuteMixerGroupBgm(true);
    manager_->SetBgmVolumeRate(1.0f);
    Frames(2);
    // Exactly zero, not just quiet: a plain gain of -80 dB would leave 0.5 * 0.0001 = 0.00005, so
    // the mixer has to treat that level as silence.
    EXPECT_EQ(audiotest::Peak(device_->lastFrame()), 0.0f);
    manager_->SetMuteMixerGroupBgm(false);
    Frames(2);
    EXPECT_FLOAT_EQ(audiotest::Peak(device_->lastFrame()), 0.5f);
}

TEST_F(AudioManagerTest, EveryChannelButMasterHasItsMixerGroup) {
    for (const auto& channel : kChannels) {
        SCOPED_TRACE(channel.parameter);
        const auto group = manager_->GetAudioMixerGroup(channel.channel);
        if (channel.group.empty()) {
            EXPECT_EQ(group, nullptr);
        } else {
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->name(), channel.group);
        }
    }
    EXPECT_EQ(manager_->GetAudioMixerGroup(Channel::None), nullptr);
}

// InitialzieAudio stores defaults on a first run only, then applies what is saved. The fallback of
// -1 passed to the getters is none of the expected values, so a key that was not written cannot
// pass.
TEST_F(AudioManagerTest, TheFirstRunStoresTheDefaultsAndEveryRunAppliesTheSavedVolumes) {
    manager_->InitialzieAudio();
    EXPECT_EQ(save_->GetFloat(Key::MasterVolumeRate, -1), 0.9f);
    for (Key key : {Key::BgmVolumeRate, Key::JingleVolumeRate, Key::SoundVolumeRate, Key::VoiceVolumeRate})
        EXPECT_EQ(save_->GetFloat(key, -1), 1.0f);
    for (Key key : {Key::IsMuteBgmChannel, Key::IsMuteSoundChannel, Key::IsMuteVoiceChannel})
        EXPECT_EQ(save_->GetInt(key, -1), 0);
    EXPECT_NEAR(Level(AudioManager::Master_Volume), -0.91515f, 1e-3f);
    for (const auto& channel : kChannels) {
        if (channel.channel != Channel::Master) {
            EXPECT_EQ(Level(channel.parameter), 0.0f) << channel.parameter;
        }
    }
    // Saved at once: the file holds them.
    engine::PlayerPrefs::ResetForTests();
    EXPECT_EQ(save_->GetFloat(Key::MasterVolumeRate, -1), 0.9f);

    // A later run keeps what the player chose.
    save_->SetFloat(Key::MasterVolumeRate, 0.5f);
    // One saved sound rate feeds the effect channels: 0.1 gives -20 dB on the enemy effects and is
    // also the out-game rate. A voice rate of 0 goes to the -80 floor.
    save_->SetFloat(Key::SoundVolumeRate, 0.1f);
    save_->SetFloat(Key::VoiceVolumeRate, 0.0f);
    manager_->InitialzieAudio();
    EXPECT_EQ(save_->GetFloat(Key::MasterVolumeRate, -1), 0.5f);
    EXPECT_NEAR(Level(AudioManager::Master_Volume), -6.0206f, 1e-3f);
    EXPECT_NEAR(Level(AudioManager::InGameEnemySE_Volume), -20.0f, 1e-3f);
    EXPECT_EQ(Level(AudioManager::CharacterVoice_Volume), -80.0f);
    EXPECT_EQ(manager_->currentOutGameSoundVolumeRate(), 0.1f);
}

// Three switches cover seven channels: the BGM one also mutes the jingles, the sound one the four
// effect channels, the voice one its own. Master stays unmuted.
TEST_F(AudioManagerTest, TheThreeSavedMuteSwitchesAreAppliedToTheirChannels) {
    manager_->InitialzieAudio();
    save_->SetInt(Key::IsMuteBgmChannel, 1);
    save_->SetInt(Key::IsMuteSoundChannel, 1);
    manager_->InitialzieAudio();
    for (Channel muted : {Channel::BGM, Channel::Jingle, Channel::OutGameSound, Channel::InGameCommonSE,
                          Channel::InGamePlayerSE, Channel::InGameEnemySE})
        EXPECT_TRUE(manager_->GetMuteStateAudioMixerChannel(muted)) << static_cast<int>(muted);
    EXPECT_EQ(Level(AudioManager::BGM_Volume), -80.0f);
    EXPECT_EQ(Level(AudioManager::InGameCommonSE_Volume), -80.0f);
    EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(Channel::CharacterVoice));
    EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(Channel::Master));
    EXPECT_EQ(Level(AudioManager::CharacterVoice_Volume), 0.0f);
    // Switched back on in the settings: the next run unmutes.
    save_->SetInt(Key::IsMuteBgmChannel, 0);
    save_->SetInt(Key::IsMuteSoundChannel, 0);
    save_->SetInt(Key::IsMuteVoiceChannel, 1);
    // Applying a switch that is off must actively unmute, because the manager still holds the
    // mutes of the run before.
    manager_->InitialzieAudio();
    EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(Channel::BGM));
    EXPECT_FALSE(manager_->GetMuteStateAudioMixerChannel(Channel::InGameEnemySE));
    EXPECT_EQ(Level(AudioManager::BGM_Volume), 0.0f);
    EXPECT_TRUE(manager_->GetMuteStateAudioMixerChannel(Channel::CharacterVoice));
    EXPECT_EQ(Level(AudioManager::CharacterVoice_Volume), -80.0f);
}

TEST_F(AudioManagerTest, WithoutTheLocalPreferencesInitialisationSaysSoAndChangesNothing) {
    // The frame lets the destruction take effect before the manager is used. save_ is not to be
    // touched from here on.
    engine::Destroy(save_);
    Frame();
    testsupport::LogCapture log({"needs the LocalSaveManager"});
    // A rate other than the default, so that an initialisation that went on regardless would show
    // as 0 dB instead of -6.0206.
    manager_->SetBgmVolumeRate(0.5f);
    manager_->InitialzieAudio();
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_NEAR(Level(AudioManager::BGM_Volume), -6.0206f, 1e-3f);
}

// The requested rate is kept as given, the source gets it clamped to 0.5 to 2, and the mixer gets
// the reciprocal of the clamped value: 3 gives a source pitch of 2 and a mixer pitch of 0.5, while
// the getter still answers 3.
TEST_F(AudioManagerTest, ALoadedBgmsPitchGoesToItsSourcesWithinHalfToDoubleAndTheMixerTakesTheReciprocal) {
    manager_->MakeContainers(prefab_);
    manager_->LoadOutGameBgm(OutGameBGMDefs::Kind::Home, Descriptor(10.0, 1.0f, 1, 0.0f, true, 2));
    EXPECT_EQ(manager_->GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::Home), 1.0f);
    const struct {
        float rate;
        float sourcePitch;
        float mixerPitch;
    } cases[] = {{3.0f, 2.0f, 0.5f}, {0.25f, 0.5f, 2.0f}, {1.5f, 1.5f, 1.0f / 1.5f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        manager_->SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::Home, c.rate);
        EXPECT_EQ(manager_->OutGameBgmGroup(OutGameBGMDefs::Kind::Home)->player(0)->audioSource()->pitch(),
                  c.sourcePitch);
        EXPECT_FLOAT_EQ(Level(AudioManager::BGM_Pitch), c.mixerPitch);
        EXPECT_EQ(manager_->GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::Home), c.rate);
    }
    // None, or a kind that is not loaded: nothing happens and the getter answers -1.
    manager_->SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::None, 2.0f);
    manager_->SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::AssistGacha, 2.0f);
    // The table ended at rate 1, so a mixer pitch of 1 shows that neither of the two calls wrote
    // anything.
    EXPECT_EQ(Level(AudioManager::BGM_Pitch), 1.0f);
    EXPECT_EQ(manager_->GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::None), -1.0f);
    EXPECT_EQ(manager_->GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::AssistGacha), -1.0f);

    manager_->LoadInGameBgm(InGameBGMDefs::Kind::ForestMap, Descriptor(10.0, 1.0f, 1, 0.0f, true, 1000));
    manager_->SetInGameBgmPlayPitch(InGameBGMDefs::Kind::ForestMap, 1.25f);
    // In-game and out-game BGM share the one mixer pitch parameter, which now follows the latest
    // call: 1 / 1.25 = 0.8. The rates are kept apart, so Home still answers 1.
    EXPECT_FLOAT_EQ(Level(AudioManager::BGM_Pitch), 0.8f);
    EXPECT_EQ(manager_->GetInGameBgmPlayPitch(InGameBGMDefs::Kind::ForestMap), 1.25f);
    EXPECT_EQ(manager_->GetInGameBgmPlayPitch(InGameBGMDefs::Kind::CoastMap), -1.0f);
    EXPECT_EQ(manager_->GetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::Home), 1.0f);
}

// At pitch 2 the source plays the 440 Hz tone at 880 Hz, and the mixer's pitch of 0.5 brings it
// back to 440 Hz. The tempo stays doubled, so the shorter duration is what remains of the change.
TEST_F(AudioManagerTest, ABgmPitchChangesTheTempoButNotThePitchThatIsHeard) {
    manager_->MakeContainers(prefab_);
    // Built by hand because Descriptor offers only constant clips, and without looping so that the
    // player can reach the end.
    auto info = std::make_shared<AudioClipInfo>(2, false, 1.0f, 1, 0.0f);
    info->RegisterLoadedAudio(audiotest::ToneClip(1.0, 440.0, 0.5f));
    manager_->LoadOutGameBgm(OutGameBGMDefs::Kind::Home, info);
    manager_->SetOutGameBgmPlayPitch(OutGameBGMDefs::Kind::Home, 2.0f);
    AudioPlayerGroup* group = manager_->OutGameBgmGroup(OutGameBGMDefs::Kind::Home);
    group->PlayAsync(0.0f, nullptr, nullptr).Forget();
    Frames(6);
    const std::vector<float> heard = Capture(18);
    EXPECT_GT(audiotest::ToneEnergy(heard, 440.0), 20 * audiotest::ToneEnergy(heard, 880.0));
    // The clip of one second is through in half a second.
    Frames(7);
    // At 60 frames a second, half a second is 30 frames, and 6 + 18 + 7 = 31 have run.
    EXPECT_EQ(group->player(0)->CurrentStatus(), Status::Ready);
}

// The duck sets in only when the voice is above the threshold. At -6 dB the voice stays below
// those of the rates 1 (0 dB) and 0.7 (-3.1 dB), but is above those of 0.25 (-12 dB) and 0 (-800
// dB).
TEST_F(AudioManagerTest, BgmIsLoweredUnderAVoiceByTheThresholdOfItsDuckingRate) {
    // A voice at 0.5 (-6 dB) over BGM at 0.25: the lower the threshold, the deeper BGM goes.
    const struct {
        float duckingRate;
        bool lowered;
    } cases[] = {{1.0f, false}, {0.7f, false}, {0.25f, true}, {0.0f, true}};
    float previous = 1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duckingRate);
        manager_->SetDuckBgmVolumeWhenVoicePlayed(c.duckingRate);
        engine::AudioSource* bgm = NewSource(audiotest::ConstantClip(10.0, 0.25f));
        bgm->SetOutputAudioMixerGroup(manager_->GetAudioMixerGroup(Channel::BGM));
        bgm->Play();
        engine::AudioSource* voice = NewSource(audiotest::ConstantClip(10.0, 0.5f));
        voice->SetOutputAudioMixerGroup(manager_->GetAudioMixerGroup(Channel::CharacterVoice));
        voice->Play();
        // Gives the duck time to settle, a second at 60 frames, before one sample is taken as the
        // steady level.
        Frames(60);
        // Both clips are constant, so the output is 0.5 + 0.25 * level. Taking off the voice and
        // dividing by the BGM's own 0.25 leaves the gain that the duck applied, 1 for none.
        const float bgmLevel = (device_->lastFrame().back() - 0.5f) / 0.25f;
        if (c.lowered) {
            // Compared with the level of the case before, so the table has to run from high to low
            // rates.
            EXPECT_LT(bgmLevel, previous - 0.05f);
        } else {
            EXPECT_NEAR(bgmLevel, 1.0f, 1e-3f);
        }
        previous = bgmLevel;
        engine::Destroy(bgm->gameObject());
        engine::Destroy(voice->gameObject());
        // Lets the duck release before the next case starts on the same mixer.
        Frames(60);
    }
    EXPECT_LT(previous, 1e-3f);
}

// The mixer's duck computes the lowering from the levels of its sources: a jingle is one of them
// as a voice is. Each level is taken on a new mixer, so that no duck left by an earlier sound is
// still letting go; the other kind's rate is set first and leaves BGM alone (0.7: -3 dB, above
// the -6 dB of the sound), so the lowering is by the rate of the kind that plays.
TEST_F(AudioManagerTest, BgmIsDuckedUnderAJingleAsUnderAVoiceByItsDuckingRate) {
    // Returns the BGM gain while a constant 0.5 sounds on the given channel. mixer_ and the
    // manager's mixer are changed together, so that the fixture and the manager keep using the
    // same one.
    const auto bgmLevelUnder = [this](Channel channel) {
        mixer_ = MainAudioMixer::Create();
        manager_->SetMainAudioMixer(mixer_);
        if (channel == Channel::Jingle) {
            // The order counts because both setters write one threshold and the later value stays.
            manager_->SetDuckBgmVolumeWhenVoicePlayed(0.7f);
            manager_->SetDuckBgmVolumeWhenJinglePlayed(0.25f);
        } else {
            manager_->SetDuckBgmVolumeWhenJinglePlayed(0.7f);
            manager_->SetDuckBgmVolumeWhenVoicePlayed(0.25f);
        }
        engine::AudioSource* bgm = NewSource(audiotest::ConstantClip(10.0, 0.25f));
        bgm->SetOutputAudioMixerGroup(manager_->GetAudioMixerGroup(Channel::BGM));
        bgm->Play();
        engine::AudioSource* above = NewSource(audiotest::ConstantClip(10.0, 0.5f));
        above->SetOutputAudioMixerGroup(manager_->GetAudioMixerGroup(channel));
        above->Play();
        Frames(60);
        const float level = (device_->lastFrame().back() - 0.5f) / 0.25f;
        engine::Destroy(bgm->gameObject());
        engine::Destroy(above->gameObject());
        Frames(1);
        return level;
    };
    const float underVoice = bgmLevelUnder(Channel::CharacterVoice);
    const float underJingle = bgmLevelUnder(Channel::Jingle);
    EXPECT_LT(underVoice, 0.9f) << "a voice 6 dB above the -12 dB threshold lowers BGM";
    EXPECT_NEAR(underJingle, underVoice, 1e-3f) << "a jingle lowers BGM as a voice does";
}

TEST_F(AudioManagerTest, WhenTheApplicationQuitsEveryContainerIsDisposed) {
    manager_->MakeContainers(prefab_);
    manager_->LoadOutGameBgm(OutGameBGMDefs::Kind::Home, Descriptor(10.0));
    // Copies of the references are taken first, as the fields belong to the manager. Each copy
    // turns false once its object is destroyed.
    std::vector<engine::ObjectRef<AudioPlayerListContainer>> containers;
    for (auto* field : manager_->AllContainers())
        containers.push_back(*field);
    const engine::ObjectRef<AudioPlayerGroup> group = manager_->OutGameBgmGroup(OutGameBGMDefs::Kind::Home);
    // The test brings on the quit by destroying the manager, which has to take the containers and
    // their groups along.
    engine::Destroy(manager_);
    Frame();
    for (const auto& container : containers)
        EXPECT_FALSE(container);
    EXPECT_FALSE(group);
}

// The whole list is compared, in alphabetical order, so a parameter that is renamed in the mixer
// or added to it has to be entered here too.
TEST_F(AudioManagerTest, TheGamesMixerExposesEveryParameterTheManagerWrites) {
    const std::vector<std::string> expected = {"BGM DuckVolume Threshold",
                                               "BGM Pitch",
                                               "BGM Volume",
                                               "CharacterVoice Volume",
                                               "InGame EnemySE DuckVolume Threshold",
                                               "InGame PlayerSE DuckVolume Threshold",
                                               "InGameCommonSE Volume",
                                               "InGameEnemySE Volume",
                                               "InGamePlayerSE Volume",
                                               "Jingle Volume",
                                               "Master Volume",
                                               "OutGameSE Volume"};
    EXPECT_EQ(mixer_->ExposedParameters(), expected);
}

// InitializeVolumeParameter writes many parameters, yet the missing mixer is reported once, and
// asking for a group then answers null.
TEST_F(AudioManagerTest, AManagerWithoutAMixerSaysSoOnce) {
    testsupport::LogCapture log({"AudioManager has no mixer"});
    manager_->SetMainAudioMixer(nullptr);
    manager_->InitializeVolumeParameter();
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(manager_->GetAudioMixerGroup(Channel::BGM), nullptr);
}

}  // namespace
