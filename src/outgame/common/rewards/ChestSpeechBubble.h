#pragma once
// The speech bubble a tapped reward chest opens beside it: one icon per reward (an equipment icon
// for equipment with a master row, an item icon for anything else), shown until the bubble's own
// controls hide it, which destroys it. SpeechBubbleManager makes the bubbles: the template
// pointing right for a chest left of the screen's middle, its mirror otherwise.
#include <vector>

#include "backend/records/MissionRecords.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace KorvoMasterData {
class MasterTotalLoginReward;
}
class EquipmentIcon;
class ItemIcon;

struct ChestSpeechBubbleItemParam {
    int Id = 0;
    int Amount = 0;
    // UnitType.
    int UnitType = 0;
    int Rarity = 0;

    ChestSpeechBubbleItemParam(int id, int amount, int unitType, int rarity)
        : Id(id), Amount(amount), UnitType(unitType), Rarity(rarity) {}
    explicit ChestSpeechBubbleItemParam(const KorvoFunctionApp::MissionReward& reward);
    explicit ChestSpeechBubbleItemParam(const KorvoMasterData::MasterTotalLoginReward& reward);
};

struct ChestSpeechBubbleSetparam {
    std::vector<ChestSpeechBubbleItemParam> Items;
};

class ChestSpeechBubble : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::RectTransform> speechBubble;
    engine::ObjectRef<engine::Transform> itemParent;
    engine::ObjectRef<ItemIcon> itemIconBase;
    engine::ObjectRef<EquipmentIcon> equipIconBase;

    // Activates the bubble, places it at the world position and fills it with the rewards in
    // order; equipment without a master row shows nothing.
    void Show(engine::Vector2 targetPosition, const ChestSpeechBubbleSetparam& setParam);
    // Destroys the icons and the bubble.
    void Hidden();

    const std::vector<engine::ObjectRef<engine::GameObject>>& DisplayIconList() const {
        return displayIconList;
    }

  private:
    engine::GameObject* Copy(const engine::Behaviour& iconBase);

    std::vector<engine::ObjectRef<engine::GameObject>> displayIconList;
};

class SpeechBubbleManager : public SingletonScenode<SpeechBubbleManager> {
  public:
    engine::ObjectRef<engine::Transform> speechBubbleParentParent;
    engine::ObjectRef<ChestSpeechBubble> chestSpeechBubble;
    engine::ObjectRef<ChestSpeechBubble> chestSpeechBubbleReverse;

    // A new bubble under speechBubbleParentParent, shown at the position (screen pixels); nullptr
    // when the template is missing.
    ChestSpeechBubble* ShowSpeechBubble(const ChestSpeechBubbleSetparam& displaySpeechBubble,
                                        engine::Vector2 targetPosition);
};
