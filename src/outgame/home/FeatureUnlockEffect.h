#pragma once
// The home screen's full-screen announcement of a newly opened feature: its icon (or its name in a
// frame when it has none), the keyed text and the release sound, once per feature. Inactive while
// idle; the entry sequence activates it around its announcements.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/timeline/PlayableDirector.h"
#include "masterdata/tables/MissionTables.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class FeatureUnlockEffect : public engine::Behaviour {
  public:
    static constexpr const char* kDefaultMissionPassBanner = "missionpass_button1.png";

    engine::ObjectRef<engine::PlayableDirector> effectPlayer;
    engine::ObjectRef<engine::Image> featureIcon;
    // Icon picture addresses by feature id - 1 (an empty entry: no icon).
    std::vector<std::string> featureIconSprites;
    engine::ObjectRef<engine::GameObject> featureTextFrame;
    engine::ObjectRef<engine::Text> featureText;
    engine::ObjectRef<engine::Text> unlockedText;

    void Setup(const KorvoMasterData::MasterMissionPass* masterMissionPass);
    // One announcement; completes when its timeline has ended. A feature without a master row,
    // and an obsolete one, show nothing.
    engine::Task<void> Play(std::int32_t featureType, engine::CancellationToken token);
    // The feature's icon; none when it has no icon or its picture does not load (warned).
    engine::Task<std::shared_ptr<const engine::Sprite>> GetIconSprite(std::int32_t featureType,
                                                                      engine::CancellationToken token);

  private:
    std::optional<KorvoMasterData::MasterMissionPass> masterMissionPass_;
};
