#pragma once
// A player's profile icon: the icon item inside a profile frame. Partial: it records the item and
// frame and shows a placeholder face (the item id on a tile); the icon and frame art come with the
// profile screens.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ProfileIcon : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> iconText;
    // Shown exactly when SetUp asks for the badge; may be absent.
    engine::ObjectRef<engine::GameObject> badgeObject;

    void SetUp(int itemId, int iconFrameId, bool isBadge);
    int ItemId() const { return itemId_; }
    int IconFrameId() const { return iconFrameId_; }

  private:
    int itemId_ = 0;
    int iconFrameId_ = 0;
};
