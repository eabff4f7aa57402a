#pragma once
// "ItemUse" (an owned item used useNum times) and "SelectBoxItemUse" (a select box opened for the
// contents picked). A success writes the answer into the player data cache
// (PlayerDataManager::UpdatePlayerData) and redraws the out-game header; errors take the default
// handling and write nothing. Any parameter is ignored.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/core/Requester.h"
#include "backend/records/ItemUseRecords.h"

namespace KorvoFunctionApp::API {

class ItemUse : public ::Requester {
  public:
    ItemUse(std::string itemInstanceId, std::int32_t useNum)
        : itemInstanceId_(std::move(itemInstanceId)), useNum_(useNum) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

  private:
    std::string itemInstanceId_;
    std::int32_t useNum_;
};

class SelectBoxItemUse : public ::Requester {
  public:
    SelectBoxItemUse(std::int32_t selectItemId, std::vector<SelectBox> selectItems)
        : selectItemId_(selectItemId), selectItems_(std::move(selectItems)) {}
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

  private:
    std::int32_t selectItemId_;
    std::vector<SelectBox> selectItems_;
};

}  // namespace KorvoFunctionApp::API
