/*
 * Takes one snapshot of the two balances from the cached player data and writes them and their sum
 * to the labels.
 */
#include "outgame/common/GemBreakdownPopup.h"

#include <cstdint>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/ui/Text.h"

void GemBreakdownPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    // Both stay 0 without a player or currency record, so the labels read 0.
    std::int32_t unpaid = 0;
    std::int32_t paid = 0;
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    if (player && player->virtualCurrency) {
        unpaid = player->virtualCurrency->stoneUnpaid;
        paid = player->virtualCurrency->stonePaid;
    }
    // Summed wide: two large balances do not wrap.
    const std::int64_t total = static_cast<std::int64_t>(unpaid) + paid;
    // Balances of 2000000000 and 1000000000 read 3000000000, above the int32 limit of 2147483647.
    if (engine::Text* text = totalGemText.Get()) text->SetText(std::to_string(total));
    if (engine::Text* text = unpaidGemText.Get()) text->SetText(std::to_string(unpaid));
    if (engine::Text* text = paidGemText.Get()) text->SetText(std::to_string(paid));
}
