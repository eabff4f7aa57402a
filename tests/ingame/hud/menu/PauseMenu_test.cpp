// The pause menu from the header's menu button: the action pause, the retire confirmation, the
// sound settings heard at once and saved on decision, and the back key of the popup on top.
#include <gtest/gtest.h>

#include <cmath>

#include "NoticeFixture.h"
#include "TempDirectory.h"
#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/menu/InGameRetireConfirmPopup.h"
#include "ingame/hud/menu/InGameSoundSettingController.h"
#include "ingame/hud/menu/InGameSoundSettingPopup.h"
#include "ingame/hud/menu/InGameToggleMenuPopup.h"
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"
#include "ingame/player/PlayerManager.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using noticetest::Loaded;
using Audio = KorvoAudioDefinition::AudioManager;
using Key = KorvoLocalSaveKey;
using MenuResult = InGameToggleMenuPopup::Result;

// Drives the menu as a player would, by taps on the header's button and on the popups' own
// buttons. Popups open and close over several frames, so the tests run frames between a tap and
// its checks and look the popups up again on their canvases.
class PauseMenuTest : public noticetest::NoticeTest {
  protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // Input, the prefs and the data path are shared by the whole process, so they are set
        // afresh here and again in TearDown, to keep one test's keys and saved values out of the
        // next.
        engine::Input::ResetForTests();
        // The data path is moved to the temporary folder before the save manager exists, so
        // nothing is written among real saved data.
        engine::Application::SetPersistentDataPath(prefsFolder_.Path());
        engine::PlayerPrefs::ResetForTests();
        RegisterOutGameUiComponents(registry_);
        // The popups and the dimmed background are loaded by kind when the menu needs them, so
        // each has to be registered before the first tap.
        Register({Loaded::InGameToggleMenuPopup, Loaded::InGameRetireConfirmPopup,
                  Loaded::InGameSoundSettingPopup, Loaded::BlackBackGround});
        save_ = engine::GameObject::Create("LocalSaveManager")->AddComponent<LocalSaveManager>();
        audio_ = engine::GameObject::Create("Audio")->AddComponent<Audio>();
        // The mixer is set by hand because this audio manager is a bare component; MixerLevel
        // reads the levels from it.
        audio_->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        players_ = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        header_ = MakeHeader();
        // A quest in which retiring is allowed. With 10001 the menu's retire button would be off,
        // and the tests that retire could not go on.
        catalogue_->startQuestId = 10003;
    }
    void TearDown() override {
        // The scene goes down first, while the data path still points to the temporary folder. The
        // folder itself is a member and outlives this call.
        NoticeTest::TearDown();
        engine::Input::ResetForTests();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }

    // A header with the children its template gives it.
    InGameHeaderBase* MakeHeader() {
        engine::GameObject* object = engine::GameObject::Create("Header");
        auto* header = object->AddComponent<InGameHeaderBase>();
        const auto child = [object](const char* name) {
            return engine::GameObject::Create(name, object->transform());
        };
        header->waveTimeLimitText = child("TimeText")->AddComponent<engine::Text>();
        header->waveTimeLimitObject = child("TimeLimit");
        header->killCountText = child("KillText")->AddComponent<engine::Text>();
        header->toggleMenuButton = child("MenuButton")->AddComponent<KorvoButton>();
        return header;
    }

    // The click goes straight to the button, without a hit test on the screen. A disabled button
    // therefore receives it too and has to ignore it itself, which the tests of locked buttons
    // rely on. The ASSERT only leaves this helper; the calling test goes on.
    static void Tap(KorvoButton* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerEventData tap;
        button->OnPointerClick(tap);
    }
    // The key is down for one frame and up for the next, so the press is seen once and a second
    // call counts as a new press. The call runs two frames in all.
    void BackKey() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step();
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        Step();
    }
    template <class Popup>
    Popup* Shown() const {
        // The menu, the retire confirmation and the sound settings all sit on this one canvas, so
        // the type alone tells them apart.
        return FindOn<Popup>(noticetest::CanvasKind::GameNotice);
    }
    // Looks only at the canvas's direct children, where each popup has its root, and returns the
    // first match or nullptr. An object waiting to be destroyed is passed over, because a closed
    // popup can still hang on the canvas for a while and would look open.
    template <class C>
    C* FindOn(noticetest::CanvasKind kind) const {
        engine::Transform* parent = Canvas(kind)->transform();
        for (int i = 0; i < parent->childCount(); ++i)
            if (C* found = parent->GetChild(i)->gameObject()->GetComponent<C>();
                found && !found->gameObject()->IsDestroyPending())
                return found;
        return nullptr;
    }

    // Taps the header's menu button; the menu shows in the next frame.
    InGameToggleMenuPopup* OpenMenu() {
        // The first frame lets the header bring its button up to date, for example turning it off
        // in co-op, before the tap arrives.
        Step();
        Tap(header_->toggleMenuButton.Get());
        Step();
        return Shown<InGameToggleMenuPopup>();
    }
    // Needs an open menu, since the sound button belongs to it. The result is nullptr if the popup
    // isn't there after one frame.
    InGameSoundSettingPopup* OpenSound(InGameToggleMenuPopup& menu) {
        Tap(menu.soundButton.Get());
        Step();
        return Shown<InGameSoundSettingPopup>();
    }
    // The menu, then its sound settings over the saved rates; nullptr when either does not open.
    InGameSoundSettingPopup* OpenSoundSettings(float bgm, float se, float voice) {
        // The rates are saved before anything opens, because the popup takes its sliders from the
        // saved values when it opens.
        SaveRates(bgm, se, voice);
        // The menu is kept in the fixture so that a test can check it, or open the sound settings
        // from it again, after the popup has closed.
        menu_ = OpenMenu();
        return menu_ ? OpenSound(*menu_) : nullptr;
    }
    // Jingles get the same rate as the music, as one slider drives both. The master rate is fixed
    // at 0.9, and the channel rates the tests read don't have it multiplied in. The mute flags are
    // left alone.
    void SaveRates(float bgm, float se, float voice) {
        save_->SetFloat(Key::MasterVolumeRate, 0.9f, true);
        save_->SetFloat(Key::BgmVolumeRate, bgm, true);
        save_->SetFloat(Key::JingleVolumeRate, bgm, true);
        save_->SetFloat(Key::SoundVolumeRate, se, true);
        save_->SetFloat(Key::VoiceVolumeRate, voice, true);
    }
    float MixerLevel(std::string_view parameter) const {
        float value = 0.0f;
        // An unknown parameter is recorded as a failure and the call then returns 0.
        EXPECT_TRUE(audio_->mainAudioMixer()->GetFloat(parameter, value));
        return value;
    }

    testsupport::TempDirectory prefsFolder_;
    LocalSaveManager* save_ = nullptr;
    Audio* audio_ = nullptr;
    PlayerManager* players_ = nullptr;
    InGameHeaderBase* header_ = nullptr;
    InGameToggleMenuPopup* menu_ = nullptr;
};

