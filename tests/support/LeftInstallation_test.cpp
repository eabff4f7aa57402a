// Run by CTest, which expects the test main's listener to fail this test by name.
#include <gtest/gtest.h>

#include "engine/services/Installed.h"

namespace {

class ILeftBehind {
  public:
    virtual ~ILeftBehind() = default;
};

TEST(LeftInstallation, ATestThatLeavesAnInstallationBehindFails) {
    static ILeftBehind service;
    engine::Installed<ILeftBehind>::Set(service);
}

}  // namespace
