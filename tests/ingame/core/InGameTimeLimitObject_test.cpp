// The timed self-destroying object on the manual clock: removed about its lifetime after it
// started (scaled time), its action called just before, and nothing when it goes earlier.
#include "ingame/core/InGameTimeLimitObject.h"

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/InGameFixture.h"

namespace {

using engine::GameObject;
using engine::ObjectRef;

class InGameTimeLimitObjectTest : public ingametest::InGameTest {
  protected:
    // A time-limit object whose action records whether the object was still there.
    InGameTimeLimitObject* Make(bool active = true) {
        GameObject* object = GameObject::Create("BurstEffect");
        object->SetActive(active);
        auto* limit = object->AddComponent<InGameTimeLimitObject>();
        ObjectRef<GameObject> ref(object);
        limit->SetOnDestoryAction([this, ref] {
            ++actions_;
            aliveAtAction_ = ref.Get() != nullptr;
        });
        return limit;
    }

    int actions_ = 0;
    bool aliveAtAction_ = false;
};

TEST_F(InGameTimeLimitObjectTest, TheDefaultLifetimeRemovesTheObjectAboutOneSecondAfterItStartedActionFirst) {
    ObjectRef<GameObject> object(Make()->gameObject());
    Frames(57);  // 0.95 s
    EXPECT_NE(object.Get(), nullptr);
    EXPECT_EQ(actions_, 0);
    Frames(6);  // 1.05 s
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(actions_, 1);
    EXPECT_TRUE(aliveAtAction_);
}

TEST_F(InGameTimeLimitObjectTest, TheLifetimeCountsScaledTimeFromTheStartNotFromCreation) {
    InGameTimeLimitObject* limit = Make(false);
    limit->lifeTimeSecond = 0.5f;
    ObjectRef<GameObject> object(limit->gameObject());
    Frames(120);
    ASSERT_NE(object.Get(), nullptr) << "an inactive object has not started";
    engine::Time::SetTimeScale(0.5f);
    object->SetActive(true);
    Frames(57);  // 0.475 s of game time
    EXPECT_NE(object.Get(), nullptr);
    Frames(6);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(actions_, 1);
}

TEST_F(InGameTimeLimitObjectTest, AnObjectDestroyedMidWaitNeitherCallsItsActionNorIsDestroyedTwice) {
    ObjectRef<GameObject> object(Make()->gameObject());
    Frames(30);
    engine::Destroy(object.Get());
    Frames(120);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(actions_, 0);
}

TEST_F(InGameTimeLimitObjectTest, ALaterActionReplacesTheEarlierOne) {
    InGameTimeLimitObject* limit = Make();
    int later = 0;
    limit->SetOnDestoryAction([&later] { ++later; });
    Frames(70);
    EXPECT_EQ(actions_, 0);
    EXPECT_EQ(later, 1);
}

}  // namespace
