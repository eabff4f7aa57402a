// The character shadow, the extra collider and the coin hop.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/catalogue/effects/EffectCoin.h"
#include "ingame/core/InGameFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace ingametest {
namespace {

class FieldEffectsTest : public InGameTest {};

// Allows for rounding in the transform maths. Rotations are compared exactly instead, since the
// shadow is expected to have the identity itself and not a product close to it.
void ExpectNear(Vector3 got, Vector3 expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-5f);
    EXPECT_NEAR(got.y, expected.y, 1e-5f);
    EXPECT_NEAR(got.z, expected.z, 1e-5f);
}

TEST_F(FieldEffectsTest, AShadowKeepsTheIdentityRotationAndStandsUnderItsLiftedCharacter) {
    GameObject* character = GameObject::Create("Character");
    character->transform()->SetPosition(Vector3(1, 2, 0));
    // The quarter turn makes a mistake in the offset visible. The offset is in the character's
    // space: (0.25, -0.1) turns into (0.1, 0.25), so the shadow stands at (1.1, 2.25).
    character->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    GameObject* shadowObject = GameObject::Create("characterShadow");
    shadowObject->transform()->SetParent(character->transform(), false);
    shadowObject->AddComponent<SpriteRenderer>()->SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
    CharacterShadow* shadow = shadowObject->AddComponent<CharacterShadow>();
    const Vector3 offset(0.25f, -0.1f, 0);
    shadow->Setup(offset);
    Step();
    EXPECT_EQ(shadow->GetShadowTransform()->rotation(), Quaternion::identity);
    ExpectNear(shadowObject->transform()->position(), character->transform()->TransformPoint(offset));

    shadow->SetShadowJumpOffset(0.5f);
    // Applies the new offset at once, without waiting for the next frame.
    shadow->SyncShadowPosition();
    // The drop is made in world space and the offset added in the character's space. (1, 1.5) is
    // (-0.5, 0) locally, the offset makes it (-0.25, -0.1), and back in the world that is (1.1,
    // 1.75): exactly 0.5 straight below the earlier place, however the character is turned.
    const Vector3 lowered = character->transform()->position() - Vector3(0, 0.5f, 0);
    const Vector3 expected = character->transform()->TransformPoint(
        character->transform()->InverseTransformPoint(lowered) + offset);
    ExpectNear(shadowObject->transform()->position(), expected);

    // Turning the character also turns its child, so the shadow has to restore its rotation each
    // frame and not just once at Setup.
    character->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    Step();
    EXPECT_EQ(shadowObject->transform()->rotation(), Quaternion::identity);
}

TEST_F(FieldEffectsTest, AShadowFadesScalesAndHidesOnRequest) {
    GameObject* character = GameObject::Create("Character");
    GameObject* shadowObject = GameObject::Create("characterShadow");
    shadowObject->transform()->SetParent(character->transform(), false);
    SpriteRenderer* renderer = shadowObject->AddComponent<SpriteRenderer>();
    renderer->SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
    CharacterShadow* shadow = shadowObject->AddComponent<CharacterShadow>();
    Step();
    shadow->SetShadowAlpha(0.25f);
    // Only alpha changes; the red, green and blue set before must survive.
    EXPECT_EQ(renderer->color(), Color(0.2f, 0.3f, 0.4f, 0.25f));
    shadow->SetShadowScale(Vector3(2, 1, 1));
    EXPECT_EQ(shadowObject->transform()->localScale(), Vector3(2, 1, 1));
    shadow->VisibleShadow(false);
    EXPECT_FALSE(shadow->IsVisibleShadow());
    shadow->VisibleShadow(true);
    EXPECT_TRUE(shadow->IsVisibleShadow());
}

// Records its object's position late in every frame, and the coin's timer and position when
// the object is destroyed (after the coin's last move).
class CoinRecorder : public Behaviour {
  public:
    // The results go through pointers to the test's own variables because the recorder is
    // destroyed together with the coin, before the test reads them.
    const EffectCoin* coin = nullptr;
    std::vector<Vector3>* positions = nullptr;
    float* lastTimer = nullptr;
    Vector3* lastPosition = nullptr;

  protected:
    void LateUpdate() override { positions->push_back(transform()->position()); }
    void OnDestroy() override {
        *lastTimer = coin->timer;
        *lastPosition = transform()->position();
    }
};

