// The home menu of the header's menu button and the sound settings it leads to, on the real
// templates over the out-game frame: each entry opens its popup above the menu (or warns that the
// popup is not there yet); back to the title hides the my-room layer and changes scene without the
// title's animation; the sound rows set the mixer live and are stored however the popup closes.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "LogCapture.h"
#include "audio/AudioManager.h"
#include "audio/BuildInAudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/device/VibrationManager.h"
#include "core/extensions/ScreenUtility.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/singletons/Installed.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ingame/core/IngameSceneServices.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/common/WebViewPopup.h"
#include "outgame/common/settings/GameSettingPopup.h"
#include "outgame/common/settings/SoundSettingPopup.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/core/header/HomeMenuPopupParam.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeMenuPopup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/popups/OpeningMoviePopup.h"
#include "startup/popups/StartupPopupComponents.h"

namespace {

using namespace outgamecoretest;
using Audio = KorvoAudioDefinition::AudioManager;
using Key = KorvoLocalSaveKey;
using PopupCategory = PopupDefinition::PopupCategory;

// The scene loader's title requests.
struct TitleRequests final : IIngameSceneServices {
    // One entry for each title request, made from its two flags: forceLoad false with noAnimation
    // true is recorded as "plain, no animation".
    std::vector<std::string> calls;
    engine::Task<void> OpenLoadingAsync() override { co_return; }
    engine::Task<void> CloseLoadingAsync(bool) override { co_return; }
    void SetLoadingProgress(float) override {}
    // Answers success without asking anything, so a caller that waits for the download result can
    // go on.
    engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm() override {
        co_return BulkDouwnloadStatus::Success;
    }
    void GoToIngameScene(bool) override {}
    void GoToOutgameScene() override {}
    // Records the request and changes no scene, so the popups of the frame can still be looked at
    // after the tap that asked for the title.
    engine::Task<void> GoToTitleSceneAsync(bool forceLoad, bool noAnimation) override {
        calls.push_back(std::string(forceLoad ? "forced" : "plain") + (noAnimation ? ", no animation" : ""));
        co_return;
    }
};

// Drives the menu as a player would: in through the header's button, on by taps on its entries. A
// test calls EnterOutGame itself, after SetUp, so it can still register popups or sounds before
// the frame is entered.
class HomeMenuPopupTest : public HomeLibraryTest {
  protected:
    // The common components and popups add to the home ones of the base class. Both flags below
    // have to be set here, because the entry sequence they silence runs later, inside the test
    // body.
    void SetUp() override {
        HomeLibraryTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the registrations would go on over a half-built frame.
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popups_);
        // The entry sequence shows neither the service notice nor the news.
        LocalSaveManagerExtension::Set(Key::ClosureServiceNotice, true);
        PlayerDataManager::Instance()->IsShowedInfomation = true;
    }
    // Null when the active menu is not the home. Callers use the result unchecked, so call it
    // after EnterOutGame and while the home is the active menu.
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    // Opens the menu through the header's button, so the popup gets the record the header makes
    // for it, and waits for the end of its opening animation. Null if no popup opened or it is of
    // another type, so callers check it before use.
    HomeMenuPopup* OpenMenu() {
        // The ASSERT forms of the test macros need a function that returns void. Here a failed tap
        // is reported by the EXPECT form, and the null result then stops the caller.
        EXPECT_NO_FATAL_FAILURE(TapObject(Header()->menuButton->gameObject()));
        return WaitOpen<HomeMenuPopup>(PopupCategory::HomeMenuPopup);
    }
    // A tap on the slider at a fraction of its width.
    void TapSlider(engine::Slider* slider, float fraction) {
        // The rect is measured before the frame that waits out the tap interval, so the slider
        // must be at rest by now.
        const engine::Rect area = ScreenRectOf(slider->gameObject());
        Frame(1.0);
        // The rect counts y from the bottom and the tap from the top, hence the flip by kHeight.
        // In x, a slider from 100 with a width of 500 is tapped at 301 for the fraction 0.402.
        Tap(engine::Vector2(area.x + area.width * fraction, static_cast<float>(kHeight) - area.center().y));
    }
    float Level(std::string_view parameter) const {
        // Starts as not-a-number, which compares false with everything: if the mixer leaves it
        // unset, a later comparison with an expected level fails as well and cannot pass by chance
        // on 0.
        float value = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(music_->mainAudioMixer()->GetFloat(parameter, value)) << parameter;
        return value;
    }
    // Leaves the menu open beneath the sound settings, so a test can use the menu again, or has to
    // close it, once the settings are gone. Null if either popup does not open.
    SoundSettingPopup* OpenSoundSettings() {
        HomeMenuPopup* menu = OpenMenu();
        if (!menu) return nullptr;
        EXPECT_NO_FATAL_FAILURE(TapObject(menu->soundSettingBtn->gameObject()));
        return WaitOpen<SoundSettingPopup>(PopupCategory::SoundSettingPopup);
    }

