/*
 * Tests the sound test screen on objects built in code, without its real layout. The tests fill
 * the public fields of the components, run a frame so that the components do their first-run
 * setup, then call the click and selection handlers directly and read back what is shown, enabled
 * or raised. Others check the parts beneath: the filter for loadable kinds, the table from
 * playback status to usable controls, and the test tones with their stop events. Frames have to be
 * run by hand, since tasks and stop events make progress only then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "devtools/soundtest/SoundTest.h"
#include "devtools/soundtest/SoundTestBgmView.h"
#include "devtools/soundtest/SoundTestVolumeViews.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/InMemoryAssetProvider.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using namespace KorvoAudioDefinition::SoundTest;
using Mode = SoundTest::Mode;
using View = SoundTest::View;
using engine::GameObject;

class SoundTestTest : public audiotest::AudioTest {
  protected:
    void TearDown() override {
        // A test below adds a catalogue to the static AssetSystem, so it is cleared after each
        // test to keep it from reaching the next one.
        engine::AssetSystem::ResetForTests();
        AudioTest::TearDown();
    }
};

// The controller over plain objects: both mode panels, their view buttons and views.
struct Screen {
    SoundTest* screen = nullptr;
    // Every view under a short name, in order of creation; Shown() reports in this same order,
    // which matters for comparing lists.
    std::vector<std::pair<std::string, GameObject*>> views;

    // Fills every field before the test runs its first frame. The in-game panel and all views
    // start inactive, so a view seen later was switched on by the controller.
    Screen() {
        screen = GameObject::Create("SoundTest")->AddComponent<SoundTest>();
        GameObject* out = GameObject::Create("OutGameModePanel");
        GameObject* in = GameObject::Create("InGameModePanel");
        in->SetActive(false);
        screen->outGameModePanel = out;
        screen->inGameModePanel = in;
        // Buttons are children of their mode's panel, so those of the hidden mode are inactive in
        // the hierarchy.
        const auto button = [](GameObject* panel) {
            return GameObject::Create("Button", panel->transform())->AddComponent<KorvoButton>();
        };
        const auto view = [this](GameObject* panel, const char* name) {
            GameObject* object = GameObject::Create(name, panel->transform());
            object->SetActive(false);
            views.emplace_back(name, object);
            return object;
        };
        screen->outGameVolumeViewButton = button(out);
        screen->outGameBgmViewButton = button(out);
        screen->outGameJingleViewButton = button(out);
        screen->outGameSoundViewButton = button(out);
        screen->outGameVoiceViewButton = button(out);
        screen->outGameVolumeView = view(out, "outVolume");
        screen->outGameBgmView = view(out, "outBgm");
        screen->outGameJingleView = view(out, "outJingle");
        screen->outGameSoundView = view(out, "outSound");
        screen->outGameVoiceView = view(out, "outVoice");
        screen->inGameVolumeViewButton = button(in);
        screen->inGameBgmViewButton = button(in);
        screen->inGameJingleViewButton = button(in);
        screen->inGameCommonSoundViewButton = button(in);
        screen->inGamePlayerSoundViewButton = button(in);
        screen->inGameEnemySoundViewButton = button(in);
        screen->inGameVoiceViewButton = button(in);
        screen->inGameVolumeView = view(in, "inVolume");
        screen->inGameBgmView = view(in, "inBgm");
        screen->inGameJingleView = view(in, "inJingle");
        screen->inGameCommonSoundView = view(in, "inCommon");
        screen->inGamePlayerSoundView = view(in, "inPlayer");
        screen->inGameEnemySoundView = view(in, "inEnemy");
        screen->inGameVoiceView = view(in, "inVoice");
    }
    // Calls the click callback directly, with no pointer event, so a test can also press a button
    // whose panel is hidden.
    static void Click(const engine::ObjectRef<KorvoButton>& button) { button.Get()->CustomOnClickCallBack(); }
    // The views shown (active in the hierarchy), by name.
    std::vector<std::string> Shown() const {
        // A view counts only if its panel is active too. The view of the hidden mode may stay
        // active itself without being listed.
        std::vector<std::string> shown;
        for (const auto& [name, object] : views)
            if (object->activeInHierarchy()) shown.push_back(name);
        return shown;
    }
};

TEST_F(SoundTestTest, EachModeShowsOneViewAndRemembersItsLastView) {
    Screen s;
    // The first frame lets the controller set itself up; the out-game BGM view is shown from then
    // on.
    Frame();
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"outBgm"}));

    struct Step {
        const char* what;
        std::function<void(Screen&)> act;
        std::vector<std::string> shown;
    };
    // The steps run in order on one screen, so each starts from the state the last one left. The
    // click in the hidden mode must leave no trace: the first switch in shows inBgm, not inVolume.
    // Later outSound and inEnemy come back because each mode keeps its own last view. An unknown
    // label such as "Sideways" changes nothing.
    const std::vector<Step> steps{
        {"a button of the hidden mode",
         [](Screen& s) { Screen::Click(s.screen->inGameVolumeViewButton); },
         {"outBgm"}},
        {"the view already shown",
         [](Screen& s) { Screen::Click(s.screen->outGameBgmViewButton); },
         {"outBgm"}},
        {"the out-game sounds",
         [](Screen& s) { Screen::Click(s.screen->outGameSoundViewButton); },
         {"outSound"}},
        {"the first switch in", [](Screen& s) { s.screen->OnClickedModeSelectButton("In Game"); }, {"inBgm"}},
        {"the enemy sounds",
         [](Screen& s) { Screen::Click(s.screen->inGameEnemySoundViewButton); },
         {"inEnemy"}},
        {"back out", [](Screen& s) { s.screen->OnClickedModeSelectButton("Out Game"); }, {"outSound"}},
        {"the shown mode again",
         [](Screen& s) { s.screen->OnClickedModeSelectButton("Out Game"); },
         {"outSound"}},
        {"another label", [](Screen& s) { s.screen->OnClickedModeSelectButton("Sideways"); }, {"outSound"}},
        {"in again", [](Screen& s) { s.screen->OnClickedModeSelectButton("In Game"); }, {"inEnemy"}},
        {"no view", [](Screen& s) { s.screen->SetDisplayView(Mode::InGame, View::None); }, {}},
    };
    for (const Step& step : steps) {
        step.act(s);
        EXPECT_EQ(s.Shown(), step.shown) << step.what;
    }
    // The hidden view of None stays recorded as the current one.
    EXPECT_EQ(s.screen->currentInGameView(), View::InGameEnemySound);
}

TEST_F(SoundTestTest, TheSubmitButtonRaisesTheLabelOfTheActiveToggleOnly) {
    GameObject* groupObject = GameObject::Create("Modes");
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no toggle on, the state checked after SetAllTogglesOff.
    group->SetAllowSwitchOff(true);
    // Builds a toggle with its text on a child object. The name of that child is a parameter
    // because SelectedLabel() finds the text only on a child called "Label".
    const auto toggle = [&](const char* text, const char* labelName) {
        auto* made = GameObject::Create(text, groupObject->transform())->AddComponent<engine::Toggle>();
        GameObject* label = GameObject::Create(labelName, made->transform());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>()->SetText(text);
        made->SetGroup(group);
        return made;
    };
    engine::Toggle* outGame = toggle("Out Game", "Label");
    engine::Toggle* inGame = toggle("In Game", "Caption");
    GameObject* submitObject = GameObject::Create("Submit");
    submitObject->AddComponent<KorvoButton>();
    auto* submit = submitObject->AddComponent<SubmitButton>();
    submit->toggleGroup = group;
    std::vector<std::string> raised;
    // Collects every raise, so the final comparison also shows that switching toggles raises
    // nothing by itself.
    submit->onSubmit.Add([&](const std::string& label) { raised.push_back(label); });
    Frame();

    outGame->SetIsOn(true);
    EXPECT_EQ(submit->SelectedLabel(), std::optional<std::string>("Out Game"));
    // Turning this one on must turn "Out Game" off through the group; otherwise the old label
    // would still be found.
    inGame->SetIsOn(true);  // its text is not on a child named "Label"
    EXPECT_EQ(submit->SelectedLabel(), std::nullopt);
    group->SetAllTogglesOff(false);
    EXPECT_EQ(submit->SelectedLabel(), std::nullopt);
    // Gives the click below a label to raise, as the group was just left with none on.
    outGame->SetIsOn(true);
    ASSERT_NE(submit->button.Get(), nullptr);  // taken from its own object at its first run
    submit->button.Get()->CustomOnClickCallBack();
    EXPECT_EQ(raised, (std::vector<std::string>{"Out Game"}));
}

constexpr const char* kEmptySha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// The loadable-kind check of `kinds`, its result written to `into`.
engine::Task<> CheckInto(std::optional<std::vector<int>>& into, std::optional<std::vector<int>> kinds,
                         std::function<std::optional<std::string>(int)> addressOf) {
    // The kinds and the function are taken by value, so they live in the coroutine across its
    // suspensions. The result goes through a reference, so the caller's variable must outlive the
    // task. It stays unset until the check has finished.
    into = co_await SoundTest::LoadableKinds<int>(std::move(kinds), std::move(addressOf));
}

TEST_F(SoundTestTest, TheLoadableKindCheckKeepsKindsWithAKnownAddressInOrder) {
    auto memory = std::make_shared<engine::InMemoryAssetProvider>();
    std::vector<engine::AssetEntry> entries;
    for (const char* address : {"OutGameBGM/Home", "OutGameBGM/Title"}) {
        engine::AssetEntry entry;
        entry.address = address;
        entry.type = engine::AssetType::AudioClip;
        entry.file = address;
        entry.sha256 = kEmptySha256;  // of the empty file
        // The file is stored under the same name that the entry gives, and its empty content
        // matches the entry's hash.
        memory->SetFile(address, "");
        entries.push_back(entry);
    }
    engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(entries), memory);
    const auto addressOf = [](int kind) -> std::optional<std::string> {
        switch (kind) {
            case 1:
                return std::nullopt;  // no master row
            case 2:
                return std::string();  // an empty address: no query
            case 3:
                return "OutGameBGM/Title";
            case 4:
                return "OutGameBGM/Missing";
            default:
                return "OutGameBGM/Home";
        }
    };
    std::optional<std::vector<int>> kept;
    // Of 5, 1, 2, 3, 4 only two survive: 5 maps to Home and 3 to Title, both in the catalogue. 1
    // has no address, 2 an empty one, and the address of 4 is not in the catalogue. The result is
    // 5, 3, in the order of the input and not sorted. The task is detached, so the frames after it
    // give it time to finish.
    CheckInto(kept, std::vector<int>{5, 1, 2, 3, 4}, addressOf).Forget();
    Frames(3);
    EXPECT_EQ(kept, (std::vector<int>{5, 3}));

    std::optional<std::vector<int>> none;
    CheckInto(none, std::nullopt, addressOf).Forget();
    Frames(3);
    // No list of kinds gives an empty list. As the variable began unset, this also shows that the
    // task ran to its end.
    EXPECT_EQ(none, std::vector<int>{});
}

TEST(SoundTestBgmStatus, TheStatusDecidesWhichControlsCanBePressed) {
    using Status = SoundTestBgmViewBase::StatusInfo;
    struct Case {
        bool playing, paused, fading;
        // play/stop, pause, resume, fade in, fade out, pitch slider, apply
        std::vector<bool> enabled;
    };
    // Pausing leaves only resume. A fade leaves only its opposite: fade in while not playing, fade
    // out while playing. Paused without playing allows nothing. When idle, the pitch slider can be
    // moved but not applied, since applying needs a playing entry.
    const std::vector<Case> cases{
        {false, false, false, {true, false, false, true, false, true, false}},
        {true, false, false, {true, true, false, false, true, true, true}},
        {true, true, false, {false, false, true, false, false, false, false}},
        {false, false, true, {false, false, false, true, false, false, false}},
        {true, false, true, {false, false, false, false, true, false, false}},
        {false, true, false, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        Status status;
        status.isPlaying = c.playing;
        status.isPaused = c.paused;
        status.isFading = c.fading;
        // The calls must stand in the order of the columns in Case, because the vectors are
        // compared by position.
        EXPECT_EQ((std::vector<bool>{status.IsEnablePlayStopButton(), status.IsEnablePauseButton(),
                                     status.IsEnableUnPauseButton(), status.IsEnablePlayFadeInButton(),
                                     status.IsEnableStopFadeOutButton(), status.IsEnablePlayPitchSlider(),
                                     status.IsEnableApplyPlayPitchButton()}),
                  c.enabled)
            << c.playing << c.paused << c.fading;
    }
}

TEST_F(SoundTestTest, ATestToneRaisesItsStopEventAtTheFrameCheckAfterItStops) {
    auto* manager = GameObject::Create("Tones")->AddComponent<SoundTestAudioClipManager>();
    // This clip is short enough to end by itself within the 20 frames below. The stereo one is a
    // hundred times longer, so it stops only when it is told to.
    manager->monoralBeepPlayer = NewSource(audiotest::ConstantClip(0.1, 0.5f));
    manager->stereoBeepPlayer = NewSource(audiotest::ConstantClip(10.0, 0.5f));
    int monoStops = 0, stereoStops = 0;
    manager->onStopMonoralBeep.Add([&] { ++monoStops; });
    manager->onStopStereoBeep.Add([&] { ++stereoStops; });

    manager->PlayMonoralBeep();
    manager->PlayStereoBeep();
    EXPECT_TRUE(manager->IsPlayingMonoralBeep());
    EXPECT_TRUE(manager->IsPlayingStereoBeep());
    Frames(20);  // the mono tone ends by itself
    EXPECT_FALSE(manager->IsPlayingMonoralBeep());
    EXPECT_EQ(monoStops, 1);

    manager->StopStereoBeep();
    EXPECT_FALSE(manager->IsPlayingStereoBeep());  // at once
    EXPECT_EQ(stereoStops, 0);                     // the event waits for the frame check
    Frame();
    EXPECT_EQ(stereoStops, 1);
    // Further frames must raise nothing more: each stop gives one event, not one for every silent
    // frame.
    Frames(5);
    EXPECT_EQ(monoStops, 1);
    EXPECT_EQ(stereoStops, 1);
}

TEST_F(SoundTestTest, TheStereoTestToneAlternatesBetweenTheChannels) {
    const std::shared_ptr<const engine::AudioClip> clip = engine::AudioClip::Load("SoundTest/StereoBeep");
    // Both halves below are read without a bounds check, up to kFrequency frames in all, so the
    // clip must be at least that long.
    ASSERT_GE(clip->frames(), engine::AudioClip::kFrequency);
    // RMS of one channel over a range of frames. Samples are interleaved, so frame i of a channel
    // lies at 2 * i + channel. Each sample is put in twice, which keeps a two-channel layout and
    // leaves the RMS unchanged.
    const auto energy = [&](int channel, int firstFrame, int frames) {
        std::vector<float> one;
        for (int i = firstFrame; i < firstFrame + frames; ++i)
            one.insert(one.end(), 2, clip->data()[2 * i + channel]);
        return audiotest::Rms(one);
    };
    const int half = engine::AudioClip::kFrequency / 2;
    // Channel 0 sounds in the first half and channel 1 in the second, with the other one silent
    // each time.
    EXPECT_GT(energy(0, 0, half), 0.05);
    EXPECT_LT(energy(1, 0, half), 0.001);
    EXPECT_LT(energy(0, half, half), 0.001);
    EXPECT_GT(energy(1, half, half), 0.05);
    const std::shared_ptr<const engine::AudioClip> mono = engine::AudioClip::Load("SoundTest/MonoralBeep");
    // The mono tone is also stored with two samples per frame, hence twice frames() as the end.
    EXPECT_GT(audiotest::Rms(std::vector<float>(mono->data(), mono->data() + 2 * mono->frames())), 0.05);
}

TEST_F(SoundTestTest, TheSelectedEntrysStatusDecidesTheBgmPanelsControls) {
    GameObject* object = GameObject::Create("InGameBgmView");
    auto* panel = object->AddComponent<SoundTestInGameBgmView>();
    const auto button = [object](const char* name) {
        return GameObject::Create(name, object->transform())->AddComponent<KorvoButton>();
    };
    panel->loadAllButon = button("LoadAll");
    panel->unLoadAllButon = button("UnloadAll");
    panel->playStopButon = button("PlayStop");
    panel->pauseButon = button("Pause");
    panel->unPauseButon = button("Resume");
    panel->playFadeInButon = button("FadeIn");
    panel->stopFadeOutButon = button("FadeOut");
    panel->applyPlayPitchButton = button("Apply");
    auto* slider = GameObject::Create("Pitch", object->transform())->AddComponent<engine::Slider>();
    // The range must hold the pitches used below, 1.0 and 1.5.
    slider->SetRange(0.5f, 2.0f);
    panel->playPitchSlider = slider;
    const auto text = [object](const char* name) {
        GameObject* label = GameObject::Create(name, object->transform());
        label->AddComponent<engine::RectTransform>();
        return label->AddComponent<engine::Text>();
    };
    panel->playStopButonText = text("PlayStopText");
    panel->playPitchText = text("PitchText");
    Frame();  // prepared: no audio manager, so no entries
    EXPECT_EQ(panel->playPitchText.Get()->text(), "1.0");
    EXPECT_TRUE(panel->targetKindList.empty());

    // Reads all controls in a fixed order. Here apply comes before the pitch slider, the reverse
    // of the status table in the test above.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const auto* b : {&panel->loadAllButon, &panel->unLoadAllButon, &panel->playStopButon,
                              &panel->pauseButon, &panel->unPauseButon, &panel->playFadeInButon,
                              &panel->stopFadeOutButon, &panel->applyPlayPitchButton})
            states.push_back(b->Get()->IsButtonEnabled());
        states.push_back(slider->interactable());
        return states;
    };
    using Status = SoundTestBgmViewBase::StatusInfo;
    // Entries are put in by hand, as no audio manager supplied any: the first idle with its own
    // pitch, the second playing. The loaded flag is set by hand too, because without it only the
    // load button is enabled.
    panel->statusInfoList = {Status{0}, Status{1, true}};
    panel->statusInfoList[0].playPitch = 1.5f;
    panel->isLoaded = true;

    // load, unload, play/stop, pause, resume, fade in, fade out, apply, pitch slider
    panel->OnSelectBgmChanged(1);  // playing
    EXPECT_EQ(panel->playStopButonText.Get()->text(), "Stop");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true, false, false, true, true, true}));
    panel->OnSelectBgmChanged(0);  // idle, with its own pitch
    // Selecting an entry moves the slider to that entry's pitch, and the text follows with two
    // decimals, unlike the "1.0" shown after setup.
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
    EXPECT_EQ(panel->playPitchText.Get()->text(), "1.50");
    EXPECT_EQ(panel->playStopButonText.Get()->text(), "Play");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, false, false, true, false, false, true}));

    panel->OnSelectBgmChanged(1);
    // The handler checks the status itself, so calling it past the disabled button still starts no
    // fade.
    panel->OnClickedPlayFadeInButton();  // on a playing entry: nothing
    EXPECT_FALSE(panel->statusInfoList[1].isFading);
    panel->OnClickedPauseButton();
    EXPECT_TRUE(panel->statusInfoList[1].isPaused);
    // Only unload and resume are left while the entry is paused.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, false, true, false, false, false, false}));
    panel->OnClickedUnPauseButton();
    EXPECT_FALSE(panel->statusInfoList[1].isPaused);

    // Unloading turns off everything but load, even though the selected entry still counts as
    // playing: the loaded state overrides the entry's status.
    panel->OnClickedUnLoadAllButton();  // the statuses stay
    EXPECT_TRUE(panel->statusInfoList[1].isPlaying);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
}

}  // namespace
