#pragma once
// The records the home's entry sequence opens other areas' popups and screens with; those areas'
// popups read them when they come.
#include <cstdint>
#include <vector>

#include "backend/records/RewardRecords.h"
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"

// The co-op quest broken off by a stamina refund: the continues left today.
class MultiQuestDisconnectionParam : public OutGamePopupParamBase {
  public:
    std::int32_t RemainingCount = 0;
};

// The mission popup on its login-bonus page with the rewards of today's login.
class MissionPopupParam : public OutGamePopupParamBase {
  public:
    std::vector<KorvoFunctionApp::RewardItem> ReceivedDailyLoginBonusRewardItems;
    std::vector<KorvoFunctionApp::RewardItem> ReceivedTotalLoginBonusRewardItems;
};

// Which monthly passes have expired.
class MonthlyPassInfoPopupParam : public OutGamePopupParamBase {
  public:
    bool isVipPassObj = false;
    bool isPassObj = false;
};

// The new-character presentation of one character.
class NewCharacterDetailParam : public OutGameMenuParamBase {
  public:
    NewCharacterDetailParam() = default;
    explicit NewCharacterDetailParam(std::int32_t characterId) : CharacterId(characterId) {}
    std::int32_t CharacterId = 0;
};
