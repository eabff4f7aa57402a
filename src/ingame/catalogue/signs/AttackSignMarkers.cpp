/*
 * Drives the warning signs from set-up to full fill. Setup stores the target size, colours and
 * time limit, gives the pieces zero size, restarts both timers and switches the collider off. Each
 * Update then passes the action step to Advance, which scales the pieces by the pop-up curve,
 * switches the collider on when the pop-up is over and grows the time-limit piece. Pieces and
 * colliders may be null and are then skipped, while clock, pause state and pop-up curve come
 * through the manager holder made in Awake.
 */
#include "ingame/catalogue/signs/AttackSignMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/catalogue/signs/SignLines.h"
#include "ingame/catalogue/signs/SignMeshes.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IEnemyAttackAreaClock.h"
#include "ingame/core/InGameColors.h"

namespace {

const engine::Vector3 kOrigin{};

// A given colour wins, then the palette's field, then white when there is no battle palette. The
// member pointer lets one helper serve all three colours.
engine::Color ColorOr(const std::optional<engine::Color>& given, const InGameColors* palette,
                      engine::Color InGameColors::*field) {
    if (given) return *given;
    return palette ? palette->*field : engine::Color::white;
}

const IEnemyAttackAreaClock* ClockOf(const ManagerHolder* holder) {
    return holder ? holder->GetAs<IEnemyAttackAreaClock>(ManagerId::EnemyManager) : nullptr;
}

}  // namespace

void AttackSignBase::Awake() {
    // Until this has run there is no holder, so the step is 0 and the sign doesn't count as
    // paused.
    managerHolder_.emplace();
}

float AttackSignBase::GetActionDT() {
    const GameManager* game = managerHolder_ ? managerHolder_->GameManager() : nullptr;
    return game ? game->actionFixedDT : 0.0f;
}

bool AttackSignBase::IsPause() const {
    const GameManager* game = managerHolder_ ? managerHolder_->GameManager() : nullptr;
    return game && game->IsActionPause();
}

float AttackSignBase::AttackAngle() const {
    const float z = transform()->localEulerAngles().z;
    // Rounding down also wraps negative angles: -30 gives -30 + 360 = 330, and 725 gives 725 - 720
    // = 5.
    return z - std::floor(z / 360.0f) * 360.0f;
}

engine::Vector3 AttackSignBase::GetCenterPosition() const {
    return transform()->position();
}

float AttackSignBase::PopupScale(float t) const {
    const IEnemyAttackAreaClock* clock = ClockOf(GetManagerHolder());
    return clock ? clock->GetEnemyAttackAreaPopupScaleCurve(t) : t;
}

const InGameColors* AttackSignBase::Palette() {
    const IngameManagerBase* manager = IngameManagerBase::Instance();
    return manager ? manager->inGameColros().get() : nullptr;
}

// --- Circle.

void AttackingSignCircle::Setup(float outer, float inner, float fanRange, float limit, OptionalColor base,
                                OptionalColor fill, OptionalColor line) {
    Setup(outer, inner, inner > 0.0f, fanRange, limit, base, fill, line);
}

