#pragma once
// What the back key reaches in the application: the scene from the scene loader, the front popup
// from the popup manager (the newest one shown), the out-game screen from the screen manager (no
// tutorial runs there yet), the quit and back-to-title confirmations as yes/no questions.
// Installed as the back key's targets while this component lives.
#include <functional>
#include <string>

#include "core/device/BackKeyTargets.h"
#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class StartupBackKeyTargets : public engine::Behaviour, public IBackKeyTargets {
  public:
    SceneKind CurrentScene() const override;
    IBackKeyPopup* FrontPopup() override;
    bool IsGuidedTutorialStepRunning() const override { return false; }
    bool IsFirstQuestTutorialRunning() const override { return false; }
    // Other while the out-game scene has no screen manager.
    ScreenKind CurrentScreen() const override;
    void ReturnToHome() override;
    void OpenConfirmation(const std::string& titleKey, const std::string& bodyKey,
                          std::function<void()> onYes) override;
    void GoToTitle() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The answer is acted on only while this component lives.
    engine::Task<void> ConfirmAsync(std::string titleKey, std::string bodyKey, std::function<void()> onYes,
                                    engine::CancellationToken token);
};
