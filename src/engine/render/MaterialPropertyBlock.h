#pragma once
// Named colour properties of a drawing ("_Color" tint, "_Black" dark colour, ...) and named
// numbers ("_Cutoff", ...), as a material holds them and as a renderer's property block lays them
// over its materials for one object.
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetColor(const std::string& property, Color color) { colors_[property] = color; }
    // White for a property never set (a tint that changes nothing).
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const { return colors_.count(property) != 0; }
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 for a number never set.
    float GetFloat(const std::string& property) const;
    bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
