#pragma once
// The placeholder of an empty equipment slot: the picture of the slot's type (and, for a weapon,
// the class) and an optional tap.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine
class KorvoButton;

class EmptyEquipmentIcon : public engine::Behaviour {
  public:
    struct SpriteInfo {
        int equipmentType = 0;
        // 99 (Common) fits every class.
        int classType = 0;
        std::shared_ptr<const engine::Sprite> weaponSprite;
    };

    std::vector<SpriteInfo> spriteInfos;
    engine::ObjectRef<engine::Image> image;
    // May be absent.
    engine::ObjectRef<KorvoButton> button;

    // Shows the first picture of the type whose class is 99 or classType (the picture stays when
    // none fits); the tap becomes onClick.
    void Setup(int equipmentType, int classType, std::function<void()> onClick);
};
