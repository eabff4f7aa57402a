/*
 * Turns a followed player's position into an arrow on a ring around the canvas centre. Setup
 * stores the player and canvas through Follow and must come before Start, which reads the player
 * for the icon. Each LateUpdate then projects the player onto the canvas and either parks the
 * arrow or turns, places and fills it.
 */
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"

#include <cmath>

#include "assets/AssetCrateManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/hud/PlayerHPGauge.h"

void OtherPlayerDirectionArrow::Setup(Player& target) {
    Follow(target, CanvasManagerDefs::Kind::GameControll);
    const PlayerManager* manager = PlayerManager::Instance();
    if (engine::Text* name = playerNameText.Get()) {
        // Without a PlayerManager the quest counts as not multi, so the name is hidden.
        const bool multi = manager && manager->IsMultiQuest();
        name->gameObject()->SetActive(multi);
        if (multi) name->SetText(target.PlayerName);
    }
}

void OtherPlayerDirectionArrow::Start() {
    const Player* target = GetPlayer();
    engine::Image* icon = charaIconImage.Get();
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!target || !icon || !assets) return;
    // A missing atlas or sprite leaves the icon as the template has it.
    if (const auto atlas = assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::InGameSDCharacterImages,
                                                        AssetCrateReleaseLabel::Ingame))
        if (auto sprite = atlas->GetSprite(PlayerManager::GetMiniCharaIconName(target->CharacterId)))
            icon->SetSprite(std::move(sprite));
}

void OtherPlayerDirectionArrow::PlayTapSkillEffect() {
    if (engine::ParticleSystem* effect = tapSkillEffect.Get()) effect->Play();
}

void OtherPlayerDirectionArrow::UpdateArrow() {
    Player* target = FollowedPlayerOrDestroy();
    if (!target) return;
    const engine::Camera* camera = Camera();
    const engine::RectTransform* canvas = CanvasRect();
    engine::RectTransform* self = myRectTransform.Get();
    // With one of these missing, the arrow and isInScreenOtherPlayer stay as the last frame left
    // them.
    if (!camera || !canvas || !self) return;
    const engine::Vector2 point =
        PlayerHPGauge::WorldToCanvasPoint(*camera, *canvas, target->transform()->position());
    const engine::Rect size = canvas->rect();
    // The point is measured from the canvas centre, so the limits are half sizes: on a 1920 by
    // 1080 canvas x = 1000 is outside, while x = 960, right on the edge, still counts as inside.
    const bool outside = std::fabs(point.x) > size.width * 0.5f || std::fabs(point.y) > size.height * 0.5f;
    if (!outside) {
        // Parked a full canvas size from its anchor; the rotation and HP fill are not refreshed
        // until the player leaves the view again.
        self->SetAnchoredPosition(engine::Vector2(size.width, size.height));
        isInScreenOtherPlayer = true;
        return;
    }
    const engine::Vector3 direction = engine::Vector3(point.x, point.y, 0.0f).normalized();
    // The offset below starts out pointing up, hence the 90 taken off: a player straight to the
    // right, at 0 degrees, gives -90, which turns (0, 450) into (450, 0).
    const float angle = MathMisc::CalcAngle(direction) - 90.0f;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 0.0f, angle);
    self->SetLocalRotation(rotation);
    const engine::Vector3 at = rotation * engine::Vector3(0.0f, ArrowDistance, 0.0f);
    self->SetAnchoredPosition(engine::Vector2(at.x, at.y));
    // The opposite local rotation cancels the arrow's own: -90 on the arrow, +90 on this child.
    if (engine::Transform* upright = antirotation.Get())
        upright->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -angle));
    ApplyHpGauge(*target);
    isInScreenOtherPlayer = false;
}