    // Has to be declared before the scope below: members are built in order and destroyed in
    // reverse, so the installation ends while the object it refers to still exists. Both exist
    // before SetUp runs, so the service is in place when the frame is entered.
    TitleRequests scenes_;
    Installed<IIngameSceneServices>::Scope scenesInstall_{scenes_};
};

}  // namespace

// One menu serves the whole table. A popup that opens must be gone before the next entry is
// tapped, since it lies above the menu; an entry without a registered popup has to leave a warning
// instead.
TEST_F(HomeMenuPopupTest, EachEntryOpensItsPopupAboveTheMenuOrSaysThatItIsNotThereYet) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    using Entry = engine::ObjectRef<KorvoButton> HomeMenuPopup::*;
    struct Case {
        Entry button;
        PopupCategory opens;
        const char* missing;  // the popup the warning names while none is registered
    };
    // The first ten entries open a popup, the last three expect the warning. Six entries share the
    // web view, so for them the check is on the category of the popup and not on the page it
    // shows.
    const Case cases[] = {
        {&HomeMenuPopup::infoBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::helpBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::termsOfServiceBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::privacyPolicyBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::copyrightBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::supportBtn, PopupCategory::WebViewPopup, nullptr},
        {&HomeMenuPopup::soundSettingBtn, PopupCategory::SoundSettingPopup, nullptr},
        {&HomeMenuPopup::gameSettingBtn, PopupCategory::GameSettingPopup, nullptr},
        {&HomeMenuPopup::notificationSettingBtn, PopupCategory::NotificationSettingPopup, nullptr},
        {&HomeMenuPopup::gemBreakdownBtn, PopupCategory::GemBreakdownPopup, nullptr},
        {&HomeMenuPopup::playerSettingBtn, PopupCategory::PlayerInformationPopup, "PlayerInformationPopup"},
        {&HomeMenuPopup::nFTInfoBtn, PopupCategory::NftStakingInfoPopup, "NftStakingInfoPopup"},
        {&HomeMenuPopup::userDeleteButton, PopupCategory::UserDataDeleteConfirmPopup,
         "UserDataDeleteConfirmPopup"},
    };
    HomeMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opens));
        // A fresh capture for each entry, so a warning from an earlier one cannot satisfy the
        // check of a later one.
        testsupport::LogCapture log;
        // The inner parentheses are needed: the member-pointer operator binds more weakly than the
        // arrow that follows it.
        ASSERT_NO_FATAL_FAILURE(TapObject((menu->*c.button)->gameObject()));
        if (c.missing) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[HomeMenuPopup] The popup " +
                                                                   std::string(c.missing) +
                                                                   " is not registered yet: nothing opens"));
            continue;
        }
        // Asks for the base type because the table mixes popup classes; the category alone decides
        // what counts as opened.
        PopupControllerBase* opened = WaitOpen<PopupControllerBase>(c.opens);
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(menu->IsClose()) << "the menu stays beneath";
        opened->Close();
        ASSERT_TRUE(FramesUntil([&] { return Open(c.opens) == nullptr; }));
    }
    // The same object as at the start, so the menu was neither closed nor replaced by another one
    // along the way.
    EXPECT_EQ(Open(PopupCategory::HomeMenuPopup), menu);
}