void AttackingSignCircle::Setup(float outer, float inner, bool insideLineOn, float fanRange, float limit,
                                OptionalColor base, OptionalColor fill, OptionalColor line) {
    maxRadius = outer;
    minRadius = inner;
    enableInsideLine = insideLineOn;
    timeLimit = limit;
    // Only the upper end is capped: 400 becomes 360.
    range = std::min(fanRange, 360.0f);
    const InGameColors* palette = Palette();
    baseColor = ColorOr(base, palette, &InGameColors::EnemyAttackGuideBase);
    timeLimitColor = ColorOr(fill, palette, &InGameColors::EnemyAttackGuideTimeLimit);
    lineColor = ColorOr(line, palette, &InGameColors::EnemyAttackGuideLine);
    // The radii start at 0 because Advance sets the real ones; only angle, colour and order are
    // fixed here.
    if (baseFan) baseFan->Setup(kOrigin, 0.0f, 0.0f, range, baseColor, -3);
    if (timelimitFan) {
        // Without a time limit the piece is hidden, and Advance skips the fill, which would
        // otherwise divide by 0.
        timelimitFan->gameObject()->SetActive(timeLimit > 0.0f);
        if (timeLimit > 0.0f) timelimitFan->Setup(kOrigin, 0.0f, 0.0f, range, timeLimitColor, -2);
    }
    if (outsideLine) outsideLine->SetupArcWithCenterLine(kOrigin, 0.0f, 0.0f, range, lineColor);
    if (insideLine) {
        insideLine->gameObject()->SetActive(enableInsideLine);
        if (enableInsideLine) insideLine->SetupArc(kOrigin, 0.0f, range, lineColor);
    }
    // Both timers restart, so a reused sign pops up and fills from the beginning.
    scaleTimer = 0.0f;
    timer = 0.0f;
    isStable = true;
    if (colliderGenrator) {
        colliderGenrator->GenerateFanShapeCollider(range);
        // The generated fan has radius 1, so the parent's scale supplies the real radius: 3 for a
        // maxRadius of 3. It is at full size from the start and doesn't follow the pop-up.
        if (engine::Transform* parent = colliderGenrator->transform()->parent())
            parent->SetLocalScale(engine::Vector3(maxRadius, maxRadius, maxRadius));
        // Stays off until Advance finds the pop-up over, so a growing sign has no active collider.
        colliderGenrator->EnableCollider(false);
    }
}

void AttackingSignCircle::SetMeshColor(engine::Color col) {
    if (isStable) baseColor = col;
}

void AttackingSignCircle::SetLineColor(engine::Color col) {
    if (isStable) lineColor = col;
}

void AttackingSignCircle::Update() {
    if (!isStable || IsPause()) return;
    Advance(GetActionDT());
}

// Moves pop-up and fill together: the time limit counts from the first step, not from the end of
// the pop-up. The collider can come on early if the curve reaches 1 before the timer does.
void AttackingSignCircle::Advance(float dt) {
    scaleTimer = std::min(scaleTimer + PopupStep * dt, 1.0f);
    const float s = PopupScale(scaleTimer);
    // Also when a template's curve ends below 1: the pop-up is over.
    if ((s >= 1.0f || scaleTimer >= 1.0f) && colliderGenrator) colliderGenrator->EnableCollider(true);
    // Both radii take the same factor, so a ring keeps its proportions while it grows.
    const float R = s * maxRadius;
    const float r = s * minRadius;
    if (baseFan) baseFan->SetSize(R, r);
    if (outsideLine) outsideLine->SetSize(R, r);
    if (enableInsideLine && insideLine) insideLine->SetSize(r, 0.0f);
    if (timeLimit > 0.0f) {
        timer = std::min(timer + dt, timeLimit);
        // The fill runs from the inner radius outwards: with R = 4, r = 2 and half the time gone
        // it reaches 2 + 2 * 0.5 = 3.
        if (timelimitFan) timelimitFan->SetSize(r + (R - r) * timer / timeLimit, r);
    }
}

// Update calls this override, so the enemies' factor slows both the pop-up and the fill; a factor
// of 0 halts them.
float EnemyAttackAreaCircle::GetActionDT() {
    const IEnemyAttackAreaClock* clock = ClockOf(GetManagerHolder());
    return AttackSignBase::GetActionDT() * (clock ? clock->EnemyActionDT() : 0.0f);
}

// --- Rectangle.

