// The skeleton helpers of the battle characters: SpineAccessHelper over a real skeleton, mesh
// renderer and animation root, and SpineMaterials tinting one skeleton of a shared data alone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectClone.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/InGameFixture.h"
#include "ingame/core/SpineAccessHelper.h"
#include "ingame/core/SpineAccessHelperFields.h"
#include "ingame/core/SpineMaterials.h"

using namespace engine;

namespace ingametest {
namespace {

// Plays, fades, turns and measures skeletons through SpineAccessHelper, and tints them through
// SpineMaterials, on objects made in the fixture's scene. MakeSkeleton builds a character and
// fills the helper's references but does not call Play; until Play has run, the helper has no
// animation state and starts nothing. The helper holds that state weakly, so the skeleton remains
// its owner. Animations advance in Step, which also carries out the destructions asked for before
// it. The last test fills the same references from an object template and then clones the result.
std::shared_ptr<const SkeletonData> HeroData() {
    // The numbers later tests lean on: body is 0.5 to the right of root and head 1.5 above body,
    // which puts head at (0.5, 1.5); idle lasts 1 s and attack 0.25 s; the one atlas has two
    // materials.
    return SkeletonData::Parse(R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0.5},
                  {"name": "head", "parent": "body", "y": 1.5}],
        "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.25}},
        "atlases": [{"name": "Hero", "materials": ["Hero_A", "Hero_B"]}]})",
                               "Hero");
}

