/*
 * Checks that the loading indicator is visible exactly while some kind of loading is active. The
 * manager counts users per kind: Add and Remove move the count, a kind leaves the list when its
 * last user is gone, and the indicator hides when the list is empty. Each test works on the
 * managers built from the real template.
 */
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "core/loading/LoadingManager.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;
using Type = LoadingManager::LoadingType;

namespace {

// The indicator of the root scene's managers, as the application builds them.
class LoadingManagerTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked before going on.
        if (HasFatalFailure()) return;
        // Both sets of components have to be registered before the template is instantiated, since
        // it builds its objects from this registry.
        RegisterEngineComponents(registry_);
        RegisterCoreComponents(registry_);
        ObjectTemplate::Load("Managers").Instantiate(registry_);
        // Available only once the template above has created the manager.
        manager_ = LoadingManager::Instance();
        ASSERT_NE(manager_, nullptr);
        indicator_ = manager_->loadingObject.Get();
        ASSERT_NE(indicator_, nullptr);
    }
    ComponentRegistry registry_;
    LoadingManager* manager_ = nullptr;
    GameObject* indicator_ = nullptr;
};

TEST_F(LoadingManagerTest, TheIndicatorIsShownExactlyWhileAKindIsActive) {
    EXPECT_FALSE(indicator_->activeSelf());
    manager_->SetActive(Type::API, true);
    EXPECT_TRUE(indicator_->activeSelf());
    // SetActive and Add work on the same state, so a kind switched on by one can be ended by the
    // other: API goes on by SetActive and off by Remove, PopupLock the other way round.
    manager_->Add(Type::PopupLock);
    manager_->Remove(Type::API);
    EXPECT_TRUE(indicator_->activeSelf()) << "PopupLock is still active";
    EXPECT_TRUE(manager_->IsActive(Type::PopupLock));
    EXPECT_FALSE(manager_->IsActive(Type::API));
    manager_->SetActive(Type::PopupLock, false);
    EXPECT_FALSE(indicator_->activeSelf());
    EXPECT_TRUE(manager_->loadings().empty());
}

TEST_F(LoadingManagerTest, EachKindCountsItsUsersTheLastRemoveClearsIt) {
    manager_->Add(Type::AsnycLoadWait);
    manager_->Add(Type::AsnycLoadWait);
    // Two users of one kind make a single entry with a count of 2, not two entries.
    ASSERT_EQ(manager_->loadings().size(), 1u);
    manager_->Remove(Type::AsnycLoadWait);
    EXPECT_TRUE(indicator_->activeSelf()) << "the second user is still waiting";
    EXPECT_TRUE(manager_->IsActive(Type::AsnycLoadWait));
    manager_->Remove(Type::AsnycLoadWait);
    EXPECT_FALSE(indicator_->activeSelf());
    // A Remove more than the Adds changes nothing, and the next Add counts from one again.
    manager_->Remove(Type::AsnycLoadWait);
    manager_->Add(Type::AsnycLoadWait);
    manager_->Remove(Type::AsnycLoadWait);
    EXPECT_FALSE(indicator_->activeSelf());
    // Removing a kind that is not active changes nothing.
    manager_->Remove(Type::ClearCache);
    EXPECT_FALSE(indicator_->activeSelf());
    EXPECT_TRUE(manager_->loadings().empty());
}

}  // namespace
