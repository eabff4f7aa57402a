#pragma once
// The title's start-up owner: at its start the project configuration, the install attribution and
// the review-configuration check (the buttons wait for it); then from the tap the login, the terms, the offer
// to resume an interrupted quest, the opening movie, the core initialisation under the loading overlay
// (master data, audio, the asset system, the device services), the bulk download and the choice of the next
// scene. The master data loads while the overlay opens and the asset system while the gauge takes its
// steps; each failure is raised at its own step. Every step that can fail leaves the title usable: canClick
// is set again and a tap starts over from the login. A failed step shows the start-up failure popup with its
// code unless a critical exception was published during the attempt (the hub presents that one). The back
// key's login block is held from the tap until the sequence ends, except while a popup of the sequence or the
// bulk download waits for the user, and is released on every exit.
//
// Main thread only; its coroutines are bound to its lifetime.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "assets/BulkDouwnloadStatus.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/common/InterruptionConfirmPopup.h"

namespace engine {
class Text;
}
class KorvoButton;

class TitleScreenObject : public engine::Behaviour {
  public:
    enum class NextScene : std::int32_t { Ingame = 0, Outgame = 1 };
    using InterruptionType = InterruptionConfirmPopupResult::InterruptionType;

    TitleScreenObject();
    ~TitleScreenObject() override;

    // "ID : " and the last user id.
    engine::ObjectRef<engine::Text> userIdText;
    // Opens the title menu (OnClickTitleMenu); optional.
    engine::ObjectRef<KorvoButton> titleMenuButton;

    void Initialize();
    void OnClickLogin();
    void OnClickTitleMenu();
    // Straight to the out-game scene without the login, after the screen's fade-out.
    void OnClickOutgameButton();
    bool CanClickButton() const { return canClick; }
    void SetUserIdText(const std::string& userId);

    // The start-up sequence; fire-and-forget from the tap.
    engine::Task<void> LoginAsync();
    // The overlay's opening with the master data's load beside it, then the core initialisation.
    engine::Task<void> OpenOverlayAndInitializeCoreAsync(engine::CancellationToken token);
    // The steps on the overlay, the master data's load (its failure, if any) already under way.
    engine::Task<void> InitializeCoreAsync(engine::Task<std::exception_ptr> masterData,
                                           engine::CancellationToken token);
    // The answer of the resume offer; none when nothing was asked.
    engine::Task<std::optional<InterruptionType>> ConfirmQuestRestartAsync(engine::CancellationToken token);
    engine::Task<void> StartOpeningMovieAsync(engine::CancellationToken token);
    // The pending solo run restarted from the restart record into the in-game scene; when it cannot
    // be (ITitleNeighbours::PrepareSoloRestart refused it), the restart failure popup and, once it is
    // closed, the out-game scene as after no restart.
    engine::Task<void> RestartPendingQuest();
    engine::Task<void> GoToNextSceneOutGame();
    void GoToNextScene(NextScene next);
    bool BulkDLCheck() const;

    // The review-configuration check; fire-and-forget from the start. Every failure is swallowed
    // and checkReviewEnvCompleted is set however it ends.
    engine::Task<void> CheckReviewEnvAsync();

    // False while the review check runs, and until it has run.
    bool checkReviewEnvCompleted = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    using Hub = ExceptionHandler<KorvoCriticalException>;
    class LoginFlag;
    void OnCritical(const Hub::ExceptionPtr& exception);
    engine::Task<void> EnableButtonsAsync();
    void LaunchAttribution();
    engine::Task<void> GoToOutgameAfterFadeAsync();
    // The master data's and the asset crate's loads, each ending with its start-up failure instead
    // of throwing it, so that a load nobody awaits any more fails quietly.
    engine::Task<std::exception_ptr> LoadMasterDataAsync();
    engine::Task<std::exception_ptr> InitializeAssetCrateAsync(engine::CancellationToken token);

    bool canClick = false;
    // The back key's login block from the tap until the sequence starts.
    std::unique_ptr<LoginFlag> tapHold_;
    // Set when the start voice has stopped; the next Update starts the sequence.
    std::shared_ptr<bool> loginRequested_ = std::make_shared<bool>(false);
    // Critical exceptions published while this title lives.
    int criticalCount_ = 0;
};
