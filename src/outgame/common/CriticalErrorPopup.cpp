/*
 * Chooses title and description from the error type in the parameter record and gives the decide
 * button an action that fits the same type. Setup keeps the type in popupType_, because the click
 * comes later and reads it from there. The string fields hold localization keys, which Setup looks
 * up through Text. Developer builds also append the opener's own message, shortened by
 * ClipMessage.
 */
#include "outgame/common/CriticalErrorPopup.h"

#include <typeinfo>
#include <utility>

#include "core/DeveloperBuild.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "outgame/common/TitleReturn.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

std::string CriticalErrorPopup::Text(const std::string& key) const {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

// Cuts on a UTF-8 character boundary so that no half character reaches the label. Example: "ab"
// and a three-byte character make 5 bytes; with maxBytes 4, end goes from 4 over 3 to 2, and the
// result is "ab" with the ellipsis. The ellipsis is not counted in maxBytes.
std::string CriticalErrorPopup::ClipMessage(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Back to the first byte of a character (continuation bytes are 10xxxxxx).
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "\u2026";
}

void CriticalErrorPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    // Compares exact types, so a record of a derived class is refused as well as null. The
    // static_casts below rely on this check.
    if (!param || typeid(*param) != typeid(CriticalErrorPopupParam)) return;
    PopupControllerBase::Setup(param);
    popupType_ = static_cast<const CriticalErrorPopupParam&>(*param).PopupType;
    if (KorvoButton* decide = decideButton.Get())
        decide->CustomOnClickCallBack = [this] { OnClickDecideButton(); };
    const auto& record = static_cast<const CriticalErrorPopupParam&>(*param);
    if (KorvoButton* keep = keepButton.Get()) {
        keep->CustomOnClickCallBack = [this] { Close(); };
        if (!record.CanKeep) keep->gameObject()->SetActive(false);
    }

    std::string title;
    std::string description;
    const auto joined = [this](const std::string& first, const std::string& second) {
        return Text(first) + "\n" + Text(second);
    };
    switch (popupType_) {
        case PopupType::ApiError:
            title = Text(titleCommonErrorString);
            description = joined(errorLocalizedString, forceTitleLocalizedString);
            break;
        case PopupType::ChangedDateError:
            title = Text(titleCommonErrorString);
            description = Text(changedDateErrorLocalizedString);
            break;
        case PopupType::ApplicationVersion:
            title = Text(titleApplicationVersionString);
            description = Text(applicationVersionLocalizedString);
            break;
        case PopupType::MasterDataVersion:
        case PopupType::RemoteAssetsVersion:
            title = Text(titleCommonErrorString);
            description = joined(latestVersionLocalizedString, forceTitleLocalizedString);
            break;
        case PopupType::PlayerBAN:
            title = Text(titlePlayerBannedString);
            description = Text(playerBannedLocalizedString);
            if (engine::Text* label = descriptionText.Get())
                label->SetAlignment(engine::TextAnchor::UpperLeft);
            break;
        case PopupType::FetchableDownload:
            title = Text(titleCommonErrorString);
            description = joined(fetchableDownloadErrorLocalizedString, forceTitleLocalizedString);
            break;
        case PopupType::Other:
            title = Text(titleCommonErrorString);
            description = Text(otherErrorLocalizedString);
            break;
        // Leaves both texts empty; a developer message then stands alone, without the blank line
        // before it.
        case PopupType::None:
            break;
    }
    // Developer builds show the opener's error text below the type's description.
    const std::string& message = record.message;
    if (kDeveloperBuild && !message.empty())
        description += (description.empty() ? "" : "\n\n") + ClipMessage(message, kMaxShownMessageBytes);
    if (engine::Text* label = titleText.Get()) label->SetText(std::move(title));
    if (engine::Text* label = descriptionText.Get()) label->SetText(std::move(description));
}

void CriticalErrorPopup::OnClickDecideButton() {
    switch (popupType_) {
        // Returns before Close, so with this type the button leaves the popup open.
        case PopupType::None:
            return;
        case PopupType::Other:
            // The popup closes below even when no title return is installed; in that case only the
            // warning is logged.
            if (ITitleReturn* title = Installed<ITitleReturn>::Get()) {
                title->GoToTitleScene(true);
            } else {
                engine::Debug::LogWarning("[CriticalErrorPopup] No scene loader to return to the title");
            }
            break;
        case PopupType::ApplicationVersion:
            ApplicationConfigContext::GoToStore();
            break;
        // The remaining types have no action of their own and go straight to Close.
        default:
            break;
    }
    Close();
}
