#pragma once
// The two popups that list rewards: RewardItemDetailPopup (one row per line, optionally with drop
// rates and the random-reward caution) and RewardItemDetailListPopup (lines of one reward merged
// and summed, titled by the kind of list). Both are built once in Setup; a record of another class
// leaves them as the base made them.
#include <string>
#include <vector>

#include "backend/records/RewardRecords.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/common/rewards/RewardListPopupBase.h"

namespace engine {
class Text;
}
class RewardItemIcon;

// One row of both popups.
class RewardItemDetailCell : public engine::Behaviour {
  public:
    engine::ObjectRef<RewardItemIcon> itemIcon;
    engine::ObjectRef<engine::Text> itemText;
    // May be absent.
    engine::ObjectRef<engine::Text> rateText;

    // The icon without a detail popup; the reward's name; the rate (hundredths of a percent) as
    // "12.34%", shown only with rateDisplay.
    void Setup(int itemId, int unitType, int rarity, int amount, int rate, bool rateDisplay, bool isLocked);
    // rate / 100 with two decimals and "%": 1234 → "12.34%", 5 → "0.05%".
    static std::string RateText(int rate);
};

class RewardItemDetailPopup : public RewardListPopupBase {
  public:
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> messageText;
    engine::ObjectRef<engine::Text> cautionText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    // No lines: done at once; one line: the single-line popup titled by popupType, awaited until it
    // closes; more: OpenRewardItemDetailListPopup. A fired cancellation ends it with
    // OperationCanceledException (the popup stays open).
    static engine::Task<void> OpenRewardItemDetailPopup(
        std::vector<KorvoFunctionApp::ProductRewardItem> items, engine::CancellationToken cancellation,
        ProjectDefinition::ItemDetailPopupType popupType);
    // The list popup of the lines (equipment marked locked by its row's is_lock), awaited until
    // it closes.
    static engine::Task<void> OpenRewardItemDetailListPopup(
        std::vector<KorvoFunctionApp::ProductRewardItem> items, engine::CancellationToken cancellation,
        ProjectDefinition::ItemDetailPopupType popupType);
};

class RewardItemDetailListPopup : public RewardListPopupBase {
  public:
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> messageText;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
};
