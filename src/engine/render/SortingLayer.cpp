#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayer::kDefault};
    return layers;
}

}  // namespace

int SortingLayer::Add(std::string name) {
    auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return GetLayerValueFromName(name);
    layers.push_back(std::move(name));
    return static_cast<int>(layers.size()) - 1;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

void SortingLayer::ResetForTests() {
    Layers() = {kDefault};
}

}  // namespace engine
