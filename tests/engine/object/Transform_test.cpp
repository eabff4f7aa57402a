/*
 * Checks the transform hierarchy through real game objects: how local placement composes into
 * world placement, how reparenting converts between the two, and how siblings are ordered, found
 * by path and removed. The placement tests set local values with Place and compare positions and
 * scales through Near, because the composed floats are not exact. The order tests read the
 * hierarchy back as names. Destroy only queues an object, so a test calls Frame before it looks at
 * the result or builds the next case. Calls that should be refused are checked by their return
 * value or the unchanged links, together with the logged error.
 */
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"

using namespace engine;
using looptest::LoopTest;

namespace {

class TransformTest : public LoopTest {};

// Component-wise within `tolerance`.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The bounds are inclusive. A NaN component makes its comparison false, so it is reported as a
    // failure.
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Local values, relative to whatever parent the transform has; for a root they are world values
// too.
struct Placement {
    Vector3 position;
    float rotationZ;  // degrees
    Vector3 scale;
};

// Sets only local values, so the parent must be in place first for them to be read relative to it.
void Place(Transform* t, const Placement& p) {
    t->SetLocalPosition(p.position);
    t->SetLocalRotation(Quaternion::Euler(0, 0, p.rotationZ));
    t->SetLocalScale(p.scale);
}

std::vector<std::string> ChildNames(const Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->childCount(); ++i)
        names.push_back(t->GetChild(i)->name());
    return names;
}

}  // namespace

// The parent is a root, so its placement is also its world placement. The child's placement is
// local to it, and the last three fields are the child's expected world values.
struct WorldCase {
    std::string name;
    Placement parent;
    Placement child;
    Vector3 worldPosition;
    float worldRotationZ;
    Vector3 lossyScale;
};

// Scale applies first, then rotation, then translation. In "parent rotated and scaled" the child's
// (1,0,0) is doubled to (2,0,0), turned 90 degrees to (0,2,0) and moved by (10,0,0) to (10,2,0).
// The rotations add up to 90 + 30 = 120, and the scales multiply per component: 2*1, 2*3, 1*1.
TEST_F(TransformTest, WorldPlacementComposesTheParentsScaleRotationAndPosition) {
    const Vector3 one = Vector3::one;
    const std::vector<WorldCase> cases = {
        {"translation only", {{10, 5, 0}, 0, one}, {{1, 2, 0}, 0, one}, {11, 7, 0}, 0, one},
        {"parent rotated 90", {{10, 0, 0}, 90, one}, {{1, 0, 0}, 0, one}, {10, 1, 0}, 90, one},
        {"parent rotated and scaled",
         {{10, 0, 0}, 90, {2, 2, 1}},
         {{1, 0, 0}, 30, {1, 3, 1}},
         {10, 2, 0},
         120,
         {2, 6, 1}},
        {"non-uniform parent scale", {{0, 0, 0}, 0, {2, 3, 1}}, {{1, 1, 0}, 0, one}, {2, 3, 0}, 0, {2, 3, 1}},
        {"negative parent scale mirrors",
         {{0, 0, 0}, 0, {-1, 1, 1}},
         {{4, 1, 0}, 0, one},
         {-4, 1, 0},
         0,
         {-1, 1, 1}},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        Place(parent->transform(), c.parent);
        Place(child->transform(), c.child);
        Transform* t = child->transform();
        EXPECT_TRUE(Near(t->position(), c.worldPosition));
        // Compares the direction each rotation gives to the right vector rather than the
        // quaternions, since q and -q are the same rotation.
        EXPECT_TRUE(
            Near(t->rotation() * Vector3::right, Quaternion::Euler(0, 0, c.worldRotationZ) * Vector3::right));
        EXPECT_TRUE(Near(t->lossyScale(), c.lossyScale));
        // The way back.
        EXPECT_TRUE(Near(parent->transform()->InverseTransformPoint(t->position()), c.child.position));
        // A round trip through the child's own space, which includes both its placement and the
        // parent's.
        EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint({3, -2, 0})), {3, -2, 0}));
        // Setting the world position writes the matching local one.
        t->SetPosition({-5, 4, 0});
        // In "translation only" the stored local position has to become (-15,-1,0), because the
        // parent at (10,5,0) is added back on reading.
        EXPECT_TRUE(Near(t->position(), {-5, 4, 0}));
        Destroy(parent);
        Frame();
    }
}

