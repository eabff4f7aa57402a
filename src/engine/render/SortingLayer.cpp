/*
 * Keeps the sorting layers as one process-wide list of names, where a layer's value is its
 * distance from "Default". Values are worked out at each lookup and not stored, so inserting a
 * layer can change the values of others; hold on to names, not numbers.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <stdexcept>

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
    return GetLayerValueFromName(layers.back());
}

int SortingLayer::AddBelow(std::string name, std::string_view existing) {
    auto& layers = Layers();
    // A known name returns here before `existing` is looked up, so a wrong `existing` throws only
    // for a new name.
    if (Exists(name)) return GetLayerValueFromName(name);
    const auto above = std::find(layers.begin(), layers.end(), existing);
    if (above == layers.end())
        throw std::invalid_argument("SortingLayer: no layer \"" + std::string(existing) + "\" to add \"" +
                                    name + "\" below");
    // insert may move the strings, so the name is read back through the iterator it returns.
    const auto added = layers.insert(above, std::move(name));
    return GetLayerValueFromName(*added);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    if (it == layers.end()) return 0;
    const auto base = std::find(layers.begin(), layers.end(), std::string_view(kDefault));
    // With the list Background, Default, UI, Background gives 0 - 1 = -1 and UI gives 2 - 1 = 1.
    return static_cast<int>(it - layers.begin()) - static_cast<int>(base - layers.begin());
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
