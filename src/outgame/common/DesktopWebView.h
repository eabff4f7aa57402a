#pragma once
// The web view of the desktop client: it cannot embed a browser, so it shows the address it was
// given inside its rectangle and opens the page in the system browser when its button is tapped.
// It keeps no cache of its own.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "outgame/common/WebViewUtils.h"

namespace engine {
class Text;
}
class KorvoButton;

class DesktopWebView : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> addressText;
    engine::ObjectRef<KorvoButton> openButton;

    void Init();
    void ClearCache() {}
    void SetMargins(WebViewUtils::Margins margins) { margins_ = margins; }
    void SetVisibility(bool visible);
    // The page to show; the caller has checked it (WebViewAddress).
    void LoadURL(const std::string& url);
    // The page in the system browser; nothing while no page is loaded.
    void OpenInBrowser();

    const std::string& url() const { return url_; }
    bool visible() const { return visible_; }
    const WebViewUtils::Margins& margins() const { return margins_; }

  private:
    std::string url_;
    bool visible_ = false;
    WebViewUtils::Margins margins_;
};
