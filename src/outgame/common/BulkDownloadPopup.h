#pragma once
// The confirmation of the bulk download: the size to download in readable units; decide answers
// IsOk true, every other close false.
#include <cstdint>
#include <string>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BulkDownloadPopupParam : public OutGamePopupParamBase {
  public:
    explicit BulkDownloadPopupParam(std::int64_t totalDownloadSize) : TotalDownloadSize(totalDownloadSize) {}
    // Bytes.
    std::int64_t TotalDownloadSize;
};

class BulkDownloadPopup : public PopupControllerBase {
  public:
    // The name of the text's argument.
    static constexpr const char* DownloadSize = "downloadSize";

    class Result : public IResultPopup {
      public:
        bool IsOk = false;
    };

    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<KorvoButton> decideButton;
    engine::ObjectRef<KorvoButton> cancelButton;
    // Key of the out-game string table; the text takes {downloadSize}.
    std::string localize;
    engine::ObjectRef<engine::GameObject> confirmPanel;

    // Nothing at all unless the record is exactly a BulkDownloadPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

  private:
    std::shared_ptr<Result> result_;
};
