/*
 * Sends one answer to a store-review request: Setup arms a close callback that answers Cancel, and
 * a tap on the review button sends Review and disarms that callback before closing.
 */
#include "outgame/common/ReviewPopup.h"

#include <string>

#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "engine/log/Debug.h"
#include "outgame/ui/buttons/KorvoButton.h"

void ReviewPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    if (KorvoButton* review = reviewButton.Get()) review->CustomOnClickCallBack = [this] { OnClickReview(); };
    OnCloseCallBack = [] { SendAnswer(KorvoFunctionApp::ReviewUpdateType::Cancel); };
}

void ReviewPopup::OnClickReview() {
    // A tap after the close began: that close has answered.
    if (IsClose()) return;
    ApplicationConfigContext::GoToStore();
    SendAnswer(KorvoFunctionApp::ReviewUpdateType::Review);
    // Dropped before Close, since the callback armed in Setup would otherwise send Cancel after
    // Review.
    OnCloseCallBack = nullptr;
    Close();
}

void ReviewPopup::SendAnswer(KorvoFunctionApp::ReviewUpdateType answer) {
    engine::Debug::Log(std::string("[ReviewPopup] Answer ") +
                       (answer == KorvoFunctionApp::ReviewUpdateType::Review ? "Review" : "Cancel"));
    // Forget leaves the call unawaited; with no server facade the answer is only logged.
    if (ServerAccessManager* facade = ServerAccessManager::Instance())
        facade->SetReviewStatusAsync(answer).Forget();
}
