#pragma once
// Keeps a skeleton graphic's material colours: every frame "_Color" = tintColor and
// "_Black" = darkColor.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class SkeletonGraphic;
}

class ShaderExtension : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::SkeletonGraphic> skeletonGraphic;
    engine::Color tintColor = engine::Color::white;
    engine::Color darkColor = engine::Color::black;

  protected:
    void Update() override;
};
