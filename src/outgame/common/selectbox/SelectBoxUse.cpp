/*
 * Converts the picked items into request rows, awaits one back end call for the box, then logs and
 * shows the done message. Both false exits come before that log and popup, so neither appears for
 * a box that was not used.
 */
#include "outgame/common/selectbox/SelectBoxUse.h"

#include <memory>
#include <string>
#include <utility>

#include "backend/facade/ServerAccessManager.h"
#include "engine/log/Debug.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"

engine::Task<bool> SelectBoxUse::SubmitAsync(int boxItemId,
                                             std::vector<SelectBoxConfirmPopupItemData> items) {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade) {
        engine::Debug::LogError("[SelectBox] No back end: the box is not used");
        co_return false;
    }
    std::vector<KorvoFunctionApp::SelectBox> request = SelectBoxRequestItems(items);
    // The log text is built before the await because the request is moved into that call. Box 7
    // with row 3 twice and row 5 once gives "[SelectBox] Used box 7: row 3 x2, row 5 x1".
    std::string line = "[SelectBox] Used box " + std::to_string(boxItemId) + ":";
    for (std::size_t i = 0; i < request.size(); ++i)
        line += (i == 0 ? " row " : ", row ") + std::to_string(request[i].detailId) + " x" +
                std::to_string(request[i].num);
    co_await facade->SelectBoxItemUseAsync(boxItemId, std::move(request));
    if (!facade->IsSuccess()) co_return false;
    engine::Debug::Log(line);
    // A missing popup manager only skips the message; the result stays true because the box is
    // already used.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(
            PopupDefinition::PopupCategory::MessagePopup,
            std::make_shared<MessagePopupParam>(
                GameTextStringExtensions::GetOutGameLocalizedString(OutGameText::KEY_SELECTBOX_DONE_TITLE),
                GameTextStringExtensions::GetOutGameLocalizedString(
                    OutGameText::KEY_SELECTBOX_DONE_DESCRIPTION)));
    co_return true;
}
