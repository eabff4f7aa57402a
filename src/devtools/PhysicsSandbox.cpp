/*
 * Assembles a 2D physics scene in code: a camera, four walls, a trigger zone with a text label,
 * and balls with random starts. The build function only creates objects; after that the engine
 * drives two behaviours. The one on each ball launches it in Start and holds its speed in every
 * fixed step, while the one on the zone tallies trigger callbacks and shows the tallies in Update.
 * They share no state and meet only through physics.
 */
#include "devtools/PhysicsSandbox.h"

#include "engine/render/ShapeSprites.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/map/VelocityKeeper.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

using namespace engine;

namespace {

constexpr int kBallCount = 12;
// Three things have to agree on this: the inset of the random start positions, the scale that
// sizes the disc and its collider, and the size handed to VelocityKeeper.
constexpr float kBallRadius = 0.25f;
constexpr float kBallSpeed = 3.0f;
// Inside of the walls, in world units around the origin.
constexpr float kHalfWidth = 2.4f;
constexpr float kHalfHeight = 4.4f;
constexpr float kWallThickness = 0.3f;
// Centred on the origin, it leaves 1.2 units free at each side and 3.4 above and below, so balls
// can leave it and come back.
constexpr Vector2 kZoneSize{2.4f, 2.0f};
constexpr std::uint32_t kSeed = 20240611u;
// Balls pass through each other (the layer ignores itself), so only the walls turn them.
constexpr int kBallLayer = 8;

// Sets its body off along a heading and holds it at one speed: bounces change only the direction.
class ConstantSpeed final : public Behaviour {
  public:
    ConstantSpeed(float degree, float speed) : degree_(degree), speed_(speed) {}

  protected:
    // The body is looked up here and not in the constructor, so the ball needs its Rigidbody2D
    // before Start runs. Until then keeper_ is empty, which FixedUpdate checks for.
    void Start() override {
        keeper_.emplace(*GetComponent<Rigidbody2D>(), 2 * kBallRadius, false, std::function<void()>{});
        keeper_->ApplyVelocity(degree_, speed_);
    }
    // One fixed step is one frame unit: the scene has no battle clock to pause it.
    void FixedUpdate() override {
        if (keeper_) keeper_->KeepVelocity(1.0f);
    }

  private:
    float degree_;
    float speed_;
    std::optional<VelocityKeeper> keeper_;
};

// The trigger zone: counts the stays of the balls in it and lights up while one is inside.
class StayCounter final : public Behaviour,
                          public ITriggerEnter2DHandler,
                          public ITriggerStay2DHandler,
                          public ITriggerExit2DHandler {
  public:
    StayCounter(SpriteRenderer* look, Text* label) : look_(look), label_(label) {}

    // A count and not a flag, because balls can overlap the zone together: with two inside, one
    // leaving takes inside_ from 2 to 1 and the zone stays lit.
    void OnTriggerEnter2D(Collider2D&) override { ++inside_; }
    // Adds up over balls as well as steps: three balls inside for ten steps make 30.
    void OnTriggerStay2D(Collider2D&) override { ++stays_; }
    void OnTriggerExit2D(Collider2D&) override { --inside_; }

  protected:
    void Update() override {
        if (SpriteRenderer* look = look_.Get()) look->SetColor(inside_ > 0 ? kLit : kDim);
        if (Text* label = label_.Get())
            label->SetText(GameTextStringExtensions::GetInGameLocalizedString(
                "KEY_DEV_PHYSICS_TRIGGER_STAYS", {static_cast<std::int64_t>(stays_)}));
    }

  private:
    static constexpr Color kDim{0.2f, 0.8f, 0.4f, 0.25f};
    static constexpr Color kLit{0.3f, 1.0f, 0.5f, 0.6f};
    ObjectRef<SpriteRenderer> look_;
    ObjectRef<Text> label_;
    long stays_ = 0;
    int inside_ = 0;
};

GameObject* Block(const char* name, Vector2 center, Vector2 size, const std::shared_ptr<const Sprite>& square,
                  Color color) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(Vector3(center));
    // The unit box and the unit sprite both take their size from the scale.
    object->transform()->SetLocalScale(Vector3(size.x, size.y, 1.0f));
    object->AddComponent<BoxCollider2D>();
    auto* look = object->AddComponent<SpriteRenderer>();
    look->SetSprite(square);
    look->SetColor(color);
    return object;
}

