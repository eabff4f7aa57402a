/*
 * Checks that the indicator switches the API loading display on and off, and that it counts as a
 * single holder of the back key block beside another one.
 */
#include "startup/flow/BackendRequestIndicator.h"

#include <gtest/gtest.h>

#include <memory>

#include "SceneFlowFixture.h"
#include "core/loading/LoadingManager.h"

namespace {

using BackendRequestIndicatorTest = startuptest::SceneFlowTest;

TEST_F(BackendRequestIndicatorTest, TheBackEndsCallsShowTheApiIndicatorAndHoldOneBackKeyBlockUntilReleased) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    LoadingManager* loading = LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    backKey_->isRequestInProgress.Set(true);  // another holder
    {
        auto indicator = std::make_unique<BackendRequestIndicator>();
        indicator->SetApiLoadingActive(true);
        EXPECT_TRUE(loading->IsActive(LoadingManager::LoadingType::API));
        indicator->SetApiLoadingActive(false);
        EXPECT_FALSE(loading->IsActive(LoadingManager::LoadingType::API));

        // Locking twice counts once: the other holder and this one make 2, not 3, and a single
        // unlock brings the count back to 1.
        indicator->SetBackKeyLocked(true);
        indicator->SetBackKeyLocked(true);
        EXPECT_EQ(backKey_->isRequestInProgress.holders(), 2);
        indicator->SetBackKeyLocked(false);
        EXPECT_EQ(backKey_->isRequestInProgress.holders(), 1) << "the other holder keeps its block";
        // Locked again so that the destructor, at the end of this block, has a hold to release.
        indicator->SetBackKeyLocked(true);
    }
    EXPECT_EQ(backKey_->isRequestInProgress.holders(), 1) << "released with the indicator";
}

}  // namespace
