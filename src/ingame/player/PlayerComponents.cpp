/*
 * Ties the player components to text names, and the members of most of them to text keys. One call
 * of RegisterPlayerComponents does all of it: each Register call pairs a type with a string, and
 * chained Field calls pair strings with member pointers, so no component object is touched here.
 * The entries common to the two HUD pieces come from one helper that both lists include. A renamed
 * member stops the build, but a mistyped string does not, so the strings need the closer check.
 */
#include "ingame/player/PlayerComponents.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerEffects.h"
#include "ingame/player/PlayerHandFollower.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerReviveManager.h"
#include "ingame/player/hud/InGameStampController.h"
#include "ingame/player/hud/OtherPlayerDirectionArrow.h"
#include "ingame/player/hud/PlayerHPGauge.h"
#include "ingame/player/hud/PlayerNameUI.h"
#include "ingame/player/selector/SkillSelectButton6.h"
#include "ingame/player/selector/SkillSelectorV2401.h"

namespace {

// Returns a new list by value on each call, so the two users share the entries but no state. An
// entry added here reaches both PlayerHPGauge and OtherPlayerDirectionArrow.
engine::ComponentFields<PlayerHudPiece> HudPieceFields() {
    return engine::ComponentFields<PlayerHudPiece>()
        .Field("myRectTransform", &PlayerHudPiece::myRectTransform)
        .Field("gaugeImage", &PlayerHudPiece::gaugeImage)
        .Field("gaugeBaseImage", &PlayerHudPiece::gaugeBaseImage)
        .Field("stampPoint", &PlayerHudPiece::stampPoint);
}

}  // namespace

