#pragma once
// The popup that ends the current flow after a critical error, opened in front of every other
// popup. Its title and description follow the error type; decide does what the type asks (the
// title scene for Other, the store page for an outdated application, nothing for None), keep
// only closes. Developer builds add the opener's error text, clipped to its first
// kMaxShownMessageBytes bytes (whole characters) so that a long error stays inside the frame.
#include <cstddef>
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class CriticalErrorPopup : public PopupControllerBase {
  public:
    enum class PopupType : int {
        None = 0,
        ApiError = 1,
        ChangedDateError = 2,
        ApplicationVersion = 3,
        MasterDataVersion = 4,
        RemoteAssetsVersion = 5,
        PlayerBAN = 7,
        FetchableDownload = 8,
        Other = 9,
    };

    static constexpr std::size_t kMaxShownMessageBytes = 300;

    // The text cut after at most maxBytes bytes, at a character boundary, with "…" when cut.
    static std::string ClipMessage(const std::string& text, std::size_t maxBytes);

    // Keys of the out-game string table.
    std::string titleCommonErrorString;
    std::string titlePlayerBannedString;
    std::string titleApplicationVersionString;
    std::string errorLocalizedString;
    std::string latestVersionLocalizedString;
    std::string forceTitleLocalizedString;
    std::string changedDateErrorLocalizedString;
    std::string otherErrorLocalizedString;
    std::string playerBannedLocalizedString;
    std::string fetchableDownloadErrorLocalizedString;
    std::string applicationVersionLocalizedString;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<KorvoButton> keepButton;

    // Nothing at all unless the record is exactly a CriticalErrorPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickDecideButton();

    PopupType popupType() const { return popupType_; }

  private:
    std::string Text(const std::string& key) const;
    PopupType popupType_ = PopupType::None;
};

class CriticalErrorPopupParam : public OutGamePopupParamBase {
  public:
    CriticalErrorPopupParam(CriticalErrorPopup::PopupType popupType, std::string msg, bool canKeep = true)
        : PopupType(popupType), message(std::move(msg)), CanKeep(canKeep) {
        IsFrontPopup = true;
    }
    CriticalErrorPopup::PopupType PopupType;
    // The opener's error text; shown only in developer builds, clipped to kMaxShownMessageBytes.
    std::string message;
    // False hides the keep button: nothing is left to keep (a scene change failed part-way).
    bool CanKeep;
};
