#pragma once
// The stamina recovery popup (ApRecoveryPopup): two ways to refill AP, paying gems at a price that
// grows with each gem recovery of the day, or watching a rewarded video. The amounts, the daily
// limits and the first price come from master data (master_stamina_recovers, the
// StaminaRecoverByGem row of master_app_commons), today's counts from the player data. The
// display is computed once at Setup; a successful recovery (StaminaRecover) refreshes the header
// and closes the popup, a failed one leaves it open.
#include <memory>
#include <string>

#include "backend/records/BackendEnums.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KorvoButton;

class ApRecoveryPopupParam : public OutGamePopupParamBase {
  public:
    // False inside a co-op room: no video may be started there.
    bool allowAds = true;
};

class ApRecoveryPopup : public PopupControllerBase {
  public:
    // The AP no recovery may take the player past (ProjectDefinition.NumApMax).
    static constexpr int kNumApMax = 999;

    int gemMaxRecoveryCount = 0;
    int adMaxRecoveryCount = 0;
    int gemApPlusNum = 0;
    int adApPlusNum = 0;
    engine::ObjectRef<engine::GameObject> recoveryByGemObj;
    engine::ObjectRef<engine::GameObject> recoveryByAdsObj;
    engine::ObjectRef<engine::Text> gemPriceText;
    engine::ObjectRef<engine::Text> remainingGemCountText;
    engine::ObjectRef<engine::Text> remainingAdCountText;
    engine::ObjectRef<KorvoButton> gemButton;
    engine::ObjectRef<KorvoButton> adButton;
    // The key of the label before each remaining count.
    std::string localize;
    engine::ObjectRef<engine::Text> gemRecoveryApText;
    engine::ObjectRef<engine::Text> adRecoveryApText;
    int basePrice = 0;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    // One recovery of the type; on success the header is refreshed, the gem sound plays and the
    // popup closes.
    engine::Task<void> StaminaRecoverAsync(KorvoFunctionApp::StaminaRecoverType recoverType);
    // The video, then (watched to its end) a recovery of type AdCm; a skipped video does nothing,
    // one that could not be shown opens the information popup.
    engine::Task<void> StaminaRecoverByAdsAsync();
    // The gem price when recoveryCount gem recoveries remain today.
    int getPrice(int recoveryCount) const { return basePrice * (gemMaxRecoveryCount - recoveryCount + 1); }

  private:
    std::shared_ptr<ApRecoveryPopupParam> localParam;
};
