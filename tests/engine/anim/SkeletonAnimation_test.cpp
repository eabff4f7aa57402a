#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/loop/LoopFixture.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

std::shared_ptr<const SkeletonData> Data() {
    auto data = std::make_shared<SkeletonData>();
    data->animations["idle"] = {1.0f, {{0.25f, "offset1"}}};
    data->animations["attack"] = {0.5f, {}};
    return data;
}

TEST(AnimationState, FiresCompletionsAndEventsAsTracksPass) {
    AnimationState state(Data());
    std::vector<std::string> log;
    state.Complete = [&](TrackEntry& e) { log.push_back("complete " + e.animationName); };
    state.Event = [&](TrackEntry&, const std::string& name) { log.push_back("event " + name); };
    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    ASSERT_NE(idle, nullptr);
    TrackEntry* attack = state.SetAnimation(1, "attack", false);
    int attackDone = 0;
    attack->complete = [&](TrackEntry&) { ++attackDone; };
    state.Update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"event offset1"}));
    state.Update(0.3f);  // attack ends at 0.5
    EXPECT_EQ(attackDone, 1);
    EXPECT_TRUE(attack->IsComplete());
    state.Update(1.5f);  // idle ends its first pass, then a second event and a second end
    EXPECT_EQ(log, (std::vector<std::string>{"event offset1", "complete attack", "complete idle",
                                             "event offset1", "complete idle"}));
    EXPECT_EQ(attackDone, 1);
    EXPECT_EQ(state.SetAnimation(0, "missing", false), nullptr);
}

class SkeletonGraphicTest : public looptest::LoopTest {};

TEST_F(SkeletonGraphicTest, AdvancesOnTheFrameLoopAndHoldsNamedMaterialColours) {
    GameObject* object = GameObject::Create("Character");
    object->AddComponent<RectTransform>();
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(Data());
    TrackEntry* entry = graphic->AnimationStateOf()->SetAnimation(0, "idle", true);
    Frames(30);
    EXPECT_NEAR(entry->trackTime, 0.5f, 1e-4f);
    graphic->material().SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(graphic->material().GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(graphic->material().GetColor("_Black"), Color::white);
    EXPECT_FALSE(graphic->material().HasProperty("_Black"));
}

}  // namespace
