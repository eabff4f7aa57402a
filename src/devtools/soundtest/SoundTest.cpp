/*
 * Switches the sound test between its out-game and in-game modes and between the views of each.
 * The table in Views ties a mode and a view to a button and an object; Start hooks the buttons
 * from it and ViewObject looks objects up in it. Mode changes arrive as a label from
 * SubmitButton's onSubmit and go through UpdateMode, view changes go through SetDisplayView. Each
 * mode remembers its own view, so the choice survives switching to the other mode and back.
 */
#include "devtools/soundtest/SoundTest.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

namespace {
// Compared with the text of the chosen toggle, so they must match the mode toggles' labels
// exactly; any other text is ignored.
constexpr const char* kOutGameLabel = "Out Game";
constexpr const char* kInGameLabel = "In Game";
constexpr const char* kToggleLabelName = "Label";
}  // namespace

void SubmitButton::EnableButton(bool isEnable) {
    if (KorvoButton* pressed = button.Get()) pressed->SetButtonEnable(isEnable);
}

std::optional<std::string> SubmitButton::SelectedLabel() const {
    engine::ToggleGroup* group = toggleGroup.Get();
    engine::Toggle* toggle = group ? group->GetFirstActiveToggle() : nullptr;
    if (!toggle) return std::nullopt;
    for (engine::Text* label : toggle->gameObject()->GetComponentsInChildren<engine::Text>())
        if (label->gameObject()->name() == kToggleLabelName) return label->text();
    return std::nullopt;
}

void SubmitButton::Start() {
    // Without an assigned button, the one on the same object is used.
    if (!button.Get()) button = gameObject()->GetComponent<KorvoButton>();
    if (KorvoButton* pressed = button.Get()) pressed->CustomOnClickCallBack = [this] { OnClicked(); };
}

void SubmitButton::OnClicked() {
    // With no active toggle or no matching label, nothing is raised.
    if (const std::optional<std::string> label = SelectedLabel()) onSubmit.Invoke(*label);
}

// Built once and shared: the rows hold pointers to members, which are applied to an instance with
// this->*. Volume, BGM, Jingle and Voice occur in both modes, so a row is identified by mode and
// view together. A new view needs a row here to get its button hooked and its object found.
const std::vector<SoundTest::ViewEntry>& SoundTest::Views() {
    static const std::vector<ViewEntry> views{
        {Mode::OutGame, View::Volume, &SoundTest::outGameVolumeViewButton, &SoundTest::outGameVolumeView,
         "Volume", "OutGameVolumeView"},
        {Mode::OutGame, View::BGM, &SoundTest::outGameBgmViewButton, &SoundTest::outGameBgmView, "BGM",
         "OutGameBgmView"},
        {Mode::OutGame, View::Jingle, &SoundTest::outGameJingleViewButton, &SoundTest::outGameJingleView,
         "Jingle", "OutGameJingleView"},
        {Mode::OutGame, View::OutGameSound, &SoundTest::outGameSoundViewButton, &SoundTest::outGameSoundView,
         "Sound", "OutGameSoundView"},
        {Mode::OutGame, View::Voice, &SoundTest::outGameVoiceViewButton, &SoundTest::outGameVoiceView,
         "Voice", "OutGameVoiceView"},
        {Mode::InGame, View::Volume, &SoundTest::inGameVolumeViewButton, &SoundTest::inGameVolumeView,
         "Volume", "InGameVolumeView"},
        {Mode::InGame, View::BGM, &SoundTest::inGameBgmViewButton, &SoundTest::inGameBgmView, "BGM",
         "InGameBgmView"},
        {Mode::InGame, View::Jingle, &SoundTest::inGameJingleViewButton, &SoundTest::inGameJingleView,
         "Jingle", "InGameJingleView"},
        {Mode::InGame, View::InGameCommonSound, &SoundTest::inGameCommonSoundViewButton,
         &SoundTest::inGameCommonSoundView, "Common", "InGameCommonSoundView"},
        {Mode::InGame, View::InGamePlayerSound, &SoundTest::inGamePlayerSoundViewButton,
         &SoundTest::inGamePlayerSoundView, "Player", "InGamePlayerSoundView"},
        {Mode::InGame, View::InGameEnemySound, &SoundTest::inGameEnemySoundViewButton,
         &SoundTest::inGameEnemySoundView, "Enemy", "InGameEnemySoundView"},
        {Mode::InGame, View::Voice, &SoundTest::inGameVoiceViewButton, &SoundTest::inGameVoiceView, "Voice",
         "InGameVoiceView"},
    };
    return views;
}