TEST_F(PauseMenuTest, TheMenuPausesASoloBattleOverADimmedBackgroundUntilItIsClosed) {
    InGameToggleMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(game_->requestActionPause);
    // The request is made as the menu opens, but the battle only turns it into a pause in a later
    // frame, so the two are checked one frame apart.
    Step();
    EXPECT_TRUE(game_->IsActionPause());
    // The dimmed background has a canvas of its own, apart from the popups, and has to go away
    // together with the menu.
    EXPECT_NE(FindOn<FadeController>(noticetest::CanvasKind::BlackBackGround), nullptr);
    EXPECT_TRUE(menu->header->activeSelf());
    // Without a character's skills the summary is empty.
    ASSERT_EQ(menu->attackSkillForm.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(menu->attackSkillForm[i]->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(menu->supportSkillIcon[i]->enabled()) << i;
        EXPECT_FALSE(menu->supportSkillLevelText[i]->enabled()) << i;
    }
    // The menu button still takes taps while the menu is open. The second tap must leave the same
    // menu object in place and add no other.
    Tap(header_->toggleMenuButton.Get());
    Step();
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu) << "one menu at a time";

    Tap(menu->closeButton.Get());
    // The closing takes more than one frame: the menu has to go, and then the battle has to drop
    // its pause.
    Step();
    Step();
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), nullptr);
    EXPECT_EQ(FindOn<FadeController>(noticetest::CanvasKind::BlackBackGround), nullptr);
    EXPECT_FALSE(game_->requestActionPause);
    EXPECT_FALSE(game_->IsActionPause());
    EXPECT_FALSE(players_->IsGameOver());
}

