#pragma once
// The full-screen rank-up celebration: the new rank, the ranks before and after, and the stamina
// (item 140000) and gem (item 150001) rewards with their amounts. Showing it activates its object,
// plays its timeline from 0 and hides the object again once the timeline's time has reached its
// duration.
#include "assets/AssetCrateReleaseLabel.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class PlayableDirector;
class Text;
}  // namespace engine

class RankUpEffectController : public engine::Behaviour {
  public:
    static constexpr int StaminaItemId = 140000;
    static constexpr int GemItemId = 150001;

    // Template fields.
    engine::ObjectRef<engine::PlayableDirector> director;
    engine::ObjectRef<engine::Text> rankText;
    engine::ObjectRef<engine::Text> beforeRankText;
    engine::ObjectRef<engine::Text> afterRankText;
    engine::ObjectRef<engine::Image> staminaIcon;
    engine::ObjectRef<engine::Text> staminaText;
    engine::ObjectRef<engine::Image> gemIcon;
    engine::ObjectRef<engine::Text> gemText;

    // Completes once the timeline has played to its end and the effect is hidden (at once
    // without a timeline). The reward icons load under releaseLabel.
    engine::Task<void> ShowRankUpEffectAsync(int beforeRank, int afterRank, int stamina, int gem,
                                             engine::CancellationToken cancellationToken,
                                             AssetCrateReleaseLabel releaseLabel);
};
