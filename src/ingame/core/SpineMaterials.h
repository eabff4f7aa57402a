#pragma once
// Tints one skeleton alone: Setup copies every material of every atlas of its data and sets each
// copy as the skeleton's override of the shared one; the tints then go to the copies. At
// destruction the skeleton's override table is cleared (when the skeleton is still there) and the
// copies are let go.
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class SpineMaterials : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::SkeletonAnimation> sa;
    std::vector<std::shared_ptr<engine::Material>> materials;

    void Setup(engine::SkeletonAnimation* skeletonAnimation);
    // "_Color" of every copy.
    void SetTint(engine::Color col);
    // "_Black" of every copy (the dark tint).
    void SetTintBlack(engine::Color col);

  protected:
    void OnDestroy() override;

  private:
    void SetColor(const std::string& property, engine::Color col);
};