TEST_F(PauseMenuTest, ACoopMenuLeavesTheActionRunningAndHidesItsHeader) {
    players_->SetMultiPlayFlag(true, true, 1);
    EXPECT_EQ(OpenMenu(), nullptr) << "the menu button is off in co-op";
    // The handler is called directly because the button that normally leads to it is off. Forget
    // lets the task run on with nobody waiting for it.
    header_->OnClickToggleMenuButtonAsync({}).Forget();
    Step();
    InGameToggleMenuPopup* menu = Shown<InGameToggleMenuPopup>();
    ASSERT_NE(menu, nullptr);
    // This is the frame in which a solo menu's request would have become a pause, so the checks
    // below aren't merely too early to see one.
    Step();
    EXPECT_FALSE(game_->requestActionPause);
    EXPECT_FALSE(game_->IsActionPause());
    EXPECT_TRUE(menu->IsMultiQuest());
    EXPECT_FALSE(menu->header->activeSelf());
}

TEST_F(PauseMenuTest, RetireIsOffOnlyInTheFirstTutorialQuest) {
    for (const auto& [quest, enabled] : {std::pair{10001, false}, std::pair{10003, true}}) {
        // The quest is set before the menu is opened, so that the menu is made for it.
        catalogue_->startQuestId = quest;
        InGameToggleMenuPopup* menu = OpenMenu();
        ASSERT_NE(menu, nullptr) << quest;
        EXPECT_EQ(menu->retireButton->IsButtonEnabled(), enabled) << quest;
        // The button is tapped in both quests: in 10001 the tap must open nothing, in 10003 it
        // must open the confirmation.
        Tap(menu->retireButton.Get());
        Step();
        EXPECT_EQ(Shown<InGameRetireConfirmPopup>() != nullptr, enabled) << quest;
        // The confirmation, where there is one, and then the menu are closed, so that the next
        // quest starts with a new menu.
        if (auto* confirm = Shown<InGameRetireConfirmPopup>()) Tap(confirm->canselButton.Get());
        Step();
        Tap(menu->closeButton.Get());
        Step();
        Step();
    }
}

TEST_F(PauseMenuTest, CancellingTheRetirementChangesNothingAndConfirmingItEndsTheQuestAsRetired) {
    InGameToggleMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Tap(menu->retireButton.Get());
    Step();
    InGameRetireConfirmPopup* confirm = Shown<InGameRetireConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // While the confirmation is on top, the menu doesn't take the back key, so one press can't
    // close both.
    EXPECT_FALSE(menu->IsEnableAndroidBackKey());
    Tap(confirm->canselButton.Get());
    Step();
    Step();
    EXPECT_EQ(Shown<InGameRetireConfirmPopup>(), nullptr);
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu);
    // Cancelling leaves the menu without a result, and the battle stays paused beneath it.
    EXPECT_EQ(menu->ToggleMenuResult(), MenuResult::None);
    EXPECT_TRUE(menu->IsEnableAndroidBackKey());
    EXPECT_TRUE(game_->requestActionPause);
    EXPECT_FALSE(players_->IsGameOver());

    // The same menu is used again, which shows that a cancelled retirement can still be confirmed
    // later.
    Tap(menu->retireButton.Get());
    Step();
    confirm = Shown<InGameRetireConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->retireButton.Get());
    // The decision passes from the confirmation to the menu and on to the player manager, and both
    // popups have to close, so three frames are run before the checks.
    Step();
    Step();
    Step();
    EXPECT_EQ(Shown<InGameRetireConfirmPopup>(), nullptr);
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), nullptr);
    EXPECT_FALSE(game_->requestActionPause);
    EXPECT_EQ(players_->GameOverStatus, PlayerManager::GameOverState::Retire);
}

