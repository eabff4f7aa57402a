#include "devtools/soundtest/SoundTest.h"

#include "engine/assets/AssetSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

namespace {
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
    if (!button.Get()) button = gameObject()->GetComponent<KorvoButton>();
    if (KorvoButton* pressed = button.Get()) pressed->CustomOnClickCallBack = [this] { OnClicked(); };
}

void SubmitButton::OnClicked() {
    if (const std::optional<std::string> label = SelectedLabel()) onSubmit.Invoke(*label);
}

const std::vector<SoundTest::ViewButton>& SoundTest::ViewButtons() {
    static const std::vector<ViewButton> buttons{
        {Mode::OutGame, View::Volume, &SoundTest::outGameVolumeViewButton},
        {Mode::OutGame, View::BGM, &SoundTest::outGameBgmViewButton},
        {Mode::OutGame, View::Jingle, &SoundTest::outGameJingleViewButton},
        {Mode::OutGame, View::OutGameSound, &SoundTest::outGameSoundViewButton},
        {Mode::OutGame, View::Voice, &SoundTest::outGameVoiceViewButton},
        {Mode::InGame, View::Volume, &SoundTest::inGameVolumeViewButton},
        {Mode::InGame, View::BGM, &SoundTest::inGameBgmViewButton},
        {Mode::InGame, View::Jingle, &SoundTest::inGameJingleViewButton},
        {Mode::InGame, View::InGameCommonSound, &SoundTest::inGameCommonSoundViewButton},
        {Mode::InGame, View::InGamePlayerSound, &SoundTest::inGamePlayerSoundViewButton},
        {Mode::InGame, View::InGameEnemySound, &SoundTest::inGameEnemySoundViewButton},
        {Mode::InGame, View::Voice, &SoundTest::inGameVoiceViewButton},
    };
    return buttons;
}

void SoundTest::Start() {
    currentMode_ = Mode::OutGame;
    currentOutGameView_ = currentInGameView_ = View::None;
    currentModeObject_ = outGameModePanel;
    currentOutGameViewObject_ = currentInGameViewObject_ = nullptr;
    SetDisplayView(Mode::OutGame, View::BGM);

    if (SubmitButton* submit = modeSelectButton.Get())
        submit->onSubmit.Add([this](const std::string& label) { OnClickedModeSelectButton(label); });
    for (const ViewButton& entry : ViewButtons())
        if (KorvoButton* button = (this->*entry.button).Get())
            button->CustomOnClickCallBack = [this, entry] {
                if (currentMode_ == entry.mode) SetDisplayView(entry.mode, entry.view);
            };
}

engine::GameObject* SoundTest::ViewObject(View view) const {
    const bool outGame = currentMode_ == Mode::OutGame;
    switch (view) {
        case View::Volume:
            return (outGame ? outGameVolumeView : inGameVolumeView).Get();
        case View::BGM:
            return (outGame ? outGameBgmView : inGameBgmView).Get();
        case View::Jingle:
            return (outGame ? outGameJingleView : inGameJingleView).Get();
        case View::Voice:
            return (outGame ? outGameVoiceView : inGameVoiceView).Get();
        case View::OutGameSound:
            return outGameSoundView.Get();
        case View::InGameCommonSound:
            return inGameCommonSoundView.Get();
        case View::InGamePlayerSound:
            return inGamePlayerSoundView.Get();
        case View::InGameEnemySound:
            return inGameEnemySoundView.Get();
        case View::None:
            break;
    }
    return nullptr;
}

void SoundTest::SetDisplayView(Mode mode, View view) {
    if (mode != currentMode_ || view == CurrentView(mode)) return;
    if (engine::GameObject* shown = CurrentViewObject(mode).Get()) shown->SetActive(false);
    engine::GameObject* object = ViewObject(view);
    if (!object) return;
    object->SetActive(true);
    CurrentViewObject(mode) = object;
    CurrentView(mode) = view;
}

void SoundTest::UpdateMode(Mode mode) {
    if (mode == currentMode_) return;
    if (engine::GameObject* shown = currentModeObject_.Get()) shown->SetActive(false);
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

engine::Task<bool> SoundTest::IsExistAsset(std::string pathToAsset) {
    co_return !engine::AssetSystem::Locate({pathToAsset}, std::nullopt).empty();
}

}  // namespace KorvoAudioDefinition::SoundTest