// The movie plays above the menu to its end with the opening music, the home music paused
// meanwhile and playing again after it; the menu stays.
TEST_F(HomeMenuPopupTest, TheOpeningMovieReplaysAboveTheMenuWithTheHomeMusicPausedUntilItsEnd) {
    // The movie popup comes with the startup popups, which the fixture does not register; this has
    // to be done before the entry is tapped.
    RegisterStartupPopups(popups_);
    engine::GameObject* sounds = engine::GameObject::Create("BuildInAudio");
    auto* opening = sounds->AddComponent<engine::AudioSource>();
    opening->SetClip(audiotest::ConstantClip(20.0, 0.25f));
    sounds->AddComponent<BuildInAudioManager>()->SetSource(BuildInAudioManager::Source::openningMovieBgm,
                                                           opening);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const HomeController::BgmKind home = HomeController::GetDefaultBgm();
    // The home music must be heard first, otherwise the check for the paused state below would say
    // nothing about the movie.
    ASSERT_TRUE(FramesUntil([&] { return music_->Player(home)->IsPlaying(); }));
    HomeMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapObject(menu->opMovieBtn->gameObject()));
    // Waits for the popup to be open but not for the end of its animation, as WaitOpen would, so
    // that little of the movie has passed when the frames below are counted.
    ASSERT_TRUE(FramesUntil([] { return Open(PopupCategory::OpeningMoviePopup) != nullptr; }));
    auto* movie = dynamic_cast<OpeningMoviePopup*>(Open(PopupCategory::OpeningMoviePopup));
    ASSERT_NE(movie, nullptr);
    Frames(2);
    EXPECT_TRUE(movie->IsMoviePlaying());
    // Checks for the paused state itself and not just for silence: a stopped player would be
    // silent too, but would not be held for resuming.
    EXPECT_EQ(music_->Player(home)->CurrentStatus(), KorvoAudioDefinition::AudioPlayer::Status::Pause);
    EXPECT_TRUE(opening->isPlaying()) << "the opening music";
    // 60 frames of 0.1 seconds are 6 seconds, still short of the movie's end.
    Frames(60, 0.1);
    EXPECT_TRUE(movie->IsMoviePlaying()) << "six of its nine seconds";
    EXPECT_EQ(music_->Player(home)->CurrentStatus(), KorvoAudioDefinition::AudioPlayer::Status::Pause);
    // Nothing is tapped here: the popup has to close by itself when the movie has run out.
    ASSERT_TRUE(FramesUntil([] { return Open(PopupCategory::OpeningMoviePopup) == nullptr; }));
    EXPECT_TRUE(music_->Player(home)->IsPlaying()) << "the home music again";
    EXPECT_EQ(Open(PopupCategory::HomeMenuPopup), menu) << "the menu stays";
}

// The popup takes its callbacks from a record of the menu's own type. Given the plain base record
// it still opens, but its buttons stay without a callback and a tap on one leads nowhere.
TEST_F(HomeMenuPopupTest, ARecordOtherThanTheMenusOwnBindsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    PopupManager::Instance()->OpenPopup(PopupCategory::HomeMenuPopup,
                                        std::make_shared<OutGamePopupParamBase>());
    auto* plain = WaitOpen<HomeMenuPopup>(PopupCategory::HomeMenuPopup);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(static_cast<bool>(plain->soundSettingBtn->CustomOnClickCallBack));
    EXPECT_FALSE(static_cast<bool>(plain->titleBtn->CustomOnClickCallBack));
    ASSERT_NO_FATAL_FAILURE(TapObject(plain->soundSettingBtn->gameObject()));
    // One more frame, so that a popup opened by the tap would have had time to show before its
    // absence is checked.
    Frame();
    EXPECT_EQ(Open(PopupCategory::SoundSettingPopup), nullptr);
}

