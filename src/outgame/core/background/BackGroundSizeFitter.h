#pragma once
// Sizes a background picture to cover its parent: when the picture is taller than the screen (by
// aspect) its width takes the parent's and its height follows, else its height takes the parent's
// and its width follows, both in the parent's units (the picture's rect centred on the parent). Fitted when
// it starts and again in the frame after the parent's size changes.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class BackGroundSizeFitter : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Image> backGroundImage;
    engine::ObjectRef<engine::RectTransform> parent;

    void Fit();

  protected:
    void Start() override;
    void Update() override;

  private:
    void RecordParent();

    float bgImageHeight = 0.0f;
    float bgImageWidth = 0.0f;
    float bgImageAspect = 0.0f;
    float screenAspect = 0.0f;
    float parentSizeX = 0.0f;
    float parentSizeY = 0.0f;
};
