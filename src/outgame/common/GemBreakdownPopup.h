#pragma once
// The player's gems split into free (unpaid) and paid ones, with their total, as they stood when
// the popup opened.
#include <memory>

#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
}

class GemBreakdownPopupParam : public OutGamePopupParamBase {};

class GemBreakdownPopup : public PopupControllerBase {
  public:
    engine::ObjectRef<engine::Text> totalGemText;
    engine::ObjectRef<engine::Text> unpaidGemText;
    engine::ObjectRef<engine::Text> paidGemText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
