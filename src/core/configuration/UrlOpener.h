#pragma once
// The platform's URL opener (the system browser), reached through Installed<IUrlOpener>. The
// default one (desktop) logs the URL it is asked to open. Main thread.
#include <string>

#include "core/singletons/Installed.h"

class IUrlOpener {
  public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

template <>
struct engine::InstalledDefault<IUrlOpener> {
    static IUrlOpener* Get();
};