// The object starts as an unscaled, unrotated root at (5,0,0); the three vectors are what it
// should report once it is under the parent.
struct ReparentCase {
    std::string name;
    bool worldPositionStays;
    Vector3 localPositionAfter;
    Vector3 positionAfter;
    Vector3 localScaleAfter;
};

// With the world kept, (5,0,0) less the parent's (0,10,0) is (5,-10,0), turned back 90 degrees is
// (-10,-5,0), and divided by the scale of 2 is (-5,-2.5,0). With the local values kept, (5,0,0) is
// doubled to (10,0,0), turned to (0,10,0) and moved to (0,20,0).
TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    const std::vector<ReparentCase> cases = {
        {"world stays", true, {-5, -2.5f, 0}, {5, 0, 0}, {0.5f, 0.5f, 1}},
        {"local stays", false, {5, 0, 0}, {0, 20, 0}, {1, 1, 1}},
    };
    for (const ReparentCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        Place(parent->transform(), {{0, 10, 0}, 90, {2, 2, 1}});
        GameObject* object = GameObject::Create("object");
        object->transform()->SetLocalPosition({5, 0, 0});
        object->transform()->SetParent(parent->transform(), c.worldPositionStays);
        Transform* t = object->transform();
        EXPECT_EQ(t->parent(), parent->transform());
        EXPECT_TRUE(Near(t->localPosition(), c.localPositionAfter));
        EXPECT_TRUE(Near(t->position(), c.positionAfter));
        EXPECT_TRUE(Near(t->localScale(), c.localScaleAfter));
        if (c.worldPositionStays) {
            // The object was unrotated, so its local rotation has to cancel the parent's 90
            // degrees.
            EXPECT_TRUE(Near(t->rotation() * Vector3::right, Vector3::right));
        }
        // Back to the root keeping the world placement: local becomes world.
        const Vector3 world = t->position();
        // Without the second argument, SetParent keeps the world placement.
        t->SetParent(nullptr);
        EXPECT_TRUE(Near(t->localPosition(), world));
        Destroy(parent);
        // The object is a root again, so destroying the former parent does not cover it.
        Destroy(object);
        Frame();
    }
}

TEST_F(TransformTest, SiblingOrderFollowsCreationAndTheSiblingCalls) {
    Transform* parent = GameObject::Create("parent")->transform();
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, parent);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The order goes from a b c d to d a b c, then d b c a, then d c b a. SetSiblingIndex gives
    // the final position, counted with the moved child already taken out of its old place.
    parent->Find("d")->SetAsFirstSibling();
    parent->Find("a")->SetAsLastSibling();
    parent->Find("b")->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"d", "c", "b", "a"}));
    parent->Find("c")->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(parent->Find("a")->GetSiblingIndex(), 2);

    // Roots are ordered within their scene.
    GameObject* second = GameObject::Create("second");
    // "parent" was the first root created in the scene, so it holds index 0 until "second" is
    // moved ahead of it.
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene_->roots().front(), second);

    testsupport::LogCapture log({"GetChild(4) on 'parent' is out of range"});
    // Four children have indices 0 to 3, so 4 is the first invalid one. The call logs an error and
    // returns null.
    EXPECT_EQ(parent->GetChild(4), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "out of range"));
}

