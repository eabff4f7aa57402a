#pragma once
// The list of the running chance lotteries, opened from the home's event button when there are
// two or more: a copy of the event button with the event's time left, and one button per lottery
// with the time left until its end (until the end of its exchange once it has ended) that opens
// that lottery and closes the list. The layer shows and goes at once, without the popups' scale.
#include <memory>
#include <utility>
#include <vector>

#include "core/time/DateTimeKinds.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/tables/ChanceLotteryTables.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Transform;
}
class HomeMenuTimeLimitButton;

class HomeEventListLayerParam : public OutGamePopupParamBase {
  public:
    HomeEventListLayerParam() = default;
    HomeEventListLayerParam(JstDateTime eventEndDateTime, JstDateTime nowDateTime,
                            std::vector<KorvoMasterData::MasterChanceLottery> masterChanceLotteries)
        : EventEndDateTime(eventEndDateTime),
          NowDateTime(nowDateTime),
          MasterChanceLotteries(std::move(masterChanceLotteries)) {}

    JstDateTime EventEndDateTime{};
    // When the parameter was built.
    JstDateTime NowDateTime{};
    std::vector<KorvoMasterData::MasterChanceLottery> MasterChanceLotteries;
};

class HomeEventListLayer : public PopupControllerBase {
  public:
    engine::ObjectRef<HomeMenuTimeLimitButton> parentButton;
    // The template of one lottery's button.
    engine::ObjectRef<HomeMenuTimeLimitButton> originalButton;
    engine::ObjectRef<engine::Transform> buttonListTransform;
    std::vector<engine::ObjectRef<HomeMenuTimeLimitButton>> eventButtons;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OpenChanceLottery(const KorvoMasterData::MasterChanceLottery& lottery);

    // The chance-lottery popup of the lottery.
    static void OpenChanceLotteryPopup(const KorvoMasterData::MasterChanceLottery& lottery);

  protected:
    engine::Task<void> CreateInAnimationTask() override;
    engine::Task<void> CreateOutAnimationTask() override;
};
