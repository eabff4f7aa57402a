#pragma once
// A load that failed: no such key, an unreadable or altered file, content of the wrong form.
#include <stdexcept>

namespace engine {

class AssetLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
