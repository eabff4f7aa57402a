#pragma once
// The popup of one limited login bonus: its title, the days left and, when today's login earned a
// reward, a short presentation of it and then the reward list popup; the popup cannot be closed
// until the presentation is over. Subclasses fill their pictures from the bonus's row.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/HomeRecords.h"
#include "backend/records/PlayerRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterLoginBonus;
}

class LimitedLoginBonusPopupParam : public OutGamePopupParamBase {
  public:
    LimitedLoginBonusPopupParam(KorvoFunctionApp::LoginDayInfo loginDayInfo,
                                std::optional<KorvoFunctionApp::LoginRewardInfo> loginRewardInfo)
        : LoginDayInfo(std::move(loginDayInfo)), LoginRewardInfo(std::move(loginRewardInfo)) {}
    KorvoFunctionApp::LoginDayInfo LoginDayInfo;
    // None when this login earned nothing.
    std::optional<KorvoFunctionApp::LoginRewardInfo> LoginRewardInfo;
};

class LimitedLoginBonusPopupBase : public PopupControllerBase {
  public:
    // Whole days left above which the bonus reads as unlimited.
    static constexpr std::int64_t kUnlimitedDays = 364;

    // --- template ---
    engine::ObjectRef<engine::CanvasGroup> rewardCanvasGroup;
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> remainingDayText;
    // Milliseconds before the day's reward is marked received, and before the list opens.
    int rewardReceiveActionDelayMs = 0;
    int rewardReceivePopupDelayMs = 0;
    // String-table keys: the days left (with the number Days), the reward list's title and message.
    std::string remainingDayString;
    std::string rewardPopupTitleLocalizedString;
    std::string rewardPopupMessageLocalizedString;
    bool isBlockClosing = false;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickBG() override;
    void Close() override;

    // The text of the days left from the last login to the bonus's end (unix seconds).
    static std::string RemainingDays(std::int64_t endTime, std::int64_t lastLoginTime,
                                     const std::string& remainingDayKey);
    // One row per (item, rarity, unit type) with the amounts summed, by item id ascending.
    static std::vector<RewardItemDetailPopupItemData> GroupRewards(
        const std::vector<KorvoFunctionApp::RewardItem>& rewards);

  protected:
    // The subclass's pictures from the bonus's row.
    virtual void SetupInternal(const KorvoMasterData::MasterLoginBonus& masterLoginBonus) = 0;
    // A login-bonus picture by name into the image, fire-and-forget; an empty name loads nothing and a
    // picture that fails to load leaves the template's.
    void LoadImage(engine::ObjectRef<engine::Image> targetImage, std::string imagePath);

  private:
    engine::Task<void> LoadImageAsync(engine::ObjectRef<engine::Image> targetImage, std::string imagePath);
    engine::Task<void> PlayRewardReceiveAction(KorvoFunctionApp::LoginRewardInfo loginRewardInfo,
                                               engine::CancellationToken token);
    engine::Task<void> waitCloseButton(engine::CancellationToken token);
};

// The plain variant: one banner picture.
class LimitedLoginBonusPopup : public LimitedLoginBonusPopupBase {
  public:
    engine::ObjectRef<engine::Image> bannerImage;

  protected:
    void SetupInternal(const KorvoMasterData::MasterLoginBonus& masterLoginBonus) override;
};
