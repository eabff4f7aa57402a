#pragma once
// A drawing material: its name and the named colours ("_Color", "_Black", ...) it draws with.
// Skeleton atlases share theirs among every skeleton of the data; a copy set as a skeleton's
// override tints that skeleton alone.
#include <string>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material : public MaterialPropertyBlock {
  public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace engine
