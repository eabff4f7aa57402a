#pragma once
// Named colour properties of a drawn graphic ("_Color", "_Black", ...).
#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Material {
  public:
    void SetColor(const std::string& property, Color color) { colors_[property] = color; }
    // White for a property never set.
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return colors_.count(property) != 0; }

  private:
    std::map<std::string, Color> colors_;
};

}  // namespace engine
