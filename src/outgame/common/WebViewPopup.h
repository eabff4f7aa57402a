#pragma once
// An outside page named by its type: the address comes from master data, else for four types
// from the out-game string table; a time stamp is appended and the page is loaded into the web
// view laid over the frame once the in-animation has ended. Only addresses that pass
// WebViewAddress are loaded; any other leaves the view blank and logs. A toggle may store a
// do-not-show flag when the popup closes.
#include <map>
#include <optional>
#include <string>

#include "core/save/KorvoLocalSaveKey.h"
#include "masterdata/definitions/WebViewType.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class DesktopWebView;
class KorvoToggleButton;

class WebViewPopup : public PopupControllerBase {
  public:
    class WebViewPopupParam : public OutGamePopupParamBase {
      public:
        explicit WebViewPopupParam(WebViewType setWebViewType,
                                   std::optional<KorvoLocalSaveKey> notShowSaveKey = std::nullopt)
            : webViewType(setWebViewType), notShowSaveKey(notShowSaveKey) {}
        WebViewType webViewType;
        std::optional<KorvoLocalSaveKey> notShowSaveKey;
    };

    engine::ObjectRef<DesktopWebView> webViewObj;
    engine::ObjectRef<KorvoToggleButton> toggleButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void Close() override;

    // The address for the type (master data first, then the string table), without the stamp;
    // empty when there is none.
    std::string AddressOf(WebViewType type) const;

  protected:
    void Awake() override;

  private:
    engine::Task<void> WaitAnimationAndSetup(std::shared_ptr<OutGamePopupParamBase> param);

    std::map<WebViewType, std::string> notMasterSupportURLs;
    std::shared_ptr<const WebViewPopupParam> localParam;
};

using WebViewPopupParam = WebViewPopup::WebViewPopupParam;
