/*
 * Makes the tap library's component types known to the registry by name, so that templates can
 * create them and fill in their members. Types with members to bind pass a list pairing a field
 * name with a member pointer; the others pass a name alone. The classes written out here are
 * followed by those of the tap-skill and item tables, which register their own attack objects
 * through the same registry.
 */
#include "ingame/tap/TapComponents.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/render/LineRenderer.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/TapSkillTable.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "ingame/tap/items/CrystalTurret/TapItemCrystalTurretDestroy.h"
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorseSign.h"
#include "ingame/tap/skills/Decoy/TapSkillDecoySign.h"
#include "ingame/tap/skills/DiffusionHeal/TapSkillDiffusionHealSign.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveSign.h"
#include "ingame/tap/skills/HealCircle/TapSkillHealFieldSign.h"
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBombSign.h"
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrierSign.h"
#include "ingame/tap/skills/Laser/TapSkillLaserSign.h"
#include "ingame/tap/skills/PetRify/TapSkillPetRifySign.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletSign.h"
#include "ingame/tap/skills/RagingDemon/TapSkillRagingDemonSign.h"
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRainSign.h"
#include "ingame/tap/skills/Shout/TapSkillShoutSign.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeSign.h"
#include "ingame/tap/skills/TimeStopBomb/TapSkillTimeStopBombSign.h"
#include "ingame/tap/ui/TapItemButton.h"
#include "ingame/tap/ui/TapItemButtons.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "ingame/tap/ui/TapItemLongPushPopUp.h"
#include "ingame/tap/ui/TapSkillCutInUI.h"

void RegisterTapComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // A name with no field list declares no members for a template to bind, so whatever state such
    // a component needs has to reach it by another way.
    registry.Register<TapItemMapObject>("TapItemMapObject");
    registry.Register<TapItemCrystalTurretDestroy>("TapItemCrystalTurretDestroy");
    registry.Register<TapItemIcons>("TapItemIcons");
    registry.Register<ItemSkillIcons>("ItemSkillIcons");
    // Each string is the key a template's data uses, and the member pointer says where the value
    // goes. The compiler checks the pointer but not the string, so renaming a member leaves the
    // key untouched, and changing a key needs the data changed with it. The spelling tapIatemName
    // is part of that key.
    registry.Register<TapItemLongPushPopUp>("TapItemLongPushPopUp",
                                            ComponentFields<TapItemLongPushPopUp>()
                                                .Field("tapItemImage", &TapItemLongPushPopUp::tapItemImage)
                                                .Field("tapIatemName", &TapItemLongPushPopUp::tapIatemName)
                                                .Field("description", &TapItemLongPushPopUp::description));
    // The keys alartImage and alartText are spelled like their members; correcting the spelling on
    // one side only would still compile if just the string were changed, but the data would no
    // longer match.
    registry.Register<TapItemButton>("TapItemButton",
                                     ComponentFields<TapItemButton>()
                                         .Field("image", &TapItemButton::image)
                                         .Field("tapItemName", &TapItemButton::tapItemName)
                                         .Field("lightImage", &TapItemButton::lightImage)
                                         .Field("alartImage", &TapItemButton::alartImage)
                                         .Field("tapItemValueText", &TapItemButton::tapItemValueText)
                                         .Field("alartText", &TapItemButton::alartText));
    // The single field binds the buttons member, which ties this component to the slot buttons it
    // handles.
    registry.Register<TapItemButtons>(
        "TapItemButtons", ComponentFields<TapItemButtons>().Field("buttons", &TapItemButtons::buttons));
    // The cut-in binds its picture, animation, name text and locator as separate members, so a
    // template can place them on different objects.
    registry.Register<TapSkillCutInUI>(
        "TapSkillCutInUI", ComponentFields<TapSkillCutInUI>()
                               .Field("image", &TapSkillCutInUI::image)
                               .Field("anim", &TapSkillCutInUI::anim)
                               .Field("playerNameText", &TapSkillCutInUI::playerNameText)
                               .Field("cutinLocatorTransform", &TapSkillCutInUI::cutinLocatorTransform));
    // The aiming signs start here. Those registered by name alone have no member bound from a
    // template; the two that bind a line renderer are written out with their field.
    registry.Register<TapSkillShoutSign>("TapSkillShoutSign");
    registry.Register<TapSkillSpredSakeSign>("TapSkillSpredSakeSign");
    registry.Register<TapSkillHammerShockwaveSign>("TapSkillHammerShockwaveSign");
    registry.Register<TapSkillDiffusionHealSign>("TapSkillDiffusionHealSign");
    registry.Register<TapSkillHealFieldSign>("TapSkillHealFieldSign");
    registry.Register<TapSkillLaserSign>("TapSkillLaserSign");
    registry.Register<TapSkillPoisonBogBulletSign>("TapSkillPoisonBogBulletSign");
    // This sign has a line renderer bound by the template, so a template lacking that field would
    // leave the member without a value from the data.
    registry.Register<TapSkillDecoySign>(
        "TapSkillDecoySign",
        ComponentFields<TapSkillDecoySign>().Field("lineRenderer", &TapSkillDecoySign::lineRenderer));
    // The key is the same as the decoy sign's, but it belongs to this type's own field list, so
    // the two do not clash.
    registry.Register<TapSkillTimeStopBombSign>("TapSkillTimeStopBombSign",
                                                ComponentFields<TapSkillTimeStopBombSign>().Field(
                                                    "lineRenderer", &TapSkillTimeStopBombSign::lineRenderer));
    registry.Register<TapSkillRegenerateRainSign>("TapSkillRegenerateRainSign");
    registry.Register<TapSkillPetRifySign>("TapSkillPetRifySign");
    registry.Register<TapSkillHealingFollowBarrierSign>("TapSkillHealingFollowBarrierSign");
    registry.Register<TapSkillChargingHorseSign>("TapSkillChargingHorseSign");
    registry.Register<TapSkillHealingBombSign>("TapSkillHealingBombSign");
    registry.Register<TapSkillRagingDemonSign>("TapSkillRagingDemonSign");
    // The attack objects come from the table's lines instead of being listed here, so a class
    // added to the table is registered without a change to this function.
    TapSkillTable::Default().AttackObjects().RegisterComponents(registry);
    // The item table joins the field objects of its entries into one attack-object table, and that
    // joined table is what registers here. The first call to Default also builds the item table.
    ItemSkillProcessTable::Default().AttackObjects().RegisterComponents(registry);
}