// The anchors stretch the label across the top edge of the canvas. With the pivot at its own top
// it hangs down from there, 90 units high.
Text* MakeLabel() {
    GameObject* canvas = GameObject::Create("Hud");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* labelObject = GameObject::Create("TriggerStays", canvas->transform());
    auto* rect = labelObject->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 90.0f});
    auto* label = labelObject->AddComponent<Text>();
    label->SetFontSize(36);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white);
    return label;
}

}  // namespace

void BuildPhysicsSandbox(Scene&) {
    Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5.5f);
    camera->SetBackgroundColor(Color(0.08f, 0.09f, 0.14f, 1.0f));

    const std::shared_ptr<const Sprite> square = engine::MakeShapeSprite(engine::SpriteShape::Square);
    const std::shared_ptr<const Sprite> disc = engine::MakeShapeSprite(engine::SpriteShape::Disc);
    const Color wallColor(0.55f, 0.58f, 0.66f, 1.0f);
    const float t = kWallThickness;
    // Each wall sits half its thickness outside the bound, so its inner face lies on it: the left
    // one is centred at -2.55 and spans -2.7 to -2.4. The side walls are 9.4 high, 0.3 more at
    // each end than the inside, which closes the corners.
    Block("WallLeft", {-kHalfWidth - t / 2, 0.0f}, {t, 2 * kHalfHeight + 2 * t}, square, wallColor);
    Block("WallRight", {kHalfWidth + t / 2, 0.0f}, {t, 2 * kHalfHeight + 2 * t}, square, wallColor);
    Block("WallTop", {0.0f, kHalfHeight + t / 2}, {2 * kHalfWidth, t}, square, wallColor);
    Block("WallBottom", {0.0f, -kHalfHeight - t / 2}, {2 * kHalfWidth, t}, square, wallColor);

    GameObject* zone = Block("TriggerZone", Vector2::zero, kZoneSize, square, Color::white);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<StayCounter>(zone->GetComponent<SpriteRenderer>(), MakeLabel());

    // The fixed seed repeats the same draws on each run of a build. All four distributions share
    // this generator, so adding a draw to the loop changes the balls that follow.
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> across(-kHalfWidth + kBallRadius, kHalfWidth - kBallRadius);
    std::uniform_real_distribution<float> along(-kHalfHeight + kBallRadius, kHalfHeight - kBallRadius);
    // Headings at least 25 degrees off the walls: a shallower hit meets a wall slower than 1 unit/s
    // across it and would slide along it instead of bouncing.
    std::uniform_real_distribution<float> heading(25.0f, 65.0f);
    // Turns the heading by a multiple of 90 degrees: 40 with quadrant 2 gives 220. Both velocity
    // components stay at or above 3 * sin(25°), about 1.27 units/s, whichever wall is hit.
    std::uniform_int_distribution<int> quadrant(0, 3);
    const PhysicsMaterial2D elastic{0.0f, 1.0f};
    for (int i = 0; i < kBallCount; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(kBallLayer);
        ball->transform()->SetPosition(Vector3(across(random), along(random), 0.0f));
        ball->transform()->SetLocalScale(Vector3(2 * kBallRadius, 2 * kBallRadius, 1.0f));
        auto* body = ball->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        body->SetSharedMaterial(elastic);
        const float degree = heading(random) + 90.0f * quadrant(random);
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // scaled to kBallRadius
        ball->AddComponent<ConstantSpeed>(degree, kBallSpeed);
        auto* look = ball->AddComponent<SpriteRenderer>();
        look->SetSprite(disc);
        look->SetColor(Color::HSVToRGB(static_cast<float>(i) / kBallCount, 0.65f, 1.0f));
        look->SetSortingOrder(1);
    }
}
