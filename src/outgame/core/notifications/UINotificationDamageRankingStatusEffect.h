#pragma once
// The status-effect toast of the damage-ranking event: the description and icon of one status
// effect (master_event_damage_ranking_status_effects by id; without a row, those of its previous
// showing). It becomes visible once the icon has loaded. Show completes when it is hidden.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/core/notifications/UINotificationBase.h"

namespace engine {
class Image;
}

class UINotificationDamageRankingStatusEffect : public UINotificationBase {
  public:
    engine::ObjectRef<engine::Image> iconImage;

    static engine::Task<void> Show(int statusId);

    // None is ignored.
    void SetParam(std::shared_ptr<UINotificationParamBase> param) override;
    engine::Task<void> InAnimationTasklet(engine::CancellationToken cancellationToken) override;

  private:
    std::shared_ptr<UINotificationDamageRankingStatusEffectParam> localParam;
};
