#pragma once
// The fourteen-day variant of the limited login bonus popup: five pictures of its row and its own
// opening, idle and closing timelines in place of the scale animation.
#include "engine/timeline/PlayableDirector.h"
#include "outgame/home/LimitedLoginBonusPopupBase.h"

class FourTeenDaysLoginBonusPopup : public LimitedLoginBonusPopupBase {
  public:
    engine::ObjectRef<engine::Image> headerImage;
    engine::ObjectRef<engine::Image> characterImage;
    engine::ObjectRef<engine::Image> treasureImage;
    engine::ObjectRef<engine::Image> leftDecorationImage;
    engine::ObjectRef<engine::Image> rightDecorationImage;
    engine::ObjectRef<engine::PlayableDirector> openTimelinePlayer;
    engine::ObjectRef<engine::PlayableDirector> idleTimelinePlayer;
    engine::ObjectRef<engine::PlayableDirector> closeTimelinePlayer;

  protected:
    void SetupInternal(const KorvoMasterData::MasterLoginBonus& masterLoginBonus) override;
    engine::Task<void> CreateInAnimationTask() override;
    engine::Task<void> CreateOutAnimationTask() override;
};
