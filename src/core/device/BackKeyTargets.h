#pragma once
// What the back key reaches, provided by the scene loader, the popup manager, the out-game
// screens and the tutorial once they exist (AndroidBackKeyManager::SetTargets).
#include <functional>
#include <string>

// The popup in front, as the back key sees it.
class IBackKeyPopup {
  public:
    virtual ~IBackKeyPopup() = default;
    virtual bool IsEnableAndroidBackKey() const = 0;
    virtual void OnAndroidBackKey() = 0;
    // The popup's name in the back key's log lines.
    virtual std::string BackKeyName() const = 0;
};

class IBackKeyTargets {
  public:
    enum class SceneKind { Title, Outgame, Ingame, Other };
    enum class ScreenKind {
        Home,
        // MatchingPreparation and MultiRoom: the back key does nothing there.
        NoBackKey,
        Other,
    };

    virtual ~IBackKeyTargets() = default;

    virtual SceneKind CurrentScene() const = 0;
    // The front popup of the popup manager, or nullptr.
    virtual IBackKeyPopup* FrontPopup() = 0;
    // One of the guided tutorial steps (character release, party edit, solo quest, character and
    // equipment strengthening, co-op quest) runs.
    virtual bool IsGuidedTutorialStepRunning() const = 0;
    virtual bool IsFirstQuestTutorialRunning() const = 0;
    virtual ScreenKind CurrentScreen() const = 0;
    // Changes to the home screen (not the same screen again, footer left as it is) and deselects
    // every footer button.
    virtual void ReturnToHome() = 0;
    // The yes/no confirmation with the texts of the two out-game keys; onYes runs on yes.
    virtual void OpenConfirmation(const std::string& titleKey, const std::string& bodyKey,
                                  std::function<void()> onYes) = 0;
    // Back to the title scene, skipping its opening animation.
    virtual void GoToTitle() = 0;
};
