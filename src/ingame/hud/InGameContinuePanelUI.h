#pragma once
// The continue offer after a lost solo quest started from the out-game: revive at once by
// spending a revival item (its button shown when one is held) or gems (the gem button, enabled
// from 50 gems on); the back end performs the payment. ContinueResult stays None until the player
// decides; the quest flow reads it once per frame and destroys the panel. One revival request runs
// at a time: while it runs the pay buttons, the no button and the back key do nothing, so a
// payment is never sent twice and a paid request is never abandoned.
#include <cstdint>

#include "backend/records/BackendEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Text;
}
class KorvoButton;

class InGameContinuePanelUI : public engine::Behaviour {
  public:
    enum class Result : std::int32_t { None = 0, Continue = 1, NotContinue = 2 };
    using PaymentType = KorvoFunctionApp::PaymentType;

    // Template fields.
    engine::ObjectRef<engine::Text> revivalFeatherText;
    engine::ObjectRef<KorvoButton> gemButton;
    engine::ObjectRef<KorvoButton> revivalItemButton;
    engine::ObjectRef<KorvoButton> noButton;

    int questId = 0;
    PaymentType paymentType = PaymentType::MagicStone;

    Result ContinueResult() const { return continueResult_; }
    void SetContinueResult(Result result) { continueResult_ = result; }

    // Reads the revival items and gems of the player cache (none: 0 of both) and shows the
    // item button with the count, or the gem button enabled above 49 gems.
    void Setup(int setQuestId);
    // The pay buttons' action.
    engine::Task<void> OnClickYesButtonAsync(engine::CancellationToken cancellation);
    // Sends QuestRevival for questId with paymentType through the back-end facade; false without
    // a facade or when the call failed.
    engine::Task<bool> RevivalAPIRequestAsync(engine::CancellationToken cancellation);
    void OnClickNoButton();
    // A revival request is running.
    bool IsRequesting() const { return requesting_; }

  protected:
    void Start() override;
    // The back key (Escape) once per frame.
    void Update() override;

  private:
    Result continueResult_ = Result::None;
    bool requesting_ = false;
};
