#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color MaterialPropertyBlock::GetColor(const std::string& property) const {
    auto found = colors_.find(property);
    return found == colors_.end() ? Color::white : found->second;
}

}  // namespace engine