void SoundTest::Start() {
    currentMode_ = Mode::OutGame;
    // None makes the SetDisplayView call below take effect, as it returns early for a view that is
    // already current. The in-game mode stays at None until UpdateMode first enters it.
    currentOutGameView_ = currentInGameView_ = View::None;
    currentModeObject_ = outGameModePanel;
    currentOutGameViewObject_ = currentInGameViewObject_ = nullptr;
    SetDisplayView(Mode::OutGame, View::BGM);

    if (SubmitButton* submit = modeSelectButton.Get())
        submit->onSubmit.Add([this](const std::string& label) { OnClickedModeSelectButton(label); });
    for (const ViewEntry& entry : Views())
        if (KorvoButton* button = (this->*entry.button).Get())
            button->CustomOnClickCallBack = [this, entry] {
                // A press counts only while the button's own mode is the current one.
                if (currentMode_ == entry.mode) SetDisplayView(entry.mode, entry.view);
            };
}

engine::GameObject* SoundTest::ViewObject(View view) const {
    for (const ViewEntry& entry : Views())
        if (entry.mode == currentMode_ && entry.view == view) return (this->*entry.object).Get();
    return nullptr;
}

void SoundTest::SetDisplayView(Mode mode, View view) {
    // Refuses a mode that is not current, because ViewObject searches the rows of currentMode_ and
    // would return the wrong mode's object.
    if (mode != currentMode_ || view == CurrentView(mode)) return;
    if (engine::GameObject* shown = CurrentViewObject(mode).Get()) shown->SetActive(false);
    engine::GameObject* object = ViewObject(view);
    if (!object) return;
    object->SetActive(true);
    // CurrentViewObject and CurrentView return references, so these assignments write the fields
    // of the given mode.
    CurrentViewObject(mode) = object;
    CurrentView(mode) = view;
}

// Example: with Volume shown in the out-game mode, the first switch to in-game finds None and
// shows BGM. Switching back finds Volume still recorded and active, so showing the panel is
// enough.
void SoundTest::UpdateMode(Mode mode) {
    if (mode == currentMode_) return;
    if (engine::GameObject* shown = currentModeObject_.Get()) shown->SetActive(false);
    // Must be set before SetDisplayView, which ignores a mode other than the current one.
    currentMode_ = mode;
    if (CurrentView(mode) == View::None) SetDisplayView(mode, View::BGM);
    currentModeObject_ = mode == Mode::OutGame ? outGameModePanel : inGameModePanel;
    if (engine::GameObject* panel = currentModeObject_.Get()) panel->SetActive(true);
}

void SoundTest::OnClickedModeSelectButton(const std::string& label) {
    if (label == kOutGameLabel && currentMode_ != Mode::OutGame)
        UpdateMode(Mode::OutGame);
    else if (label == kInGameLabel && currentMode_ != Mode::InGame)
        UpdateMode(Mode::InGame);
}

// Takes the address by value, so the coroutine owns its copy however long the caller's string
// lives. One or more locations count as existing.
engine::Task<bool> SoundTest::IsExistAsset(std::string pathToAsset) {
    co_return !engine::AssetSystem::Locate({pathToAsset}, std::nullopt).empty();
}

}  // namespace KorvoAudioDefinition::SoundTest
