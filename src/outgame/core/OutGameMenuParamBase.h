#pragma once
// The base of every screen's parameter record; a screen downcasts the record it receives to its
// own type. A switch may pass none.
#include <memory>

class OutGameMenuParamBase {
  public:
    virtual ~OutGameMenuParamBase() = default;
};

using OutGameMenuParam = std::shared_ptr<OutGameMenuParamBase>;
