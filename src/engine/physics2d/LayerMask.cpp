/*
 * Keeps one table of layer names, indexed by layer, where an empty string means unnamed, and
 * builds bit masks from it. Every lookup and change goes through Names(), and SetLayerName keeps
 * names unique so that a name leads to one layer.
 */
#include "engine/physics2d/LayerMask.h"

#include <array>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, GameObject::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on the first call, so it is ready even for code that runs during static initialisation.
LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const LayerNames& names = Names();
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= GameObject::kLayerCount) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogError("[Physics2D] LayerMask::GetMask: no layer is named \"" + std::string(name) +
                            "\"; it is left out of the mask. Name it with LayerMask::SetLayerName first.");
            continue;
        }
        // For "Default" and "Water" this gives 1 | 16 = 17. The shift is unsigned because layer 31
        // uses the top bit.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= GameObject::kLayerCount) {
        Debug::LogError("[Physics2D] LayerMask::SetLayerName(" + std::to_string(layer) +
                        ") refused: layers are 0..31.");
        return;
    }
    // An empty name finds no layer, so many layers can be cleared; giving a layer its present name
    // also passes.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Debug::LogError("[Physics2D] LayerMask::SetLayerName(" + std::to_string(layer) + ", \"" + name +
                        "\") refused: layer " + std::to_string(existing) + " already has that name.");
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetForTests() {
    Names() = BuiltInNames();
}

}  // namespace engine
