#pragma once
// Names of the 32 object layers and masks built from them (bit n stands for layer n). Layers 0,
// 1, 2, 4 and 5 start named "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI"; the
// project names the others at start-up. Main thread only.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty when it has none or is out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers. An unknown name is left out with an error naming it.
    static int GetMask(std::initializer_list<std::string_view> layerNames);

    // Names a layer (an empty name clears it). Refused with an error for a layer outside 0..31 or
    // a name another layer already has.
    static void SetLayerName(int layer, std::string name);
    // The built-in names only (tests).
    static void ResetForTests();
};

}  // namespace engine
