/*
 * Places a player's HP gauge over its head and colours it by the share of HP left. Each LateUpdate
 * projects the player's position to a canvas point, then goes through ApplyHpGauge of the base
 * class to the static rate, colour and fill functions here. Those functions and WorldToCanvasPoint
 * keep no state, so the direction arrow uses them as well.
 */
#include "ingame/player/hud/PlayerHPGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/InGameColors.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/hud/PlayerNameUI.h"

namespace {

// Stays just below 2 because the fill is the fractional part: a rate of exactly 2 would show an
// empty second lap, while 250 HP of 100 is held here and shows an almost full one.
constexpr float kMaxDisplayHpRate = 1.9999999f;

}  // namespace

void PlayerHPGauge::Setup(Player& target) {
    Follow(target, CanvasManagerDefs::Kind::MapObjectUI);
    if (engine::Text* text = hpText.Get()) text->gameObject()->SetActive(false);
}

void PlayerHPGauge::Start() {
    PlayerNameUI* names = playerNameUI.Get();
    const Player* target = GetPlayer();
    if (names && target) names->Setup(*target);
    // Read after names->Setup, which comes first so that the label's visibility is settled for
    // this player; with no label the base is hidden.
    if (engine::GameObject* base = playerNameBase.Get()) base->SetActive(names && names->IsVisible());
}

float PlayerHPGauge::CalcDisplayHpRate(const Player& target) {
    const InGameBuffProcesser* inGame = target.GetInGameBuffProcesser();
    const bool overwritten = inGame && inGame->GetCalcParams().IsOverwritedHP();
    const int startingHp = overwritten ? inGame->GetCalcParams().OverwriteHP : target.StartingHp;
    // Guards the division: a starting HP of zero or less shows as an empty gauge.
    if (startingHp <= 0) return 0.0f;
    const float rate = static_cast<float>(target.GetStatuses().CurrentHp()) / static_cast<float>(startingHp);
    return std::clamp(rate, 0.0f, kMaxDisplayHpRate);
}

PlayerHPGauge::GaugeColors PlayerHPGauge::GetGaugeColors(float hpRate, const InGameColors& colors) {
    if (hpRate < 0.3f) return {colors.PlayerHpGaugeLess30Percent, colors.PlayerHpGaugeBaseColor};
    if (hpRate < 0.5f) return {colors.PlayerHpGaugeLess50Percent, colors.PlayerHpGaugeBaseColor};
    if (hpRate < 1.0f) return {colors.PlayerHpGaugeNormal, colors.PlayerHpGaugeBaseColor};
    // From 1 up, the bar behind takes the normal fill colour and stands for the finished first
    // lap. At exactly 1 the fill is 0 and this bar alone shows full HP; at 1.25 a quarter in the
    // over-limit colour lies on top.
    return {colors.PlayerHpGaugeLimitOver, colors.PlayerHpGaugeNormal};
}

float PlayerHPGauge::GaugeFillAmount(float hpRate) {
    return std::clamp(hpRate - std::floor(hpRate), 0.0f, 1.0f);
}

void PlayerHPGauge::ApplyGauge(engine::Image* gauge, engine::Image* gaugeBase, float hpRate,
                               const InGameColors& colors) {
    const GaugeColors colours = GetGaugeColors(hpRate, colors);
    if (gauge) {
        gauge->SetFillAmount(GaugeFillAmount(hpRate));
        gauge->SetColor(colours.fill);
    }
    if (gaugeBase) gaugeBase->SetColor(colours.base);
}

engine::Vector2 PlayerHPGauge::WorldToCanvasPoint(const engine::Camera& camera,
                                                  const engine::RectTransform& canvas,
                                                  engine::Vector3 world) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    const engine::Rect size = canvas.rect();
    // The viewport runs from 0 to 1 across the canvas, so half the size is taken off to measure
    // from the centre: 0.75 on a width of 1920 gives 1440 - 960 = 480.
    return {viewport.x * size.width - size.width * 0.5f, viewport.y * size.height - size.height * 0.5f};
}

void PlayerHPGauge::UpdateGauge() {
    Player* target = FollowedPlayerOrDestroy();
    if (!target) return;
    const engine::Camera* camera = Camera();
    const engine::RectTransform* canvas = CanvasRect();
    engine::RectTransform* self = myRectTransform.Get();
    if (camera && canvas && self) {
        const engine::Vector3 world =
            target->transform()->position() +
            engine::Vector3(0.0f, gaugePosition * target->transform()->localScale().y, 0.0f);
        self->SetAnchoredPosition(WorldToCanvasPoint(*camera, *canvas, world));
    }
    // Outside the check above, so the fill and colours stay current even when the gauge cannot be
    // placed.
    ApplyHpGauge(*target);
}