// Opens the menu through the popup manager, because OpenMenu returns after the animation and would
// miss the state in which the list is still locked.
TEST_F(HomeMenuPopupTest, TheListTakesNoDragUntilTheMenuHasGrownIn) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    PopupManager::Instance()->OpenPopup(PopupCategory::HomeMenuPopup, std::make_shared<HomeMenuPopupParam>());
    ASSERT_TRUE(FramesUntil([&] { return Open(PopupCategory::HomeMenuPopup) != nullptr; }));
    auto* menu = dynamic_cast<HomeMenuPopup*>(Open(PopupCategory::HomeMenuPopup));
    ASSERT_NE(menu, nullptr);
    // Lets the menu run one frame while it is still growing; the first check below makes sure that
    // the animation has not ended by then.
    Frame();
    EXPECT_FALSE(menu->IsInAnimationEnd());
    EXPECT_FALSE(menu->scrollRect->enabled());
    ASSERT_TRUE(FramesUntil([&] { return menu->IsInAnimationEnd(); }));
    // The list may be released in the frame after the animation's end, so one more is run before
    // the check.
    Frame();
    EXPECT_TRUE(menu->scrollRect->enabled());
}

TEST_F(HomeMenuPopupTest, BackToTheTitleHidesTheMyRoomLayerChangesSceneWithoutAnimationAndCloses) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    HomeMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(Home()->myRoom.Get(), nullptr);
    // Switched on by hand, so that the inactive state after the tap can only come from the way
    // back to the title.
    Home()->myRoom->SetActive(true);
    ASSERT_NO_FATAL_FAILURE(TapObject(menu->titleBtn->gameObject()));
    EXPECT_FALSE(Home()->myRoom->activeSelf());
    // Compares the whole list, so a second request for the title would fail here just like a wrong
    // flag.
    EXPECT_EQ(scenes_.calls, std::vector<std::string>{"plain, no animation"});
    EXPECT_TRUE(FramesUntil([&] { return Open(PopupCategory::HomeMenuPopup) == nullptr; }));
}

