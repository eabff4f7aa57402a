#pragma once
// Named sorting layers drawn in list order; "Default" exists from the start with value 0. Add puts a
// layer on top; AddBelow puts one under another (a background under "Default" has a negative
// value). Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";

    // Adds a layer above the existing ones; an existing name keeps its place. Returns its value.
    static int Add(std::string name);
    // Adds a layer just below `existing`; an existing name keeps its place. std::invalid_argument
    // when `existing` is not a layer. Returns its value.
    static int AddBelow(std::string name, std::string_view existing);
    // The draw position of the layer, counted from "Default"; 0 (Default) for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& layers();
    // Only "Default" left (tests).
    static void ResetForTests();
};

}  // namespace engine