TEST_F(FieldEffectsTest, TheCoinHopsAlongItsCurveAndIsGoneAfterFortyFiveFrameUnitsAtTheClampedValue) {
    GameObject* coinObject = GameObject::Create("Coin");
    coinObject->transform()->SetPosition(Vector3(1, 2, 3));
    EffectCoin* coin = coinObject->AddComponent<EffectCoin>();
    // The curve ends at 0.25 rather than 0, so holding the last value can be told apart from
    // dropping back to the start height.
    coin->jumpCurve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.25f}});
    const AnimationCurve curve = coin->jumpCurve;
    std::vector<Vector3> positions;
    float lastTimer = 0.0f;
    Vector3 lastPosition;
    CoinRecorder* recorder = coinObject->AddComponent<CoinRecorder>();
    recorder->coin = coin;
    recorder->positions = &positions;
    recorder->lastTimer = &lastTimer;
    recorder->lastPosition = &lastPosition;
    ObjectRef<GameObject> ref = coinObject;
    // After 44 frames the timer is still below 45, so the coin must exist.
    for (int frame = 0; frame < 44; ++frame)
        Step();
    ASSERT_TRUE(ref);
    // Index 21 is the 22nd frame, at 22/45 or about 0.49 of the curve and so close to its peak of
    // 1. The curve value is added to the starting height of 2.
    EXPECT_NEAR(positions[21].y, 2.0f + curve.Evaluate(22.0f / 45.0f), 1e-4f);
    // The coin goes once its timer has passed 45, which takes a second step here. The bounds below
    // allow for frame units that are not exactly 1.
    Step();
    Step();
    EXPECT_FALSE(ref);
    EXPECT_GT(lastTimer, 45.0f);
    EXPECT_LT(lastTimer, 46.5f);
    // The last move is at a curve time slightly above 1, where the value stays 0.25: 2 + 0.25 =
    // 2.25.
    EXPECT_NEAR(lastPosition.y, 2.25f, 1e-6f);  // above 1 the curve holds its last value
    EXPECT_FLOAT_EQ(lastPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(lastPosition.z, 3.0f);
}

TEST_F(FieldEffectsTest, AnExtraColliderForwardsEnterStayAndExitAndSwitchesItsCollider) {
    GameObject* hitArea = GameObject::Create("HitArea");
    Rigidbody2D* body = hitArea->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    // Without gravity the dynamic body stays at the origin, so contact depends only on where the
    // target is put.
    body->SetGravityScale(0.0f);
    CircleCollider2D* circle = hitArea->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    CommonAdditionalCollider* extra = hitArea->AddComponent<CommonAdditionalCollider>();
    // The child shows that the root is sought upwards: an object without a parent is its own root,
    // whatever hangs below it.
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(hitArea->transform());
    GameObject* target = GameObject::Create("Target");
    // Both radii are 0.5, so the circles touch when their centres are less than 1 apart. At x = 5
    // they are clear of each other, at 0.2 they overlap.
    target->transform()->SetPosition(Vector3(5, 0, 0));
    target->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    target->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    std::vector<std::string> events;
    // Builds one callback per kind of event. The callbacks hold a reference to events, which
    // therefore has to outlive the steps below.
    const auto record = [&](const char* what) {
        return [&events, what](Collider2D& other) {
            events.push_back(std::string(what) + " " + other.gameObject()->name());
        };
    };
    extra->Setup(record("enter"), record("stay"), record("exit"));
    EXPECT_EQ(extra->RootTransform(), hitArea->transform());
    EXPECT_TRUE(extra->IsEnableCollider());
    Step();
    target->transform()->SetPosition(Vector3(0.2f, 0, 0));
    Step();
    Step();
    Step();
    target->transform()->SetPosition(Vector3(5, 0, 0));
    Step();
    Step();
    // Three steps in contact give one enter and two stays, so the step that reports the enter does
    // not report a stay as well. Two steps apart give a single exit.
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter Target", "stay Target", "stay Target", "exit Target"}));

    // Switching goes through to the collider component itself, which is why both are checked.
    extra->EnableCollider(false);
    EXPECT_FALSE(circle->enabled());
    EXPECT_FALSE(extra->IsEnableCollider());
}

TEST_F(FieldEffectsTest, AnExtraColliderWithoutAColliderWarnsOnceNamingItsObjectAndStaysInert) {
    testsupport::LogCapture log;
    GameObject* parent = GameObject::Create("Bullet");
    GameObject* object = GameObject::Create("ExtraHit");
    object->transform()->SetParent(parent->transform());
    CommonAdditionalCollider* extra = object->AddComponent<CommonAdditionalCollider>();
    int calls = 0;
    // Stay and exit are left as empty callbacks, and Setup has to accept them.
    extra->Setup([&](Collider2D&) { ++calls; }, {}, {});
    // There is nothing to switch on, so the state must still read as disabled afterwards.
    extra->EnableCollider(true);
    Step();
    Step();
    EXPECT_FALSE(extra->IsEnableCollider());
    // Here the object has a parent, and the root is that parent. It is found even without a
    // collider.
    EXPECT_EQ(extra->RootTransform(), parent->transform());
    const auto warnings = log.OfType(LogType::Warning);
    // Setup, the enable request and two frames have all run by now, yet they may leave just one
    // warning between them. The fatal check also guards the index below.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("\"ExtraHit\" has no 2D collider"), std::string::npos);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace ingametest
