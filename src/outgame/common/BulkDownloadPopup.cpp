/*
 * Asks whether to start the bulk download, showing its size, and reports the answer through a
 * result object shared with the popup base.
 */
#include "outgame/common/BulkDownloadPopup.h"

#include <typeinfo>

#include "core/utility/FileUtils.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

void BulkDownloadPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    if (!param || typeid(*param) != typeid(BulkDownloadPopupParam)) return;
    // A new result for each setup, so an earlier answer cannot carry over. It starts as false,
    // which is why cancel only closes.
    result_ = std::make_shared<Result>();
    SetPopupResult(result_);
    PopupControllerBase::Setup(param);
    if (KorvoButton* decide = decideButton.Get()) {
        decide->CustomOnClickCallBack = [this] {
            // Set before Close, so the answer is already true for whatever reads the result during
            // closing.
            result_->IsOk = true;
            Close();
        };
    }
    if (KorvoButton* cancel = cancelButton.Get()) cancel->CustomOnClickCallBack = [this] { Close(); };
    const auto bytes =
        static_cast<double>(static_cast<const BulkDownloadPopupParam&>(*param).TotalDownloadSize);
    engine::NamedArguments arguments;
    arguments.Add(DownloadSize, FileUtils::ToReadableSize(bytes, 0, 1024, ".##"));
    if (engine::Text* label = descriptionText.Get())
        label->SetText(GameTextStringExtensions::GetOutGameLocalizedString(localize, {arguments}));
}