// The BGM row from 80 to 40 by a tap on its slider: BGM and jingle on the mixer at once; each way
// of closing stores both rates and the three mute flags.
TEST_F(HomeMenuPopupTest, TheBgmSliderSetsTheMixerLiveAndEveryWayOfClosingStoresIt) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const char* how : {"close button", "background", "back key"}) {
        SCOPED_TRACE(how);
        // The rows take their opening values from these rates, times 100: 0.8 shows as 80, 0.5 as
        // 50 and 0.3 as 30. BGM and jingle start equal because one row drives both. Setting them
        // again in each pass undoes the 40 left by the pass before.
        music_->SetBgmVolumeRate(0.8f);
        music_->SetJingleVolumeRate(0.8f);
        music_->SetOutGameSoundVolumeRate(0.5f);
        music_->SetVoiceVolumeRate(0.3f);
        SoundSettingPopup* popup = OpenSoundSettings();
        ASSERT_NE(popup, nullptr);
        SoundSettingController* bgm = popup->bgmSoundSettingController.Get();
        EXPECT_FLOAT_EQ(bgm->slider->value(), 80.0f);
        EXPECT_EQ(bgm->volumeText->text(), "80");
        EXPECT_FLOAT_EQ(popup->seSoundSettingController->slider->value(), 50.0f);
        EXPECT_FLOAT_EQ(popup->voiceSoundSettingController->slider->value(), 30.0f);
        // The slider holds whole numbers: 0.402 of the width is about 40.2 and comes out as 40.
        // The little extra keeps the tap clear of the edge between two values.
        ASSERT_NO_FATAL_FAILURE(TapSlider(bgm->slider.Get(), 0.402f));
        EXPECT_FLOAT_EQ(bgm->slider->value(), 40.0f);
        EXPECT_EQ(bgm->volumeText->text(), "40");
        EXPECT_FLOAT_EQ(music_->currentBgmVolumeRate(), 0.4f);
        EXPECT_FLOAT_EQ(music_->currentJingleVolumeRate(), 0.4f);
        // The mixer works in decibels: a rate of 0.4 is 20 * log10(0.4), about -7.96 dB.
        EXPECT_NEAR(Level(Audio::BGM_Volume), 20.0f * std::log10(0.4f), 1e-3f);
        EXPECT_NEAR(Level(Audio::Jingle_Volume), 20.0f * std::log10(0.4f), 1e-3f);
        // With nothing stored, Get returns the default of 0. In the second and third pass this
        // depends on the keys being cleared at the end of the loop.
        EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::BgmVolumeRate, 0.0f), 0.0f) << "not yet stored";

        // Starts after the slider was moved, so the line about saving has to come from the
        // closing.
        testsupport::LogCapture log;
        // The close button is tapped on the screen; the background and the back key are reached by
        // calling the popup's handlers directly.
        if (std::string(how) == "close button")
            ASSERT_NO_FATAL_FAILURE(TapObject(popup->closeButton->gameObject()));
        else if (std::string(how) == "background")
            popup->OnClickBG();
        else
            popup->OnAndroidBackKey();
        ASSERT_TRUE(FramesUntil([&] { return Open(PopupCategory::SoundSettingPopup) == nullptr; }));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "[SoundSetting] Saved BGM 40"));
        EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::BgmVolumeRate, 0.0f), 0.4f);
        EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::JingleVolumeRate, 0.0f), 0.4f);
        // The effect and voice rows were not touched, yet their rates are stored with the others.
        EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::SoundVolumeRate, 0.0f), 0.5f);
        EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::VoiceVolumeRate, 0.0f), 0.3f);
        // The default of -1 tells a missing flag from a stored 0, which means not muted.
        EXPECT_EQ(LocalSaveManagerExtension::Get(Key::IsMuteBgmChannel, -1), 0);
        // The menu is still open beneath. It has to go before the next pass, which starts again
        // from the header's button.
        if (HomeMenuPopup* menu = dynamic_cast<HomeMenuPopup*>(Open(PopupCategory::HomeMenuPopup)))
            menu->Close();
        // Waits for the manager's list itself to be empty. Open would already report nothing while
        // a popup is on its way out, because it skips closed ones.
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->popups().empty(); }));
        for (Key key :
             {Key::BgmVolumeRate, Key::JingleVolumeRate, Key::SoundVolumeRate, Key::VoiceVolumeRate})
            LocalSaveManagerExtension::Clear(key);
    }
}

// The voice row muted at 60 goes to 0 on the mixer, comes back to 60, and stored muted opens muted.
TEST_F(HomeMenuPopupTest, AMutedRowRestoresItsValueWithinTheOpeningAndOpensMutedNextTime) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    music_->SetVoiceVolumeRate(0.6f);
    SoundSettingPopup* popup = OpenSoundSettings();
    ASSERT_NE(popup, nullptr);
    SoundSettingController* voice = popup->voiceSoundSettingController.Get();
    EXPECT_FALSE(voice->GetMuteState());
    EXPECT_TRUE(voice->onImage->activeSelf());
    EXPECT_FALSE(voice->offImage->activeSelf());

    // Muting moves the row to 0 and locks it: the slider and the plus button stop responding and
    // the frame is darkened to half. The mute button stays usable, as the way back.
    ASSERT_NO_FATAL_FAILURE(TapObject(voice->muteButton->gameObject()));
    EXPECT_TRUE(voice->GetMuteState());
    EXPECT_FLOAT_EQ(voice->slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(music_->currentCharaVoiceVolumeRate(), 0.0f);
    EXPECT_EQ(voice->volumeText->text(), "0");
    EXPECT_FALSE(voice->slider->interactable());
    EXPECT_FALSE(voice->plusButton->IsButtonEnabled());
    EXPECT_FLOAT_EQ(voice->muteFrameImage->color().r, 0.5f);
    EXPECT_TRUE(voice->offImage->activeSelf());

    ASSERT_NO_FATAL_FAILURE(TapObject(voice->muteButton->gameObject()));
    EXPECT_FALSE(voice->GetMuteState());
    // The 60 is the value the row kept from before the mute; the slider itself stood at 0.
    EXPECT_FLOAT_EQ(voice->slider->value(), 60.0f);
    EXPECT_FLOAT_EQ(music_->currentCharaVoiceVolumeRate(), 0.6f);
    EXPECT_TRUE(voice->plusButton->IsButtonEnabled());

    // Muted once more, so that the popup closes in this state and stores it.
    ASSERT_NO_FATAL_FAILURE(TapObject(voice->muteButton->gameObject()));
    popup->Close();
    ASSERT_TRUE(FramesUntil([&] { return Open(PopupCategory::SoundSettingPopup) == nullptr; }));
    // Read with a default of -1, so the 0 must really have been stored and is not just a missing
    // key.
    EXPECT_FLOAT_EQ(LocalSaveManagerExtension::Get(Key::VoiceVolumeRate, -1.0f), 0.0f);
    EXPECT_EQ(LocalSaveManagerExtension::Get(Key::IsMuteVoiceChannel, -1), 1);

    // The menu stayed open beneath the settings, so its entry can be tapped again without going
    // through the header.
    auto* menu = dynamic_cast<HomeMenuPopup*>(Open(PopupCategory::HomeMenuPopup));
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapObject(menu->soundSettingBtn->gameObject()));
    auto* again = WaitOpen<SoundSettingPopup>(PopupCategory::SoundSettingPopup);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->voiceSoundSettingController->GetMuteState());
    ASSERT_NO_FATAL_FAILURE(TapObject(again->voiceSoundSettingController->muteButton->gameObject()));
    // The kept value belongs to one opening. This popup opened with the stored 0 and knows nothing
    // of the earlier 60, so lifting the mute leaves the slider at 0.
    EXPECT_FLOAT_EQ(again->voiceSoundSettingController->slider->value(), 0.0f) << "restores to 0";
}

