/*
 * Lookups go through find, not operator[], so asking for an unset name inserts nothing and leaves
 * HasProperty and isEmpty unchanged.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color MaterialPropertyBlock::GetColor(const std::string& property) const {
    auto found = colors_.find(property);
    return found == colors_.end() ? Color::white : found->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& property) const {
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0.0f : found->second;
}

}  // namespace engine
