#include "outgame/ui/widgets/WidgetComponents.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "outgame/ui/widgets/ProfileIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

void RegisterOutGameWidgetComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<AnimationGauge>(
        "AnimationGauge", ComponentFields<AnimationGauge>().Field("gaugeImage", &AnimationGauge::gaugeImage));
    registry.Register<ItemIcon>("ItemIcon", ComponentFields<ItemIcon>()
                                                .Field("countText", &ItemIcon::countText)
                                                .Field("iconImage", &ItemIcon::iconImage)
                                                .Field("idText", &ItemIcon::idText));
    registry.Register<EquipmentIcon>("EquipmentIcon", ComponentFields<EquipmentIcon>()
                                                          .Field("countText", &EquipmentIcon::countText)
                                                          .Field("iconImage", &EquipmentIcon::iconImage)
                                                          .Field("idText", &EquipmentIcon::idText));
    registry.Register<ProfileIcon>("ProfileIcon", ComponentFields<ProfileIcon>()
                                                      .Field("iconImage", &ProfileIcon::iconImage)
                                                      .Field("iconText", &ProfileIcon::iconText)
                                                      .Field("badgeObject", &ProfileIcon::badgeObject));
    registry.Register<QuestDifficultyTitleFrame>(
        "QuestDifficultyTitleFrame", ComponentFields<QuestDifficultyTitleFrame>().Field(
                                         "difficultyText", &QuestDifficultyTitleFrame::difficultyText));
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                           ComponentFields<VerticalLayoutGroup>()
                                               .Field("spacing", &VerticalLayoutGroup::spacing)
                                               .Field("paddingTop", &VerticalLayoutGroup::paddingTop));
}