// BGM starts at the upper end and the effects one step above the lower end, so a few taps reach
// both limits: 100 stays 100 on plus and goes to 99 on minus; 1 goes to 0 and stays there.
TEST_F(HomeMenuPopupTest, PlusAndMinusMoveOneStepWithinZeroToAHundred) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    music_->SetBgmVolumeRate(1.0f);
    music_->SetOutGameSoundVolumeRate(0.01f);
    SoundSettingPopup* popup = OpenSoundSettings();
    ASSERT_NE(popup, nullptr);
    SoundSettingController* bgm = popup->bgmSoundSettingController.Get();
    SoundSettingController* se = popup->seSoundSettingController.Get();
    ASSERT_NO_FATAL_FAILURE(TapObject(bgm->plusButton->gameObject()));
    EXPECT_FLOAT_EQ(bgm->slider->value(), 100.0f);
    ASSERT_NO_FATAL_FAILURE(TapObject(bgm->minusButton->gameObject()));
    EXPECT_FLOAT_EQ(bgm->slider->value(), 99.0f);
    EXPECT_FLOAT_EQ(music_->currentBgmVolumeRate(), 0.99f);
    ASSERT_NO_FATAL_FAILURE(TapObject(se->minusButton->gameObject()));
    EXPECT_FLOAT_EQ(se->slider->value(), 0.0f);
    ASSERT_NO_FATAL_FAILURE(TapObject(se->minusButton->gameObject()));
    EXPECT_FLOAT_EQ(se->slider->value(), 0.0f);
    // The effects row was opened from the out-game rate, but it also drives the enemy sounds of
    // the in-game side.
    EXPECT_FLOAT_EQ(music_->currentInGameEnemySoundVolumeRate(), 0.0f) << "every effect channel follows";
    // The text cuts off the fraction instead of rounding: 75.9 reads "75", where rounding would
    // give 76.
    EXPECT_EQ(SoundSettingController::GetVolumeText(75.9f), "75");
}

