/*
 * Keeps a weapon sprite at a bone of the player's skeleton. Setup copies the weapon's type, scale
 * and turn from the equipment row and prepares the sprite; LateUpdate then moves the object to the
 * bone using the skeleton and bone name stored there.
 */
#include "ingame/player/PlayerHandFollower.h"

#include "assets/AssetCrateManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EquipmentTables.h"

void PlayerHandFollower::Setup(const Player& player, engine::SkeletonAnimation* skeletonAnimation,
                               const KorvoMasterData::MasterEquipment& weaponData) {
    playerId = player.PlayerId;
    weaponType = static_cast<PlayerAnimationName::WeaponType>(weaponData.in_game_weapon_type);
    // The row holds ten-thousandths: 15000 becomes a scale of 1.5.
    weaponScale = static_cast<float>(weaponData.in_game_weapon_scale) / 10000.0f;
    weaponRotation = static_cast<float>(weaponData.in_game_weapon_rotation);
    parentSkeltonAnimation = skeletonAnimation;
    boneName = PlayerAnimationName::GetWeaponBoneName(weaponType);
    if (!spriteRenderer.Get()) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // The bone data is already stored, so without a renderer the object still follows the hand.
    if (!renderer) return;
    // If the manager, atlas or sprite is missing, the renderer keeps the sprite it has.
    if (AssetCrateManager* assets = AssetCrateManager::Instance())
        if (auto atlas = assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::SDWeapnImages,
                                                      AssetCrateReleaseLabel::Ingame))
            if (auto sprite = atlas->GetSprite(weaponData.texture_name)) renderer->SetSprite(sprite);
    const engine::Vector3 world = player.transform()->lossyScale();
    engine::Transform* sprite = renderer->transform();
    // Dividing by the player's world scale cancels it: 1.5 under a player scaled 0.5 gives a local
    // 3, seen as 1.5.
    sprite->SetLocalScale(engine::Vector3(weaponScale / world.x, weaponScale / world.y, 1.0f));
    sprite->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, weaponRotation));
}

void PlayerHandFollower::LateUpdate() {
    const engine::SkeletonAnimation* skeleton = parentSkeltonAnimation.Get();
    if (!skeleton || boneName.empty()) return;
    if (const auto* bone = skeleton->FindBone(boneName))
        transform()->SetPosition(skeleton->BoneWorldPosition(*bone));
}