TEST_F(TransformTest, DestroyingManySiblingsKeepsTheOrderAndIndicesOfTheRest) {
    // A local journal is enough, because the probe that points to it is destroyed in the Frame
    // below, before the test ends.
    objecttest::Journal journal;
    GameObject* parentObject = GameObject::Create("parent");
    Transform* parent = parentObject->transform();
    std::vector<GameObject*> children, roots;
    // Children and roots are created in turn, so that removal is tried on both a parent's child
    // list and the scene's root list.
    for (int i = 0; i < 8; ++i) {
        children.push_back(GameObject::Create("c" + std::to_string(i), parent));
        roots.push_back(GameObject::Create("r" + std::to_string(i)));
    }
    for (int i = 0; i < 8; i += 2) {
        Destroy(children[static_cast<std::size_t>(i)]);
        Destroy(roots[static_cast<std::size_t>(i)]);
    }
    // A child's OnDestroy reads its parent's children between the removals of its siblings.
    std::vector<int> countsSeen;
    children[3]->AddComponent<objecttest::Probe>(&journal, "c3")->actions["OnDestroy"] = [&] {
        countsSeen.push_back(parent->childCount());
    };
    // Destroyed after the even-numbered ones, so its OnDestroy sees 8 - 4 = 4 children, itself
    // still among them.
    Destroy(children[3]);
    Frame();
    EXPECT_EQ(countsSeen, (std::vector<int>{4})) << "c1, c3 (going), c5, c7";
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c1", "c5", "c7"}));
    // The cached position of each survivor must match its place in the shortened list.
    for (int i = 0; i < parent->childCount(); ++i)
        EXPECT_EQ(parent->GetChild(i)->GetSiblingIndex(), i);
    // A move after the removals shows that the closed-up indices are good enough to reorder by.
    parent->Find("c7")->SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c7", "c1", "c5"}));

    std::vector<std::string> rootNames;
    for (GameObject* root : scene_->roots())
        rootNames.push_back(root->name());
    EXPECT_EQ(rootNames, (std::vector<std::string>{"parent", "r1", "r3", "r5", "r7"}));
    // "parent" is 0, r1 is 1 and r3 is 2, which leaves 3 for r5. The even entries of the vector
    // point to destroyed objects and must not be used here.
    EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 3);
}

TEST_F(TransformTest, FindFollowsNamePathsThroughInactiveChildren) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* panel = GameObject::Create("Panel", root)->transform();
    GameObject* button = GameObject::Create("Button", panel);
    GameObject::Create("Label", button->transform());
    // Deactivated before the lookups, so the panel and everything below it are found while
    // inactive.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Button"), button->transform());
    EXPECT_EQ(root->Find("Panel/Button/Label")->name(), "Label");
    // Each path segment must name a direct child of the one before: "Button" and "Panel/Label"
    // skip a level. A leading, trailing or doubled slash leaves an empty segment, which matches no
    // child.
    for (const char* missing : {"Button", "Panel/Label", "Panel/", "", "/Panel", "Panel//Button"})
        EXPECT_EQ(root->Find(missing), nullptr) << missing;
}

// Both the indirect cycle, through the child b, and the direct one, a under itself, are refused.
// Each logs one error and leaves the existing links as they were.
TEST_F(TransformTest, AParentCycleIsRefused) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    testsupport::LogCapture log({"SetParent of 'a' to 'a' refused", "SetParent of 'a' to 'b' refused"});
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
}

namespace {

// The extra field makes this a larger type than Transform, so it cannot simply reuse the existing
// component.
class WideTransform : public Transform {
  public:
    float width = 0;
};

}  // namespace

// An object has one transform, so adding a derived one takes over slot 0 and the count stays 1.
// Links must be redirected on both sides: the parent's child entry and the child's parent pointer.
// Transform pointers fetched before the replacement should not be kept, which is why the test asks
// the objects for them again.
TEST_F(TransformTest, ADerivedTransformReplacesTheTransformAndKeepsPlacementAndLinks) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", parent->transform());
    GameObject* child = GameObject::Create("child", object->transform());
    // Set before the replacement, so the last check shows that the value was carried over to the
    // new component.
    object->transform()->SetLocalPosition({3, 4, 0});
    WideTransform* wide = object->AddComponent<WideTransform>();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(object->transform(), wide);
    EXPECT_EQ(object->GetComponentAt(0), wide);
    EXPECT_EQ(object->componentCount(), 1);
    EXPECT_EQ(wide->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0), wide);
    EXPECT_EQ(child->transform()->parent(), wide);
    EXPECT_TRUE(Near(wide->localPosition(), {3, 4, 0}));
}