void AttackingSignRect::Setup(float w, float h, float limit, OptionalColor base, OptionalColor fill,
                              OptionalColor line, bool edgePivot, GaugeType gauge) {
    targetScale = engine::Vector2(w, h);
    scaleTimer = 0.0f;
    timeLimit = limit;
    const InGameColors* palette = Palette();
    baseColor = ColorOr(base, palette, &InGameColors::EnemyAttackGuideBase);
    timeLimitColor = ColorOr(fill, palette, &InGameColors::EnemyAttackGuideTimeLimit);
    lineColor = ColorOr(line, palette, &InGameColors::EnemyAttackGuideLine);
    gaugeType = gauge;
    useEdgePivot = edgePivot;
    if (baseRect) baseRect->Setup(kOrigin, 0.0f, 0.0f, baseColor, -3);
    if (lineRect) lineRect->Setup(kOrigin, 0.0f, 0.0f, lineColor);
    if (timeLimitRect) {
        timeLimitRect->gameObject()->SetActive(timeLimit > 0.0f);
        if (timeLimit > 0.0f) timeLimitRect->Setup(kOrigin, 0.0f, 0.0f, timeLimitColor, -2);
    }
    timer = 0.0f;
    if (boxCollider) {
        // The box gets its full size at once; only the drawn pieces grow with the pop-up.
        boxCollider->SetSize(engine::Vector2(w, h));
        boxCollider->SetEnabled(false);
        boxCollider->SetOffset(!useEdgePivot ? engine::Vector2()
                               : w > h       ? engine::Vector2(w / 2, 0.0f)
                                             : engine::Vector2(0.0f, h / 2));
    }
    PlacePieces();
}

// Only the target and the piece positions change here. The drawn sizes follow at the next Advance,
// and the running timers are kept.
void AttackingSignRect::UpdateScale(engine::Vector2 scale) {
    targetScale = scale;
    PlacePieces();
}

void AttackingSignRect::PlacePieces() {
    // With the edge pivot the pieces move by half the full width: a width of 6 puts them at x = 3,
    // so a centred rectangle starts at the sign's own origin.
    const engine::Vector3 at = useEdgePivot ? engine::Vector3(targetScale.x / 2, 0.0f, 0.0f) : kOrigin;
    // The casts give three different pointer types one common type, which the list in the loop
    // needs.
    for (engine::Behaviour* piece :
         {static_cast<engine::Behaviour*>(baseRect), static_cast<engine::Behaviour*>(timeLimitRect),
          static_cast<engine::Behaviour*>(lineRect)})
        if (piece) piece->transform()->SetLocalPosition(at);
}

std::pair<engine::Vector3, engine::Vector2> AttackingSignRect::GaugeOf(GaugeType type, float W, float H,
                                                                       float t) {
    switch (type) {
        case GaugeType::ProgressBar:
            // The centre shifts so that the left edge stays put: W = 8 at t = 0.25 gives width 2
            // and centre -3, covering -4 to -2 of a rectangle from -4 to 4.
            return {engine::Vector3((W * t - W) / 2, 0.0f, 0.0f), engine::Vector2(W * t, H)};
        case GaugeType::PointToRect:
            return {kOrigin, engine::Vector2(W * t, H * t)};
        case GaugeType::HorizontalLineToRect:
            return {kOrigin, engine::Vector2(W * t, H)};
        case GaugeType::VerticalLineToRect:
            return {kOrigin, engine::Vector2(W, H * t)};
    }
    // Reached only by a value outside the enum, which shows the full rectangle.
    return {kOrigin, engine::Vector2(W, H)};
}

void AttackingSignRect::Update() {
    Advance(GetActionDT());
}

void AttackingSignRect::Advance(float dt) {
    scaleTimer = std::min(scaleTimer + PopupStep * dt, 1.0f);
    const float s = PopupScale(scaleTimer);
    // Here the timer alone decides, whatever the curve returns, unlike the circle. With a step of
    // 1 this takes about 20 updates.
    if (scaleTimer >= 1.0f && boxCollider && !boxCollider->enabled()) boxCollider->SetEnabled(true);
    const float W = targetScale.x * s;
    const float H = targetScale.y * s;
    if (baseRect) baseRect->SetSize(W, H);
    if (lineRect) lineRect->SetSize(W, H);
    if (timeLimit > 0.0f) {
        timer = std::min(timer + dt, timeLimit);
        // W and H already carry the pop-up factor, so the fill stays within the base piece while
        // both grow. The fraction runs from 0 to 1, as timer is capped at timeLimit.
        const auto [centre, size] = GaugeOf(gaugeType, W, H, timer / timeLimit);
        if (timeLimitRect) timeLimitRect->SetSizeAndCenter(centre, size.x, size.y);
    }
}