// Compares within 1e-4 on each axis, since points that went through a rotation are rarely exact in
// floats.
bool Near(Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

class SpineSupportTest : public InGameTest {
  protected:
    // A character: its skeleton and mesh renderer on a "Model" child (the animation root).
    SkeletonAnimation* MakeSkeleton(std::shared_ptr<const SkeletonData> data, SpineAccessHelper& helper) {
        GameObject* character = GameObject::Create("Character");
        GameObject* model = GameObject::Create("Model");
        model->transform()->SetParent(character->transform());
        auto* skeleton = model->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(std::move(data));
        helper.skeletonAnimation = skeleton;
        helper.spineAnimationRoot = model->transform();
        helper.meshRendererBySpine = model->AddComponent<MeshRenderer>();
        return skeleton;
    }

    std::string CurrentOnTrack0(SkeletonAnimation* skeleton) {
        TrackEntry* entry = skeleton->AnimationStateOf()->GetCurrent(0);
        return entry ? entry->animationName : "";
    }
};

// Play reads the starting colour from the renderer's block, taking white when the block has none,
// and SetAlpha then replaces the alpha alone. The new alpha is absolute: 0.8 set to 0.5 gives 0.5,
// not 0.4.
TEST_F(SpineSupportTest, PlayTakesTheColourOfTheRenderersBlockAndSetAlphaKeepsItsRedGreenAndBlue) {
    struct Case {
        const char* name;
        std::optional<Color> blockColor;  // none: the renderer's block has no "_Color"
        float alpha;
        Color expectedStored;
    };
    const std::vector<Case> cases = {
        {"a set colour", Color(0.2f, 0.4f, 0.6f, 0.8f), 0.5f, Color(0.2f, 0.4f, 0.6f, 0.8f)},
        {"opaque", Color(1, 0, 0, 1), 0.0f, Color(1, 0, 0, 1)},
        {"no colour set: white", std::nullopt, 0.25f, Color::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpineAccessHelper helper;
        SkeletonAnimation* skeleton = MakeSkeleton(HeroData(), helper);
        // A tint unlike the block colours, so that a helper reading the skeleton's colour in place
        // of the block's would fail.
        skeleton->SetColor(Color(0.9f, 0.8f, 0.7f, 1.0f));
        if (c.blockColor) {
            MaterialPropertyBlock block;
            block.SetColor("_Color", *c.blockColor);
            helper.meshRendererBySpine->SetPropertyBlock(block);
        }
        helper.Play();
        EXPECT_EQ(helper.currentColor, c.expectedStored);
        EXPECT_FLOAT_EQ(helper.currentAlphaRate, c.expectedStored.a);
        EXPECT_EQ(helper.spineAnimationState.lock(), skeleton->AnimationStateOf());

        helper.SetAlpha(c.alpha);
        const Color expected(c.expectedStored.r, c.expectedStored.g, c.expectedStored.b, c.alpha);
        EXPECT_EQ(helper.meshRendererBySpine->propertyBlock().GetColor("_Color"), expected);
        EXPECT_EQ(helper.colorPropertyBlock.GetColor("_Color"), expected);
        EXPECT_EQ(skeleton->color(), Color(0.9f, 0.8f, 0.7f, c.alpha));
        EXPECT_FLOAT_EQ(helper.currentAlphaRate, c.alpha);
        // The draw reads the block and the skeleton's tint.
        EXPECT_FLOAT_EQ(skeleton->DrawColor().a, c.alpha * c.alpha);
        // Block and tint multiply, so in the first case red is 0.9 * 0.2 = 0.18 and alpha 0.5 *
        // 0.5 = 0.25.
        EXPECT_FLOAT_EQ(skeleton->DrawColor().r, 0.9f * expected.r);
    }
}

TEST_F(SpineSupportTest, PlayWithoutASkeletonAndResetLeaveNothingToPlayOn) {
    SpineAccessHelper helper;
    helper.Play();
    EXPECT_TRUE(helper.spineAnimationState.expired());
    helper.PlaySpineAnimation("idle", true, true);
    EXPECT_FALSE(helper.playingOneShotAnimation);

    SkeletonAnimation* skeleton = MakeSkeleton(HeroData(), helper);
    helper.Play();
    helper.PlaySpineAnimation("attack", false, false);
    helper.Reset();
    EXPECT_TRUE(helper.spineAnimationState.expired());
    EXPECT_FALSE(helper.playingOneShotAnimation);
    EXPECT_EQ(helper.currentColor, Color(0, 0, 0, 0));
    // Reset leaves -1, which no alpha from 0 to 1 can equal.
    EXPECT_FLOAT_EQ(helper.currentAlphaRate, -1.0f);
    helper.PlaySpineAnimation("idle", true, true);
    // Reset lets go of the state without stopping it: attack stays on the track, and the forced
    // idle does not reach it.
    EXPECT_EQ(CurrentOnTrack0(skeleton), "attack");
}

// An animation played with loop false raises playingOneShotAnimation, and until it completes an
// unforced request leaves the track as it is. A forced one takes the track at once and, as idle
// loops, the flag comes down.
TEST_F(SpineSupportTest, AOneShotBlocksTheNextAnimationsUntilItCompletesUnlessForced) {
    struct Case {
        const char* name;
        // Frames played after the one-shot "attack" (0.25 s) before "idle" is asked for.
        int framesAfterOneShot;
        bool force;
        const char* expected;
        bool stillBlocked;
    };
    const std::vector<Case> cases = {
        {"at once, not forced", 0, false, "attack", true},
        {"at once, forced", 0, true, "idle", false},
        {"half-way, not forced", 5, false, "attack", true},
        {"after its completion", 20, false, "idle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper ends with its round but the skeleton stays in the scene, so an attack left
        // unfinished by an earlier round can complete during a later round's steps.
        SpineAccessHelper helper;
        SkeletonAnimation* skeleton = MakeSkeleton(HeroData(), helper);
        helper.Play();
        helper.PlaySpineAnimation("attack", false, false);
        EXPECT_TRUE(helper.playingOneShotAnimation);
        for (int i = 0; i < c.framesAfterOneShot; ++i)
            Step();
        helper.PlaySpineAnimation("idle", true, c.force);
        EXPECT_EQ(CurrentOnTrack0(skeleton), c.expected);
        EXPECT_EQ(helper.playingOneShotAnimation, c.stillBlocked);
    }
}

TEST_F(SpineSupportTest, AnUnknownAnimationChangesNothingAndACompletionAfterTheHelperIsGoneIsIgnored) {
    SpineAccessHelper helper;
    SkeletonAnimation* skeleton = MakeSkeleton(HeroData(), helper);
    helper.Play();
    helper.PlaySpineAnimation("idle", true, false);
    helper.PlaySpineAnimation("jump", false, true);
    EXPECT_EQ(CurrentOnTrack0(skeleton), "idle");
    // The unknown name must not raise the flag, though it was asked for as a one-shot: with no
    // entry started no completion would come to lower it, and unforced animations would stay
    // blocked.
    EXPECT_FALSE(helper.playingOneShotAnimation);

    auto gone = std::make_unique<SpineAccessHelper>(helper);
    EXPECT_TRUE(gone->spineAnimationState.expired());  // a copy takes the state by its own Play
    // Binds the copy to the same animation state the first helper uses, a state that belongs to
    // the skeleton and outlives the copy.
    gone->Play();
    gone->PlaySpineAnimation("attack", false, false);
    // Ends the helper in the middle of its one-shot; the completion during the steps below must
    // not reach into it.
    gone.reset();
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_TRUE(skeleton->AnimationStateOf()->GetCurrent(0)->IsComplete());
}

TEST_F(SpineSupportTest, DurationsComeFromTheSkeletonDataAndAre0WhenAnythingIsMissing) {
    SpineAccessHelper withData;
    MakeSkeleton(HeroData(), withData);
    SpineAccessHelper withoutData;
    MakeSkeleton(nullptr, withoutData);
    const SpineAccessHelper withoutSkeleton;
    struct Case {
        const SpineAccessHelper* helper;
        const char* animation;
        float expected;
    };
    // Three ways to get 0: a name the data lack, a skeleton with null data, and a helper with no
    // skeleton at all.
    for (const Case& c : std::vector<Case>{{&withData, "idle", 1.0f},
                                           {&withData, "attack", 0.25f},
                                           {&withData, "jump", 0.0f},
                                           {&withoutData, "idle", 0.0f},
                                           {&withoutSkeleton, "idle", 0.0f}})
        EXPECT_FLOAT_EQ(c.helper->GetSpineAnimationDuration(c.animation), c.expected) << c.animation;
}

TEST_F(SpineSupportTest, FlipTurnsTheAnimationRootToFaceRightAndBackToIdentityForLeft) {
    SpineAccessHelper helper;
    MakeSkeleton(HeroData(), helper);
    helper.FlipSpineModel(false);
    EXPECT_EQ(helper.spineAnimationRoot->localRotation(), Quaternion::Euler(0, 180, 0));
    // The half turn about y takes x to -x. Near is used because the sine and cosine of a half turn
    // leave small errors in floats.
    EXPECT_TRUE(Near(helper.spineAnimationRoot->TransformPoint(Vector3(1, 0, 0)), Vector3(-1, 0, 0)));
    helper.FlipSpineModel(true);
    EXPECT_EQ(helper.spineAnimationRoot->localRotation(), Quaternion::identity);
    SpineAccessHelper noRoot;
    noRoot.FlipSpineModel(false);  // nothing to turn
}

TEST_F(SpineSupportTest, BonesAreFoundByNameAndPlacedThroughTheirParentsAndTheMovedTurnedObject) {
    SpineAccessHelper helper;
    SkeletonAnimation* skeleton = MakeSkeleton(HeroData(), helper);
    // The parent is moved, not the skeleton's own object, so the bone positions have to go through
    // the whole chain of transforms.
    Transform* character = skeleton->transform()->parent();
    character->SetPosition(Vector3(2, 1, 0));
    character->SetRotation(Quaternion::Euler(0, 0, 90));
    struct Case {
        const char* bone;
        std::optional<Vector3> expected;
    };
    // head: (0.5, 1.5) locally, turned a quarter anticlockwise: (-1.5, 0.5).
    for (const Case& c : std::vector<Case>{{"root", Vector3(2, 1, 0)},
                                           {"body", Vector3(2, 1.5f, 0)},
                                           {"head", Vector3(0.5f, 1.5f, 0)},
                                           {"tail", std::nullopt}}) {
        SCOPED_TRACE(c.bone);
        // For body, (0.5, 0) turned a quarter is (0, 0.5), and the move by (2, 1) gives (2, 1.5).
        // For head, (-1.5, 0.5) moved the same way gives (0.5, 1.5).
        const std::optional<Vector3> position = helper.GetSpineBoneWorldPosition(c.bone);
        ASSERT_EQ(position.has_value(), c.expected.has_value());
        EXPECT_EQ(helper.FindSpineBone(c.bone) != nullptr, c.expected.has_value());
        if (position) {
            EXPECT_TRUE(Near(*position, *c.expected)) << position->x << ", " << position->y;
        }
    }
    const SpineAccessHelper noSkeleton;
    EXPECT_EQ(noSkeleton.FindSpineBone("head"), nullptr);
    EXPECT_FALSE(noSkeleton.GetSpineBoneWorldPosition("head").has_value());
}

TEST_F(SpineSupportTest, SpineMaterialsTintTheCopiesOfOneSkeletonAloneAndTheSharedMaterialsStay) {
    // One data for both skeletons, so they start from the very same material objects, and a tint
    // written to those would show on both.
    const auto data = HeroData();
    SpineAccessHelper a, b;
    SkeletonAnimation* first = MakeSkeleton(data, a);
    SkeletonAnimation* second = MakeSkeleton(data, b);
    auto* firstMaterials = first->gameObject()->AddComponent<SpineMaterials>();
    auto* secondMaterials = second->gameObject()->AddComponent<SpineMaterials>();
    firstMaterials->Setup(first);
    secondMaterials->Setup(second);
    ASSERT_EQ(firstMaterials->materials.size(), 2u);
    firstMaterials->SetTint(Color(1, 0, 0, 1));
    secondMaterials->SetTint(Color(0, 0, 1, 1));
    firstMaterials->SetTintBlack(Color(0.1f, 0.1f, 0.1f, 1));
    for (const auto& shared : data->atlases[0].materials) {
        SCOPED_TRACE(shared->name);
        // MaterialFor takes the shared material as the key and gives back this skeleton's own
        // copy.
        EXPECT_EQ(first->MaterialFor(*shared).GetColor("_Color"), Color(1, 0, 0, 1));
        EXPECT_EQ(second->MaterialFor(*shared).GetColor("_Color"), Color(0, 0, 1, 1));
        EXPECT_EQ(first->MaterialFor(*shared).GetColor("_Black"), Color(0.1f, 0.1f, 0.1f, 1));
        EXPECT_FALSE(second->MaterialFor(*shared).HasProperty("_Black"));
        EXPECT_EQ(first->MaterialFor(*shared).name, shared->name);
        EXPECT_FALSE(shared->HasProperty("_Color"));
    }
    EXPECT_EQ(first->DrawColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(second->DrawColor(), Color(0, 0, 1, 1));
}

TEST_F(SpineSupportTest, DestroyingSpineMaterialsClearsTheOverridesAndIsSafeWhenTheSkeletonWentFirst) {
    const auto data = HeroData();
    SpineAccessHelper a, b;
    SkeletonAnimation* kept = MakeSkeleton(data, a);
    SkeletonAnimation* gone = MakeSkeleton(data, b);
    // The SpineMaterials sit on objects of their own, so that they and their skeletons can be
    // destroyed in either order.
    GameObject* keptTint = GameObject::Create("KeptTint");
    GameObject* goneTint = GameObject::Create("GoneTint");
    auto* keptMaterials = keptTint->AddComponent<SpineMaterials>();
    auto* goneMaterials = goneTint->AddComponent<SpineMaterials>();
    keptMaterials->Setup(kept);
    goneMaterials->Setup(gone);
    std::weak_ptr<Material> copy = keptMaterials->materials.front();
    EXPECT_EQ(kept->customMaterialOverride.size(), 2u);

    Destroy(keptTint);
    Destroy(gone->gameObject());
    Step();
    // Its skeleton went in the Step before, so this teardown meets a skeleton that no longer
    // exists.
    Destroy(goneTint);
    Step();
    EXPECT_TRUE(kept->customMaterialOverride.empty());
    EXPECT_TRUE(copy.expired());
    // Compared by address: with the override gone the shared material itself comes back, not an
    // equal one.
    EXPECT_EQ(&kept->MaterialFor(*data->atlases[0].materials[0]), data->atlases[0].materials[0].get());
}

// An owner of a helper, as a character holds one.
class SpineOwner : public Behaviour {
  public:
    // A plain member and not a component, so the owner has to register the helper's fields as its
    // own.
    SpineAccessHelper spine;
};

TEST_F(SpineSupportTest, AnOwnersTemplateSetsTheHelpersReferencesAndACopyPointsAtTheCopiedOnes) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterAnimComponents(registry);
    ComponentFields<SpineOwner> fields;
    // Puts the helper's fields straight among the owner's: the template below writes
    // skeletonAnimation, with no level for spine.
    AddSpineAccessHelperFields(fields, &SpineOwner::spine);
    registry.Register<SpineOwner>("SpineOwner", std::move(fields));
    // The references name a child that comes later in the text, so they can be resolved only once
    // Model exists.
    GameObject* hero = ObjectTemplate::Parse("Hero", R"({"root": {"name": "Hero", "components": [
        {"type": "SpineOwner", "fields": {
            "skeletonAnimation": {"ref": "Model", "component": "SkeletonAnimation"},
            "spineAnimationRoot": {"ref": "Model", "component": "Transform"},
            "meshRendererBySpine": {"ref": "Model", "component": "MeshRenderer"}}}],
        "children": [{"name": "Model", "components": [
            {"type": "SkeletonAnimation", "fields": {"skeletonData": "StandIn"}}, {"type": "MeshRenderer"}]}]}})")
                           .Instantiate(registry);
    GameObject* model = hero->transform()->Find("Model")->gameObject();
    SpineAccessHelper& spine = hero->GetComponent<SpineOwner>()->spine;
    EXPECT_EQ(spine.skeletonAnimation.Get(), model->GetComponent<SkeletonAnimation>());
    EXPECT_EQ(spine.spineAnimationRoot.Get(), model->transform());
    EXPECT_EQ(spine.meshRendererBySpine.Get(), model->GetComponent<MeshRenderer>());
    EXPECT_FLOAT_EQ(spine.GetSpineAnimationDuration("attack"), 0.5f);

    GameObject* copy = ObjectClone::Instantiate(registry, *hero, nullptr);
    const SpineAccessHelper& copied = copy->GetComponent<SpineOwner>()->spine;
    // A reference carried over unchanged would make the copy play the hero's skeleton.
    EXPECT_EQ(copied.skeletonAnimation.Get(),
              copy->transform()->Find("Model")->gameObject()->GetComponent<SkeletonAnimation>());
}

}  // namespace
}  // namespace ingametest
