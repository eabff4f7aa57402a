#pragma once
// The sound test screen's controller: two modes (out-game, in-game), each a panel of view buttons
// and views, exactly one view shown per mode; the mode submit button that switches them; and the
// loadable-kind check every sound panel runs over its category's kinds.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/task/Task.h"

class KorvoButton;
namespace engine {
class ToggleGroup;
}

namespace KorvoAudioDefinition::SoundTest {

// Raises onSubmit with the label of the first active toggle of its group when pressed.
class SubmitButton : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::ToggleGroup> toggleGroup;
    engine::ObjectRef<KorvoButton> button;
    engine::CallbackList<std::string> onSubmit;

    void EnableButton(bool isEnable);
    // The text of the first active child label named "Label" of the first active toggle; none
    // without one.
    std::optional<std::string> SelectedLabel() const;

  protected:
    void Start() override;

  private:
    void OnClicked();
};

class SoundTest : public engine::Behaviour {
  public:
    enum class Mode { OutGame = 0, InGame = 1 };
    enum class View {
        None = 0,
        Volume = 1,
        BGM = 2,
        Jingle = 3,
        OutGameSound = 4,
        InGameCommonSound = 5,
        InGamePlayerSound = 6,
        InGameEnemySound = 7,
        Voice = 8
    };

    engine::ObjectRef<SubmitButton> modeSelectButton;
    engine::ObjectRef<engine::GameObject> outGameModePanel;
    engine::ObjectRef<engine::GameObject> inGameModePanel;
    engine::ObjectRef<KorvoButton> outGameVolumeViewButton, outGameBgmViewButton, outGameJingleViewButton,
        outGameSoundViewButton, outGameVoiceViewButton;
    engine::ObjectRef<engine::GameObject> outGameVolumeView, outGameBgmView, outGameJingleView,
        outGameSoundView, outGameVoiceView;
    engine::ObjectRef<KorvoButton> inGameVolumeViewButton, inGameBgmViewButton, inGameJingleViewButton,
        inGameCommonSoundViewButton, inGamePlayerSoundViewButton, inGameEnemySoundViewButton,
        inGameVoiceViewButton;
    engine::ObjectRef<engine::GameObject> inGameVolumeView, inGameBgmView, inGameJingleView,
        inGameCommonSoundView, inGamePlayerSoundView, inGameEnemySoundView, inGameVoiceView;

    Mode currentMode() const { return currentMode_; }
    View currentOutGameView() const { return currentOutGameView_; }
    View currentInGameView() const { return currentInGameView_; }

    void SetDisplayView(Mode mode, View view);
    void UpdateMode(Mode mode);
    void OnClickedModeSelectButton(const std::string& label);

    // Whether the asset system knows a resource location for the address.
    static engine::Task<bool> IsExistAsset(std::string pathToAsset);

    // The kinds of `kinds` whose address (from `addressOf`) is known to the asset system, in
    // order, one query at a time; empty for a missing list.
    template <class Kind, class AddressOf>
    static engine::Task<std::vector<Kind>> LoadableKinds(std::optional<std::vector<Kind>> kinds,
                                                         AddressOf addressOf) {
        std::vector<Kind> loadable;
        if (!kinds) co_return loadable;
        for (Kind kind : *kinds) {
            const std::optional<std::string> address = addressOf(kind);
            if (!address || address->empty()) continue;
            const bool exists = co_await IsExistAsset(*address);
            if (exists) loadable.push_back(kind);
        }
        co_return loadable;
    }

    // Each mode's views in button order: the button that shows the view, the view's object, the
    // button's label and the object's name.
    struct ViewEntry {
        Mode mode;
        View view;
        engine::ObjectRef<KorvoButton> SoundTest::*button;
        engine::ObjectRef<engine::GameObject> SoundTest::*object;
        const char* label;
        const char* objectName;
    };
    static const std::vector<ViewEntry>& Views();

  protected:
    void Start() override;

  private:
    engine::GameObject* ViewObject(View view) const;
    View& CurrentView(Mode mode) { return mode == Mode::OutGame ? currentOutGameView_ : currentInGameView_; }
    engine::ObjectRef<engine::GameObject>& CurrentViewObject(Mode mode) {
        return mode == Mode::OutGame ? currentOutGameViewObject_ : currentInGameViewObject_;
    }

    Mode currentMode_ = Mode::OutGame;
    View currentOutGameView_ = View::None;
    View currentInGameView_ = View::None;
    engine::ObjectRef<engine::GameObject> currentModeObject_;
    engine::ObjectRef<engine::GameObject> currentOutGameViewObject_;
    engine::ObjectRef<engine::GameObject> currentInGameViewObject_;
};

}  // namespace KorvoAudioDefinition::SoundTest
