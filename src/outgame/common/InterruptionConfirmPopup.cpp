/*
 * Turns the record of an interrupted quest into texts and buttons, and the user's tap into a
 * result. Setup first decides whether a resume is still available, then picks the texts by
 * continueType, and last shows either restart with cancel or the in-window close alone. The result
 * is stored before the base Close is called, and only the restart tap goes around this class's own
 * Close.
 */
#include "outgame/common/InterruptionConfirmPopup.h"

#include <string>

#include "backend/records/BackendEnums.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

namespace {

std::string Text(const char* key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

}  // namespace

void InterruptionConfirmPopup::Show(KorvoButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void InterruptionConfirmPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // Passed as a copy, since the record is still read below.
    PopupControllerBase::Setup(param);
    const auto* own = dynamic_cast<const InterruptionConfirmPopupParam*>(param.get());
    if (!own || !own->CurrentData) return;
    const KorvoFunctionApp::QuestContinueData& data = *own->CurrentData;
    // With a limit of 3, a countByDay of 2 leaves one resume and a countByDay of 3 leaves none; an
    // expired record is refused whatever the count.
    const bool available = data.countByDay < data.continueLimitCount && !data.isExpired;
    const int soloCount = data.continueLimitCount - data.countByDay;
    std::string main;
    std::string sub;
    bool restart = false;
    switch (static_cast<KorvoFunctionApp::ContinueType>(data.continueType)) {
        case KorvoFunctionApp::ContinueType::Solo:
            if (available) {
                restart = true;
                // Set only on this path; otherwise targetQuestId keeps its former value, 0 at
                // first.
                targetQuestId_ = data.questId;
                main = Text(OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_SOLO1_TEXT);
                sub = OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_SOLO2_TEXT.GetLocalizedString(
                    std::to_string(soloCount));
            } else {
                main = Text(OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT);
            }
            break;
        case KorvoFunctionApp::ContinueType::Multi:
            // One less than the solo text shows: 1 used of 3 gives 1 here, and the last available
            // resume gives 0.
            main = available ? OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT.GetLocalizedString(
                                   std::to_string(soloCount - 1))
                             : Text(OutGameText::KEY_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT);
            break;
        case KorvoFunctionApp::ContinueType::DamageRanking:
            main =
                available
                    ? OutGameText::KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_MULTI_TEXT.GetLocalizedString(
                          std::to_string(soloCount - 1))
                    : Text(OutGameText::KEY_DAMAGERANKING_INTERRUPTIONCONFIRM_POPUP_EXPIREDCONSUMED_TEXT);
            break;
        default:
            // The template's texts and buttons, none bound.
            return;
    }
    Show(restartButton.Get(), restart);
    Show(cancelButton.Get(), restart);
    Show(inWindowCloseButton.Get(), !restart);
    if (KorvoButton* button = restartButton.Get()) {
        button->CustomOnClickCallBack = [this] {
            SetPopupResult(std::make_shared<InterruptionConfirmPopupResult>(InterruptionType::ReStart));
            // The override would replace ReStart with Abort, so the base is called directly.
            PopupControllerBase::Close();
        };
    }
    for (KorvoButton* button : {cancelButton.Get(), inWindowCloseButton.Get()})
        if (button) button->CustomOnClickCallBack = [this] { Close(); };
    if (engine::Text* label = interruptionConfirmText.Get()) label->SetText(main);
    if (engine::Text* label = interruptionConfirmSubText.Get(); label && restart) label->SetText(sub);
}

void InterruptionConfirmPopup::Close() {
    // Once closed, the popup keeps the answer it has, so a late Close does not turn ReStart into
    // Abort.
    if (!IsClose()) SetPopupResult(std::make_shared<InterruptionConfirmPopupResult>(InterruptionType::Abort));
    PopupControllerBase::Close();
}