TEST_F(PauseMenuTest, MutingTheBgmSilencesJinglesAtOnceAndLocksItsStepButtons) {
    InGameSoundSettingPopup* sound = OpenSoundSettings(0.7f, 0.5f, 0.3f);
    ASSERT_NE(sound, nullptr);
    InGameSoundSettingController& bgm = *sound->bgmSoundSettingController;
    // The slider counts from 0 to 100 and the rate from 0 to 1, so the saved 0.7 stands at 70.
    EXPECT_FLOAT_EQ(bgm.slider->value(), 70.0f);
    EXPECT_EQ(bgm.volumeText->text(), "70");
    EXPECT_FALSE(bgm.GetMuteState());
    EXPECT_FLOAT_EQ(audio_->currentJingleVolumeRate(), 0.7f);

    Tap(bgm.muteButton.Get());
    EXPECT_TRUE(bgm.GetMuteState());
    EXPECT_FLOAT_EQ(bgm.slider->value(), 0.0f);
    EXPECT_EQ(bgm.volumeText->text(), "0");
    EXPECT_FLOAT_EQ(audio_->currentBgmVolumeRate(), 0.0f);
    EXPECT_FLOAT_EQ(audio_->currentJingleVolumeRate(), 0.0f);
    // A rate of 0 has no finite value in decibels, so the mixer's level is only required to be at
    // DECIBEL_MIN or below.
    EXPECT_LE(MixerLevel(Audio::BGM_Volume), Audio::DECIBEL_MIN);
    EXPECT_LE(MixerLevel(Audio::Jingle_Volume), Audio::DECIBEL_MIN);
    EXPECT_FALSE(bgm.minusButton->IsButtonEnabled());
    EXPECT_FALSE(bgm.plusButton->IsButtonEnabled());
    EXPECT_FALSE(bgm.slider->interactable());
    EXPECT_FALSE(bgm.onImage->activeSelf());
    EXPECT_TRUE(bgm.offImage->activeSelf());
    // The tap reaches the button although it is locked, so this checks the button's own refusal.
    Tap(bgm.plusButton.Get());
    EXPECT_FLOAT_EQ(bgm.slider->value(), 0.0f) << "a locked plus does nothing";
    EXPECT_FLOAT_EQ(audio_->currentInGameCommonSoundVolumeRate(), 0.5f) << "the other channels stay";

    // The second tap brings back the value from before the muting, 70, not a default.
    Tap(bgm.muteButton.Get());
    EXPECT_FALSE(bgm.GetMuteState());
    EXPECT_FLOAT_EQ(bgm.slider->value(), 70.0f);
    EXPECT_FLOAT_EQ(audio_->currentJingleVolumeRate(), 0.7f);
    EXPECT_TRUE(bgm.plusButton->IsButtonEnabled());
}

TEST_F(PauseMenuTest, TheStepButtonsKeepTheSliderWithinItsRange) {
    // The music starts at the top, 100, and the sound effects one step above the bottom, at 1, so
    // a single tap too many tests each end.
    InGameSoundSettingPopup* sound = OpenSoundSettings(1.0f, 0.01f, 0.5f);
    ASSERT_NE(sound, nullptr);
    InGameSoundSettingController& bgm = *sound->bgmSoundSettingController;
    InGameSoundSettingController& se = *sound->seSoundSettingController;
    Tap(bgm.plusButton.Get());
    EXPECT_FLOAT_EQ(bgm.slider->value(), 100.0f);
    EXPECT_EQ(bgm.volumeText->text(), "100");
    EXPECT_FLOAT_EQ(audio_->currentBgmVolumeRate(), 1.0f);
    Tap(bgm.minusButton.Get());
    // One step is 1 on the slider and 0.01 in the rate, so 100 becomes 99 and the rate 0.99, for
    // music and jingles alike.
    EXPECT_FLOAT_EQ(bgm.slider->value(), 99.0f);
    EXPECT_NEAR(audio_->currentBgmVolumeRate(), 0.99f, 1e-6f);
    EXPECT_NEAR(audio_->currentJingleVolumeRate(), 0.99f, 1e-6f);
    Tap(se.minusButton.Get());
    // The first tap goes from 1 to 0, and the second must stay there and not go negative.
    Tap(se.minusButton.Get());
    EXPECT_FLOAT_EQ(se.slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(audio_->currentInGameEnemySoundVolumeRate(), 0.0f);
}

TEST_F(PauseMenuTest, DecidingSavesTheSlidersAndAMutedChannelComesBackMutedAtZero) {
    InGameSoundSettingPopup* sound = OpenSoundSettings(0.7f, 0.5f, 0.3f);
    ASSERT_NE(sound, nullptr);
    // One channel is muted, one stepped up and one left alone, to show that each is saved on its
    // own.
    Tap(sound->voiceSoundSettingController->muteButton.Get());
    Tap(sound->seSoundSettingController->plusButton.Get());
    Tap(sound->decisionButton.Get());
    Step();
    Step();
    EXPECT_EQ(Shown<InGameSoundSettingPopup>(), nullptr);
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu_) << "the menu stays open";
    // The default of -1 can't be a saved rate, so a missing entry isn't mistaken for a saved 0.
    EXPECT_NEAR(save_->GetFloat(Key::BgmVolumeRate, -1.0f), 0.7f, 1e-6f);
    EXPECT_NEAR(save_->GetFloat(Key::JingleVolumeRate, -1.0f), 0.7f, 1e-6f);
    // The saved 0.5 stood at 50, one step made it 51, and 51 is saved as 0.51.
    EXPECT_NEAR(save_->GetFloat(Key::SoundVolumeRate, -1.0f), 0.51f, 1e-6f);
    // A muted channel is saved as rate 0 with its mute flag set. The 0.3 from before the muting
    // isn't kept.
    EXPECT_FLOAT_EQ(save_->GetFloat(Key::VoiceVolumeRate, -1.0f), 0.0f);
    EXPECT_EQ(save_->GetInt(Key::IsMuteVoiceChannel, -1), 1);
    EXPECT_EQ(save_->GetInt(Key::IsMuteBgmChannel, -1), 0);
    EXPECT_EQ(save_->GetInt(Key::IsMuteSoundChannel, -1), 0);

    sound = OpenSound(*menu_);
    ASSERT_NE(sound, nullptr);
    InGameSoundSettingController& voice = *sound->voiceSoundSettingController;
    EXPECT_TRUE(voice.GetMuteState());
    Tap(voice.muteButton.Get());
    EXPECT_FALSE(voice.GetMuteState());
    // Unmuting goes back to the value the popup opened with, which is now the saved 0, so the
    // channel stays silent until the slider is moved.
    EXPECT_FLOAT_EQ(voice.slider->value(), 0.0f);
}

