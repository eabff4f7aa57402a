/*
 * Keeps one address and shows it on a label; a tap on the button opens whatever address was loaded
 * last, since the callback reads url_ at the moment of the tap.
 */
#include "outgame/common/DesktopWebView.h"

#include "core/configuration/ApplicationConfigContext.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

void DesktopWebView::Init() {
    url_.clear();
    if (engine::Text* label = addressText.Get()) label->SetText("");
    if (KorvoButton* button = openButton.Get()) {
        button->CustomOnClickCallBack = [this] { OpenInBrowser(); };
        // Hidden until LoadURL receives a non-empty address, so there is nothing to tap before.
        button->gameObject()->SetActive(false);
    }
}

void DesktopWebView::SetVisibility(bool visible) {
    visible_ = visible;
    gameObject()->SetActive(visible);
}

void DesktopWebView::LoadURL(const std::string& url) {
    url_ = url;
    if (engine::Text* label = addressText.Get()) label->SetText(url);
    if (KorvoButton* button = openButton.Get()) button->gameObject()->SetActive(!url.empty());
}

void DesktopWebView::OpenInBrowser() {
    if (!url_.empty()) ApplicationConfigContext::OpenUrl(url_);
}
