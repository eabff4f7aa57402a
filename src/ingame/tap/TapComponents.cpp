#include "ingame/tap/TapComponents.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "ingame/tap/ui/TapItemButton.h"
#include "ingame/tap/ui/TapItemButtons.h"
#include "ingame/tap/ui/TapItemIcons.h"
#include "ingame/tap/ui/TapItemLongPushPopUp.h"

void RegisterTapComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<TapItemMapObject>("TapItemMapObject");
    registry.Register<TapItemIcons>("TapItemIcons");
    registry.Register<ItemSkillIcons>("ItemSkillIcons");
    registry.Register<TapItemLongPushPopUp>("TapItemLongPushPopUp",
                                            ComponentFields<TapItemLongPushPopUp>()
                                                .Field("tapItemImage", &TapItemLongPushPopUp::tapItemImage)
                                                .Field("tapIatemName", &TapItemLongPushPopUp::tapIatemName)
                                                .Field("description", &TapItemLongPushPopUp::description));
    registry.Register<TapItemButton>("TapItemButton",
                                     ComponentFields<TapItemButton>()
                                         .Field("image", &TapItemButton::image)
                                         .Field("tapItemName", &TapItemButton::tapItemName)
                                         .Field("lightImage", &TapItemButton::lightImage)
                                         .Field("alartImage", &TapItemButton::alartImage)
                                         .Field("tapItemValueText", &TapItemButton::tapItemValueText)
                                         .Field("alartText", &TapItemButton::alartText));
    registry.Register<TapItemButtons>(
        "TapItemButtons", ComponentFields<TapItemButtons>().Field("buttons", &TapItemButtons::buttons));
}