TEST_F(PauseMenuTest, CancellingKeepsTheHeardVolumesUnsavedUntilThePopupOpensAgain) {
    SaveRates(0.7f, 0.5f, 0.3f);
    InGameToggleMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The loop goes over pointers to the two members that cancel, the cancel button and the
    // background, since both must behave the same.
    for (auto cancel : {&InGameSoundSettingPopup::canselButton, &InGameSoundSettingPopup::backgroundButton}) {
        InGameSoundSettingPopup* sound = OpenSound(*menu);
        ASSERT_NE(sound, nullptr);
        // In the second round the volume heard before opening was 0, left over from the first, so
        // this shows that opening the popup applies the saved 0.7 again.
        EXPECT_FLOAT_EQ(audio_->currentBgmVolumeRate(), 0.7f) << "the saved volume applied again";
        EXPECT_FALSE(sound->bgmSoundSettingController->GetMuteState());
        Tap(sound->bgmSoundSettingController->muteButton.Get());
        Tap((sound->*cancel).Get());
        Step();
        Step();
        EXPECT_EQ(Shown<InGameSoundSettingPopup>(), nullptr);
        EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu);
        // Cancelling doesn't undo what is heard: the music stays muted while the saved rate below
        // is still 0.7.
        EXPECT_FLOAT_EQ(audio_->currentBgmVolumeRate(), 0.0f) << "the last heard volume stays";
        EXPECT_NEAR(save_->GetFloat(Key::BgmVolumeRate, -1.0f), 0.7f, 1e-6f);
        EXPECT_EQ(save_->GetInt(Key::IsMuteBgmChannel, 0), 0);
    }
}

TEST_F(PauseMenuTest, TheBackKeyClosesOnlyThePopupOnTop) {
    SaveRates(0.7f, 0.5f, 0.3f);
    InGameToggleMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(OpenSound(*menu), nullptr);
    BackKey();
    // BackKey has already run two frames; this third one lets the closed popup leave the canvas.
    Step();
    EXPECT_EQ(Shown<InGameSoundSettingPopup>(), nullptr);
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu);
    EXPECT_EQ(menu->ToggleMenuResult(), MenuResult::None);
    // With the popup gone the menu takes the back key again, which the last press of this test
    // needs.
    EXPECT_TRUE(menu->IsEnableAndroidBackKey());

    Tap(menu->retireButton.Get());
    Step();
    ASSERT_NE(Shown<InGameRetireConfirmPopup>(), nullptr);
    // The back key on the confirmation counts as cancelling, so the game isn't over and the menu
    // stays.
    BackKey();
    Step();
    EXPECT_EQ(Shown<InGameRetireConfirmPopup>(), nullptr);
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), menu);
    EXPECT_FALSE(players_->IsGameOver());

    // Now the menu itself is on top, so the same key closes it and withdraws the pause request.
    BackKey();
    Step();
    EXPECT_EQ(Shown<InGameToggleMenuPopup>(), nullptr);
    EXPECT_FALSE(game_->requestActionPause);
}

}  // namespace