// Works only on the registry it is given and keeps nothing itself, so it has to run before these
// names are looked up there. Every type is registered under its exact class name and every key
// equals its member's name; a new component should follow the same pattern.
void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // Registered by name alone, with no field list, so this entry offers no member of Player by
    // key.
    registry.Register<Player>("Player");
    registry.Register<InGameStampController>("InGameStampController",
                                             engine::ComponentFields<InGameStampController>()
                                                 .Field("icon", &InGameStampController::icon)
                                                 .Field("animator", &InGameStampController::animator));
    // Field is given just a string and a member pointer, so the value's type comes from the
    // member's declaration. Changing that type in the class needs no edit here.
    registry.Register<PlayerHandFollower>(
        "PlayerHandFollower",
        ComponentFields<PlayerHandFollower>().Field("spriteRenderer", &PlayerHandFollower::spriteRenderer));
    // The key "particle" is used by four effect types in this function. They do not collide,
    // because each list is typed on its own class.
    registry.Register<EffectPlayerInvincible>(
        "EffectPlayerInvincible",
        ComponentFields<EffectPlayerInvincible>().Field("particle", &EffectPlayerInvincible::particle));
    registry.Register<EffectPlayerReviveSpeedUp>(
        "EffectPlayerReviveSpeedUp",
        ComponentFields<EffectPlayerReviveSpeedUp>().Field("particle", &EffectPlayerReviveSpeedUp::particle));
    registry.Register<PlayerDamageCollisionObject>(
        "PlayerDamageCollisionObject", ComponentFields<PlayerDamageCollisionObject>().Field(
                                           "myCollider", &PlayerDamageCollisionObject::myCollider));
    // The list mixes members of different purposes, and each needs its own entry: one left out
    // here would still compile but could not be reached by key.
    registry.Register<PlayerItemPicker>("PlayerItemPicker",
                                        ComponentFields<PlayerItemPicker>()
                                            .Field("playerId", &PlayerItemPicker::playerId)
                                            .Field("radius", &PlayerItemPicker::radius)
                                            .Field("myCollider", &PlayerItemPicker::myCollider));
    // Like Player, it has a name but no keyed members.
    registry.Register<PlayerReviveManager>("PlayerReviveManager");
    // The attack and support icon entries differ by one word. If the two members have the same
    // type, pairing a key with the wrong one compiles, so string and pointer must be changed
    // together.
    registry.Register<SkillSelectorV2401>(
        "SkillSelectorV2401", ComponentFields<SkillSelectorV2401>()
                                  .Field("timerText", &SkillSelectorV2401::timerText)
                                  .Field("skillButtonBase", &SkillSelectorV2401::skillButtonBase)
                                  .Field("skillButtonParent", &SkillSelectorV2401::skillButtonParent)
                                  .Field("attackSkillIcons", &SkillSelectorV2401::attackSkillIcons)
                                  .Field("supportSkillIcons", &SkillSelectorV2401::supportSkillIcons)
                                  .Field("timerObject", &SkillSelectorV2401::timerObject));
    // Keys are matched as text, so the spelling "supprtSkillFrameImage" is part of the contract
    // with whatever supplies the value. Renaming the C++ member alone leaves that contract intact;
    // changing the string breaks the match.
    registry.Register<SkillSelectButton6>(
        "SkillSelectButton6", ComponentFields<SkillSelectButton6>()
                                  .Field("nameText", &SkillSelectButton6::nameText)
                                  .Field("descriptionText", &SkillSelectButton6::descriptionText)
                                  .Field("iconImage", &SkillSelectButton6::iconImage)
                                  .Field("attackSkillFrameImage", &SkillSelectButton6::attackSkillFrameImage)
                                  .Field("supprtSkillFrameImage", &SkillSelectButton6::supprtSkillFrameImage)
                                  .Field("evolveSkillFrameImage", &SkillSelectButton6::evolveSkillFrameImage)
                                  .Field("checkMarkImage", &SkillSelectButton6::checkMarkImage)
                                  .Field("starImages", &SkillSelectButton6::starImages)
                                  .Field("starBGImages", &SkillSelectButton6::starBGImages)
                                  .Field("evoSkillIconImages", &SkillSelectButton6::evoSkillIconImages)
                                  .Field("evoFrameImage", &SkillSelectButton6::evoFrameImage)
                                  .Field("newIconImage", &SkillSelectButton6::newIconImage)
                                  .Field("evoPanelObject", &SkillSelectButton6::evoPanelObject)
                                  .Field("recommendObject", &SkillSelectButton6::recommendObject)
                                  .Field("impossibleColor", &SkillSelectButton6::impossibleColor));
    registry.Register<PlayerNameUI>("PlayerNameUI",
                                    ComponentFields<PlayerNameUI>()
                                        .Field("playerName", &PlayerNameUI::playerName)
                                        .Field("focusedPlayerName", &PlayerNameUI::focusedPlayerName));
    // Include brings in the four shared HUD entries, and the five below make nine keys in total.
    // The shared ones are not repeated here, so a gauge entry missing from this list should be
    // sought in HudPieceFields.
    registry.Register<PlayerHPGauge>("PlayerHPGauge",
                                     ComponentFields<PlayerHPGauge>()
                                         .Include(HudPieceFields())
                                         .Field("playerNameBase", &PlayerHPGauge::playerNameBase)
                                         .Field("hpText", &PlayerHPGauge::hpText)
                                         .Field("playerNameUI", &PlayerHPGauge::playerNameUI)
                                         .Field("noticePopupPoint", &PlayerHPGauge::noticePopupPoint)
                                         .Field("gaugePosition", &PlayerHPGauge::gaugePosition));
    // Four shared entries plus four of its own give eight keys. A new key here must differ from
    // the shared ones, or one string would stand for two members.
    registry.Register<OtherPlayerDirectionArrow>(
        "OtherPlayerDirectionArrow", ComponentFields<OtherPlayerDirectionArrow>()
                                         .Include(HudPieceFields())
                                         .Field("charaIconImage", &OtherPlayerDirectionArrow::charaIconImage)
                                         .Field("playerNameText", &OtherPlayerDirectionArrow::playerNameText)
                                         .Field("tapSkillEffect", &OtherPlayerDirectionArrow::tapSkillEffect)
                                         .Field("antirotation", &OtherPlayerDirectionArrow::antirotation));
    registry.Register<EffectPlayerWarp>("EffectPlayerWarp", ComponentFields<EffectPlayerWarp>().Field(
                                                                "particle", &EffectPlayerWarp::particle));
    // The single entry still needs its own typed list, since a list made for another effect class
    // holds pointers to that class's members.
    registry.Register<EffectRemovedWhenOver>(
        "EffectRemovedWhenOver",
        ComponentFields<EffectRemovedWhenOver>().Field("particle", &EffectRemovedWhenOver::particle));
}