// A fresh install opens on Standard, vibration on and the stick on; nothing applies before the
// close, which (here by the background) stores High, vibration off and the stick off and applies
// the full resolution and the vibration switch.
TEST_F(HomeMenuPopupTest, TheGameSettingsApplyNothingUntilTheCloseWhichStoresAndAppliesThem) {
    // The screen helper keeps its state in statics that outlive a test, so it is reset before the
    // frame is entered and again at the end.
    ScreenUtility::ResetForTests();
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    // A static switch as well, set here so that the check before the close does not depend on what
    // ran earlier.
    VibrationManager::Enabled = true;
    HomeMenuPopup* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapObject(menu->gameSettingBtn->gameObject()));
    auto* popup = WaitOpen<GameSettingPopup>(PopupCategory::GameSettingPopup);
    ASSERT_NE(popup, nullptr);
    // Fatal on purpose: the toggles are indexed up to 2 below.
    ASSERT_EQ(popup->imageQualityToggles.size(), 3u);
    // The index of a quality toggle is the number that gets stored, 1 for Standard and 2 for High.
    // In the two-way rows index 0 is off and 1 is on.
    EXPECT_TRUE(popup->imageQualityToggles[1]->isOn());
    EXPECT_TRUE(popup->vibrationToggles[1]->isOn());
    EXPECT_TRUE(popup->virtualStickToggles[1]->isOn());
    EXPECT_EQ(popup->languageButtonText->text(), "日本語");

    ASSERT_NO_FATAL_FAILURE(TapObject(popup->imageQualityToggles[2]->gameObject()));
    ASSERT_NO_FATAL_FAILURE(TapObject(popup->vibrationToggles[0]->gameObject()));
    ASSERT_NO_FATAL_FAILURE(TapObject(popup->virtualStickToggles[0]->gameObject()));
    // The taps change the popup's own working values; the switch and the save stay as they were
    // until it closes.
    EXPECT_EQ(popup->imageQuality, 2);
    EXPECT_FALSE(popup->vibrationEnabled);
    EXPECT_TRUE(VibrationManager::Enabled) << "nothing applies before the close";
    EXPECT_EQ(LocalSaveManagerExtension::Get(Key::ImageQuality, -1), -1);

    // The language popup opens above the settings and closes itself on a choice. The settings
    // below keep their unsaved values and take over the new label.
    ASSERT_NO_FATAL_FAILURE(TapObject(popup->languageSettingButton->gameObject()));
    auto* language = WaitOpen<LanguageSettingPopup>(PopupCategory::LanguageSettingPopup);
    ASSERT_NE(language, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapObject(language->englishButton->gameObject()));
    ASSERT_TRUE(FramesUntil([&] { return Open(PopupCategory::LanguageSettingPopup) == nullptr; }));
    EXPECT_EQ(popup->languageButtonText->text(), "English");

    testsupport::LogCapture log;
    popup->OnClickBG();
    ASSERT_TRUE(FramesUntil([&] { return Open(PopupCategory::GameSettingPopup) == nullptr; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[GameSetting] Saved image quality 2, vibration off, virtual stick off"));
    EXPECT_EQ(LocalSaveManagerExtension::Get(Key::ImageQuality, -1), 2);
    // Read with a default of true, so false can only come from a stored value.
    EXPECT_FALSE(LocalSaveManagerExtension::Get(Key::VibrationEnabled, true));
    EXPECT_FALSE(LocalSaveManagerExtension::Get(Key::VirtualStickEnable, true));
    EXPECT_FALSE(VibrationManager::Enabled);
    EXPECT_EQ(ScreenUtility::originalResolution().width, kWidth);
    EXPECT_EQ(engine::Screen::width(), kWidth) << "High is the full resolution";
    EXPECT_EQ(engine::Screen::height(), kHeight);

    // The menu pointer is still good because the menu stayed open beneath. The second opening has
    // to show the stored choices: High, and vibration off.
    ASSERT_NO_FATAL_FAILURE(TapObject(menu->gameSettingBtn->gameObject()));
    auto* again = WaitOpen<GameSettingPopup>(PopupCategory::GameSettingPopup);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->imageQualityToggles[2]->isOn());
    EXPECT_TRUE(again->vibrationToggles[0]->isOn());
    EXPECT_EQ(again->languageButtonText->text(), "日本語") << "the label opens Japanese every time";
    ScreenUtility::ResetForTests();
}
