/*
 * Checks skeleton playback at three levels: the bare AnimationState, the SkeletonGraphic that the
 * frame loop advances, and the SkeletonAnimation whose draws a recording render device keeps. The
 * AnimationState tests step time by hand with Update, so that callbacks fall at known moments,
 * while the component tests run whole frames. The template tests build objects from JSON through a
 * registry filled in SetUp, then clone them to see that the skeleton data is shared and the
 * playback state is not.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/loop/LoopFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Holds no bones, only "idle" of 1 s with one event at 0.25 s and "attack" of 0.5 s with none. The
// expected times in the tests that use it follow from these numbers.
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
    // Both tracks now stand at 0.3 s: idle has passed its event at 0.25 s, and attack is still
    // short of its end.
    state.Update(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"event offset1"}));
    state.Update(0.3f);  // attack ends at 0.5
    EXPECT_EQ(attackDone, 1);
    EXPECT_TRUE(attack->IsComplete());
    // Idle goes from 0.6 s to 2.1 s and so passes 1.0 (end), 1.25 (event) and 2.0 (end), reported
    // in that order. Attack does not loop, so its end is not reported again.
    state.Update(1.5f);  // idle ends its first pass, then a second event and a second end
    EXPECT_EQ(log, (std::vector<std::string>{"event offset1", "complete attack", "complete idle",
                                             "event offset1", "complete idle"}));
    EXPECT_EQ(attackDone, 1);
    // An unknown animation name gives null instead of an entry, so a caller has to check before
    // using the result.
    EXPECT_EQ(state.SetAnimation(0, "missing", false), nullptr);
}

// The walk over the tracks holds for a few tracks and for many; a later track replaced by a
// completion on the way is advanced as the new one.
TEST(AnimationState, UpdatesEveryTrackOfFewOrManyAndAdvancesATrackReplacedOnTheWay) {
    // The track indices below are multiples of 3, which leaves gaps between the tracks: 20 tracks
    // reach up to index 57.
    for (int tracks : {1, 8, 9, 20}) {
        AnimationState state(Data());
        std::vector<int> completed;
        state.Complete = [&](TrackEntry& e) { completed.push_back(e.trackIndex); };
        for (int i = 0; i < tracks; ++i)
            state.SetAnimation(i * 3, "attack", false);
        TrackEntry* first = state.GetCurrent(0);
        // Track 0 completes first and puts a looping idle on track 3 before the walk gets there.
        // With a single track there is no track 3 to replace.
        first->complete = [&](TrackEntry&) {
            if (tracks > 1) state.SetAnimation(3, "idle", true);
        };
        state.Update(0.6f);
        std::vector<int> expected;
        // Track 3 (i = 1) holds idle by the time it is advanced, and 0.6 s does not finish a pass
        // of 1 s, so it reports nothing. With 8 tracks the list is 0, 6, 9 and so on up to 21.
        for (int i = 0; i < tracks; ++i)
            if (i != 1) expected.push_back(i * 3);
        EXPECT_EQ(completed, expected) << tracks << " tracks";
        if (tracks > 1) {
            ASSERT_NE(state.GetCurrent(3), nullptr);
            EXPECT_EQ(state.GetCurrent(3)->animationName, "idle");
            // The new entry gets the whole step of the update in which it was set; a value of 0
            // would mean that the walk had skipped it.
            EXPECT_FLOAT_EQ(state.GetCurrent(3)->trackTime, 0.6f) << tracks << " tracks";
        }
    }
}

// Entries are reused once replaced or cleared: a reused one starts afresh, and a track replaced
// twice within one completion (its first entry back on it) is still seen as replaced.
TEST(AnimationState, AReusedEntryStartsAfreshAndAReplacementByItIsStillSeen) {
    AnimationState state(Data());
    TrackEntry* first = state.SetAnimation(0, "attack", false);
    // The scale and the callback differ from what a new entry has, so that anything left over on a
    // reused entry shows in the checks below.
    first->timeScale = 2.0f;
    first->complete = [](TrackEntry&) {};
    state.Update(0.1f);
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    TrackEntry* again = state.SetAnimation(0, "idle", true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->animationName, "idle");
    EXPECT_FLOAT_EQ(again->trackTime, 0.0f);
    EXPECT_FLOAT_EQ(again->timeScale, 1.0f);
    EXPECT_FLOAT_EQ(again->duration, 1.0f);
    EXPECT_TRUE(again->loop);
    EXPECT_FALSE(again->complete);

    std::vector<std::string> completed;
    state.Complete = [&](TrackEntry& e) { completed.push_back(e.animationName); };
    TrackEntry* attack = state.SetAnimation(0, "attack", false);
    // The entry's own callback runs before the state's Complete. It replaces the entry twice, so
    // that comparing entry addresses alone could take the new attack for the old one.
    attack->complete = [&](TrackEntry&) {
        state.SetAnimation(0, "idle", true);
        state.SetAnimation(0, "attack", false);
    };
    // The step passes the end of attack at 0.5 s. Since the entry is replaced in its own callback,
    // the state's Complete is not called for it.
    state.Update(0.6f);
    EXPECT_TRUE(completed.empty()) << "the replaced attack's pass ended in its own callback";
    ASSERT_NE(state.GetCurrent(0), nullptr);
    // The new attack sits on the very track being advanced and so waits for the next Update,
    // unlike a replacement on a later track, which still gets the running step.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime, 0.0f);
    EXPECT_FALSE(state.GetCurrent(0)->complete);
}

class SkeletonGraphicTest : public looptest::LoopTest {};

TEST_F(SkeletonGraphicTest, AdvancesOnTheFrameLoopAndHoldsNamedMaterialColours) {
    GameObject* object = GameObject::Create("Character");
    object->AddComponent<RectTransform>();
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData(Data());
    TrackEntry* entry = graphic->AnimationStateOf()->SetAnimation(0, "idle", true);
    // 30 frames make 0.5 s, so a frame lasts 1/60 s. The check allows for the rounding of the
    // added steps.
    Frames(30);
    EXPECT_NEAR(entry->trackTime, 0.5f, 1e-4f);
    graphic->material().SetColor("_Color", Color(1, 0, 0, 1));
    EXPECT_EQ(graphic->material().GetColor("_Color"), Color(1, 0, 0, 1));
    // A colour that was never set reads as white, and reading it does not create the property.
    EXPECT_EQ(graphic->material().GetColor("_Black"), Color::white);
    EXPECT_FALSE(graphic->material().HasProperty("_Black"));
}

class SkeletonAnimationTest : public rendertest::RenderTest {
  protected:
    // Both sets of components have to be registered before a template that names them is
    // instantiated.
    void SetUp() override {
        RenderTest::SetUp();
        RegisterEngineComponents(registry_);
        RegisterAnimComponents(registry_);
    }
    ComponentRegistry registry_;
};

TEST_F(SkeletonAnimationTest, DrawsASquarePerBoneAtItsWorldPositionTintedByTheSkeletonMaterialAndBlock) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Hero");
    object->transform()->SetPosition(Vector3(1, 2, 0));
    object->transform()->SetRotation(Quaternion::Euler(0, 0, 180));
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(SkeletonData::Load("StandIn"));
    // The half turn negates the bone's offset of (0.3, 0.6) from the object: 1 - 0.3 = 0.7 and 2 -
    // 0.6 = 1.4.
    EXPECT_EQ(skeleton->BoneWorldPosition(*skeleton->FindBone("hand")), Vector3(0.7f, 1.4f, 0));
    EXPECT_EQ(skeleton->FindBone("tail"), nullptr);
    skeleton->SetColor(Color(1, 1, 1, 0.5f));
    const Material& shared = *skeleton->skeletonData()->atlases[0].materials[0];
    // The override is looked up by the address of the shared material. The tint goes on a copy, so
    // that the material in the skeleton data keeps its own colour for other users of that data.
    auto copy = std::make_shared<Material>(shared);
    copy->SetColor("_Color", Color(0.5f, 1, 1, 1));
    skeleton->customMaterialOverride[&shared] = copy;
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(1, 0.5f, 1, 0.5f));
    object->AddComponent<MeshRenderer>()->SetPropertyBlock(block);
    Frame();
    ASSERT_EQ(null_->lastFrame().size(), skeleton->skeletonData()->bones.size());
    // The colours of the skeleton, the override and the block are multiplied: red 1 * 0.5 * 1,
    // green 1 * 1 * 0.5, blue 1, alpha 0.5 * 1 * 0.5 = 0.25.
    EXPECT_EQ(null_->lastFrame()[0].color, Color(0.5f, 0.5f, 1, 0.25f));

    object->SetActive(false);
    Frame();
    EXPECT_TRUE(null_->lastFrame().empty());
    // Dropping the data also drops the playback state and the overrides, whose keys are addresses
    // of materials in the old data.
    skeleton->SetSkeletonData(nullptr);
    EXPECT_EQ(skeleton->AnimationStateOf(), nullptr);
    EXPECT_TRUE(skeleton->customMaterialOverride.empty());
}

TEST_F(SkeletonAnimationTest, TemplatesNameTheSkeletonFileAndTintAndClonesShareTheData) {
    GameObject* hero = ObjectTemplate::Parse("Hero", R"({"root": {"name": "Hero", "components": [
        {"type": "SkeletonAnimation", "fields": {"skeletonData": "StandIn", "color": [1, 0, 0, 0.5]}},
        {"type": "MeshRenderer", "fields": {"sortingOrder": 3}}]}})")
                           .Instantiate(registry_);
    auto* skeleton = hero->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->skeletonData(), nullptr);
    EXPECT_NE(skeleton->FindBone("head"), nullptr);
    EXPECT_NE(skeleton->AnimationStateOf()->SetAnimation(0, "idle", true), nullptr);
    EXPECT_EQ(skeleton->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(hero->GetComponent<MeshRenderer>()->sortingOrder(), 3);

    GameObject* clone = ObjectClone::Instantiate(registry_, *hero, nullptr);
    auto* cloned = clone->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(cloned->skeletonData(), skeleton->skeletonData());
    // Each object has its own state, so playing an animation on the clone does not move the
    // original.
    EXPECT_NE(cloned->AnimationStateOf(), skeleton->AnimationStateOf());
    EXPECT_EQ(cloned->color(), Color(1, 0, 0, 0.5f));

    // For both component types, a name without a file and a name with a parent step have to come
    // out as a TemplateError that names the field at fault.
    for (const char* type : {"SkeletonAnimation", "SkeletonGraphic"})
        for (const char* name : {"Missing", "../StandIn"}) {
            const std::string json = std::string(R"({"root": {"name": "Bad", "components": [
            {"type": ")") + type + R"(", "fields": {"skeletonData": ")" +
                                     name + R"("}}]}})";
            try {
                ObjectTemplate::Parse("Bad", json).Instantiate(registry_);
                ADD_FAILURE() << type << " " << name << " was read";
            } catch (const TemplateError& error) {
                EXPECT_NE(std::string(error.what()).find("skeletonData"), std::string::npos) << error.what();
            }
        }
}

// The UI component follows the same sharing rule: the clone points at the same skeleton data but
// plays through its own state.
TEST_F(SkeletonAnimationTest, AGraphicsTemplateNamesItsSkeletonAndClonesShareTheData) {
    GameObject* figure = ObjectTemplate::Parse("Figure", R"({"root": {"name": "Figure", "components": [
        {"type": "RectTransform"},
        {"type": "SkeletonGraphic", "fields": {"skeletonData": "StandIn"}}]}})")
                             .Instantiate(registry_);
    auto* graphic = figure->GetComponent<SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(graphic->skeletonData(), nullptr);
    EXPECT_NE(graphic->AnimationStateOf()->SetAnimation(0, "attack", false), nullptr);
    GameObject* clone = ObjectClone::Instantiate(registry_, *figure, nullptr);
    auto* cloned = clone->GetComponent<SkeletonGraphic>();
    EXPECT_EQ(cloned->skeletonData(), graphic->skeletonData());
    EXPECT_NE(cloned->AnimationStateOf(), graphic->AnimationStateOf());
}

}  // namespace
