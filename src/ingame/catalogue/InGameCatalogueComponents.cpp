/*
 * Tells the component registry under which name each component type of the catalogue is known and
 * which of its members templates can fill. Most members are bound by a Field entry that pairs a
 * text key with a member pointer, while animation curves take a Reader and a Copied entry instead.
 * The warning signs and collider builders are registered first through a helper, then the shadow,
 * the extra collider, the damage numbers and the coin and heal effects. The text keys are a
 * contract with the template data, so renaming a C++ member does not call for a new key, but
 * changing a key does call for changed data.
 */
#include "ingame/catalogue/InGameCatalogueComponents.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/catalogue/effects/EffectCoin.h"
#include "ingame/catalogue/effects/EffectHeal.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/catalogue/signs/SignLines.h"
#include "ingame/catalogue/signs/SignMeshes.h"

namespace {

// The warning signs, their meshes, outlines and collider builders.
void RegisterSigns(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // Shared by the two circle signs so that their five keys cannot drift apart. The field list
    // comes in by value and is moved through the chain, and the member pointers of
    // AttackingSignCircle serve both types.
    auto circle = [](auto fields) {
        return std::move(fields)
            .Field("baseFan", &AttackingSignCircle::baseFan)
            .Field("timelimitFan", &AttackingSignCircle::timelimitFan)
            .Field("outsideLine", &AttackingSignCircle::outsideLine)
            .Field("insideLine", &AttackingSignCircle::insideLine)
            .Field("colliderGenrator", &AttackingSignCircle::colliderGenrator);
    };
    registry.Register<AttackingSignCircle>("AttackingSignCircle",
                                           circle(ComponentFields<AttackingSignCircle>()));
    registry.Register<EnemyAttackAreaCircle>("EnemyAttackAreaCircle",
                                             circle(ComponentFields<EnemyAttackAreaCircle>()));
    // The key timeLimitRect has a capital L, unlike timelimitFan of the circles; the two spellings
    // are not interchangeable.
    registry.Register<AttackingSignRect>("AttackingSignRect",
                                         ComponentFields<AttackingSignRect>()
                                             .Field("baseRect", &AttackingSignRect::baseRect)
                                             .Field("timeLimitRect", &AttackingSignRect::timeLimitRect)
                                             .Field("lineRect", &AttackingSignRect::lineRect)
                                             .Field("boxCollider", &AttackingSignRect::boxCollider));
    // Of the two triangle signs just the renderer is bound, so other members get no value through
    // this registration.
    registry.Register<EnemyAttackTriangleFan>("EnemyAttackTriangleFan",
                                              ComponentFields<EnemyAttackTriangleFan>().Field(
                                                  "meshRenderer", &EnemyAttackTriangleFan::meshRenderer));
    registry.Register<EnemyAttackTriangleRect>("EnemyAttackTriangleRect",
                                               ComponentFields<EnemyAttackTriangleRect>().Field(
                                                   "meshRenderer", &EnemyAttackTriangleRect::meshRenderer));
    registry.Register<EnemyAttackLineCircle>(
        "EnemyAttackLineCircle",
        ComponentFields<EnemyAttackLineCircle>().Field("lineRenderer", &EnemyAttackLineCircle::lineRenderer));
    // The renderer key is myRenderer here but lineRenderer in the two circle outlines, so template
    // data cannot be carried over between them unchanged.
    registry.Register<LineRectObject>(
        "LineRectObject", ComponentFields<LineRectObject>().Field("myRenderer", &LineRectObject::myRenderer));
    registry.Register<LineCircleObject>(
        "LineCircleObject",
        ComponentFields<LineCircleObject>().Field("lineRenderer", &LineCircleObject::lineRenderer));
    // The spelling Genrator belongs to the registered name. Correcting it here alone would cut off
    // templates that use it.
    registry.Register<FanShapeColliderGenrator>(
        "FanShapeColliderGenrator",
        ComponentFields<FanShapeColliderGenrator>()
            .Field("angle", &FanShapeColliderGenrator::angle)
            .Field("polygonCollider", &FanShapeColliderGenrator::polygonCollider));
    // Two separate radii let a template stretch the shape along one axis; equal values give a
    // circle.
    registry.Register<EllipseShapeColliderGenerator>(
        "EllipseShapeColliderGenerator",
        ComponentFields<EllipseShapeColliderGenerator>()
            .Field("radiusX", &EllipseShapeColliderGenerator::radiusX)
            .Field("radiusY", &EllipseShapeColliderGenerator::radiusY)
            .Field("polygonCollider", &EllipseShapeColliderGenerator::polygonCollider));
    // Besides the two radii, the number of vertices is template data too, so how finely the ring
    // is cut can be set without a code change.
    registry.Register<RingPolygonColliderGenrator>(
        "RingPolygonColliderGenrator",
        ComponentFields<RingPolygonColliderGenrator>()
            .Field("outerRadius", &RingPolygonColliderGenrator::outerRadius)
            .Field("innerRadius", &RingPolygonColliderGenrator::innerRadius)
            .Field("vertexNum", &RingPolygonColliderGenrator::vertexNum)
            .Field("polygonCollider", &RingPolygonColliderGenrator::polygonCollider));
}

}  // namespace

void RegisterInGameCatalogueComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    RegisterSigns(registry);
    registry.Register<CharacterShadow>("CharacterShadow",
                                       ComponentFields<CharacterShadow>()
                                           .Field("spriteRenderer", &CharacterShadow::spriteRenderer)
                                           .Field("baseShadowOffset", &CharacterShadow::baseShadowOffset)
                                           .Field("shadowJumpOffset", &CharacterShadow::shadowJumpOffset));
    registry.Register<CommonAdditionalCollider>("CommonAdditionalCollider",
                                                ComponentFields<CommonAdditionalCollider>().Field(
                                                    "collider2d", &CommonAdditionalCollider::collider2d));
    // Only the tuning values are bound: the pulse speed and the curve. The amount, position and
    // flags come from Setup, and the sprites, digit count and base scale from Start, so they have
    // no entry here.
    registry.Register<DamageNumbers>(
        "DamageNumbers",
        ComponentFields<DamageNumbers>()
            .Field("scaleSpeed", &DamageNumbers::scaleSpeed)
            .Reader([](DamageNumbers& c, const engine::FieldReader& f) {
                // The component's present curve is passed in along with the key, and the result
                // then replaces it.
                c.curve = engine::ReadAnimationCurve(f, "curve", c.curve);
            })
            .Copied(&DamageNumbers::curve,
                    [](DamageNumbers& c, engine::AnimationCurve curve) { c.curve = std::move(curve); }));
    // The curve is the sole member bound here, so the chain has no Field entry. It needs both
    // halves: Reader for a curve that comes from template data, Copied for one taken over from
    // another component.
    registry.Register<EffectCoin>(
        "EffectCoin", ComponentFields<EffectCoin>()
                          .Reader([](EffectCoin& c, const engine::FieldReader& f) {
                              c.jumpCurve = engine::ReadAnimationCurve(f, "jumpCurve", c.jumpCurve);
                          })
                          .Copied(&EffectCoin::jumpCurve, [](EffectCoin& c, engine::AnimationCurve curve) {
                              // The curve arrives by value, so moving it empties just the setter's
                              // own parameter.
                              c.jumpCurve = std::move(curve);
                          }));
    // Both members are bound by plain Field entries, with no Reader or Copied step as the curves
    // need.
    registry.Register<EffectHeal>("EffectHeal", ComponentFields<EffectHeal>()
                                                    .Field("playerId", &EffectHeal::playerId)
                                                    .Field("healHp", &EffectHeal::healHp));
}
