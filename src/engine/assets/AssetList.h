#pragma once
// The result of a load of several assets: the assets in location order, each beside its address.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T>
struct AssetList {
    std::vector<std::shared_ptr<T>> assets;
    std::vector<std::string> addresses;

    std::size_t size() const { return assets.size(); }
    bool empty() const { return assets.empty(); }
};

}  // namespace engine
