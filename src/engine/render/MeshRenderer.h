#pragma once
// The renderer of a mesh that another component of its object builds and draws (a skeleton): its
// sorting and the property block laid over its materials. The builder reads them when it draws.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class MeshRenderer : public Behaviour {
  public:
    // Copies the renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    // An unknown layer name draws in "Default".
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  private:
    MaterialPropertyBlock propertyBlock_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
