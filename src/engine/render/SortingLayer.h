#pragma once
// Named sorting layers drawn in the order they were added; "Default" exists from the start with
// value 0. Layers added later draw above it. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";

    // Adds a layer above the existing ones; an existing name keeps its place. Returns its value.
    static int Add(std::string name);
    // The draw position of the layer; 0 (Default) for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& layers();
    // Only "Default" left (tests).
    static void ResetForTests();
};

}  // namespace engine
