/*
 * Tells a component registry about the outgame widgets, so that each type is known by a string
 * name along with the members that can be reached by name. Every entry is independent of the
 * others: it builds a ComponentFields description and hands it to Register under the class name.
 * Runtime state such as ids, callbacks and loaded image names is left out and comes from each
 * widget's own setup methods.
 */
#include "outgame/ui/widgets/WidgetComponents.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "outgame/ui/widgets/CharacterIcon.h"
#include "outgame/ui/widgets/CommonIconFrameEffect.h"
#include "outgame/ui/widgets/CommonInputField.h"
#include "outgame/ui/widgets/DailyButtons.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "outgame/ui/widgets/ProfileIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"
#include "outgame/ui/widgets/SeriesIcon.h"
#include "outgame/ui/widgets/SkeletonGraphicRenderTextureController.h"
#include "outgame/ui/widgets/SubWindowManager.h"

// The strings are plain data that the compiler does not compare with the members beside them.
// Renaming a member therefore changes the member pointer but not its string, and the two have to
// be kept in step by hand. The member pointers are formed in a free function, so only members
// accessible from outside the class can be listed.
void RegisterOutGameWidgetComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The pattern for the entries below: the template argument fixes the type, the first argument
    // names it, and each Field call pairs a name with a member pointer.
    registry.Register<AnimationGauge>(
        "AnimationGauge", ComponentFields<AnimationGauge>().Field("gaugeImage", &AnimationGauge::gaugeImage));
    registry.Register<ItemIcon>("ItemIcon", ComponentFields<ItemIcon>()
                                                .Field("countText", &ItemIcon::countText)
                                                .Field("iconImage", &ItemIcon::iconImage)
                                                .Field("idText", &ItemIcon::idText));
    registry.Register<EquipmentIcon>("EquipmentIcon",
                                     ComponentFields<EquipmentIcon>()
                                         .Field("countText", &EquipmentIcon::countText)
                                         .Field("iconImage", &EquipmentIcon::iconImage)
                                         .Field("idText", &EquipmentIcon::idText)
                                         .Field("lockMark", &EquipmentIcon::lockMark)
                                         .Field("levelText", &EquipmentIcon::levelText)
                                         .Field("selectedCheckMark", &EquipmentIcon::selectedCheckMark)
                                         .Field("iconButton", &EquipmentIcon::iconButton)
                                         .Field("canvasGroup", &EquipmentIcon::canvasGroup));
    // spriteInfos goes through Copied, which takes a reader and a writer in place of a name and a
    // member pointer. The reader returns the whole list by value, so the source icon keeps its
    // own.
    registry.Register<EmptyEquipmentIcon>(
        "EmptyEquipmentIcon",
        ComponentFields<EmptyEquipmentIcon>()
            .Field("image", &EmptyEquipmentIcon::image)
            .Field("button", &EmptyEquipmentIcon::button)
            .Copied([](const EmptyEquipmentIcon& icon) { return icon.spriteInfos; },
                    [](EmptyEquipmentIcon& icon, std::vector<EmptyEquipmentIcon::SpriteInfo> v) {
                        // The writer owns its by-value argument, so moving it avoids a second copy
                        // of the list. It replaces the previous contents and does not append.
                        icon.spriteInfos = std::move(v);
                    }));
    registry.Register<CommonIconFrameEffect>(
        "CommonIconFrameEffect", ComponentFields<CommonIconFrameEffect>()
                                     .Field("images", &CommonIconFrameEffect::images)
                                     .Field("canvasGroup", &CommonIconFrameEffect::canvasGroup)
                                     .Field("fadeDuration", &CommonIconFrameEffect::fadeDuration));
    registry.Register<CommonInputField>("CommonInputField",
                                        ComponentFields<CommonInputField>()
                                            .Field("inputField", &CommonInputField::inputField)
                                            .Field("penIcon", &CommonInputField::penIcon));
    registry.Register<DailyInfo>("DailyInfo", ComponentFields<DailyInfo>()
                                                  .Field("dailyButton", &DailyInfo::dailyButton)
                                                  .Field("dailyText", &DailyInfo::dailyText));
    registry.Register<DailyProductInfo>(
        "DailyProductInfo", ComponentFields<DailyProductInfo>()
                                .Field("dailyProductButton", &DailyProductInfo::dailyProductButton)
                                .Field("dailyProductText", &DailyProductInfo::dailyProductText));
    // The series id and the tap actions are not fields; an icon has them only after
    // SeriesIcon::Setup has run.
    registry.Register<SeriesIcon>("SeriesIcon",
                                  ComponentFields<SeriesIcon>()
                                      .Field("seriesImage", &SeriesIcon::seriesImage)
                                      .Field("iconButton", &SeriesIcon::iconButton)
                                      .Field("canvasGroup", &SeriesIcon::canvasGroup)
                                      .Field("selectedCheckMark", &SeriesIcon::selectedCheckMark));
    // These are the three references that ProfileIcon::SetUp resolves. Each is tested there before
    // use, so one that resolves to nothing only skips its part of the display.
    registry.Register<ProfileIcon>("ProfileIcon", ComponentFields<ProfileIcon>()
                                                      .Field("iconImage", &ProfileIcon::iconImage)
                                                      .Field("iconText", &ProfileIcon::iconText)
                                                      .Field("badgeObject", &ProfileIcon::badgeObject));
    // frameSprites is handed over as a whole list, and its order carries meaning: Setup takes the
    // entry at level minus 1, so the sprite for level 2 must stay at index 1.
    registry.Register<QuestDifficultyTitleFrame>(
        "QuestDifficultyTitleFrame",
        ComponentFields<QuestDifficultyTitleFrame>()
            .Field("difficultyText", &QuestDifficultyTitleFrame::difficultyText)
            .Field("frameImage", &QuestDifficultyTitleFrame::frameImage)
            .Copied([](const QuestDifficultyTitleFrame& f) { return f.frameSprites; },
                    [](QuestDifficultyTitleFrame& f, std::vector<std::shared_ptr<const engine::Sprite>> v) {
                        // The list is copied but the sprites are not: its elements are shared
                        // pointers, so both title frames refer to the same sprite objects.
                        f.frameSprites = std::move(v);
                    }));
    registry.Register<CharacterIcon>("CharacterIcon",
                                     ComponentFields<CharacterIcon>()
                                         .Field("characterIcon", &CharacterIcon::characterIcon)
                                         .Field("friendIconImage", &CharacterIcon::friendIconImage)
                                         .Field("flame", &CharacterIcon::flame)
                                         .Field("backGround", &CharacterIcon::backGround));
    registry.Register<AttributeIcon>("AttributeIcon",
                                     ComponentFields<AttributeIcon>()
                                         .Field("attributeIconFire", &AttributeIcon::attributeIconFire)
                                         .Field("attributeIconWater", &AttributeIcon::attributeIconWater)
                                         .Field("attributeIconTree", &AttributeIcon::attributeIconTree));
    // Registered by name alone, with no field description.
    registry.Register<AttackTypeIcon>("AttackTypeIcon");
    // subWindowParent is the transform that OpenSubWindow passes to Instantiate as the parent of
    // each new window.
    registry.Register<SubWindowManager>(
        "SubWindowManager",
        ComponentFields<SubWindowManager>().Field("subWindowParent", &SubWindowManager::subWindowParent));
    // These four settings are read again in each Update while the silhouette is enabled, so
    // changing them later still takes effect. The render texture pointer and the cloned material
    // are left out, because Awake obtains them separately for each instance.
    registry.Register<SkeletonGraphicRenderTextureController>(
        "SkeletonGraphicRenderTextureController",
        ComponentFields<SkeletonGraphicRenderTextureController>()
            .Field("SilhouetteEnable", &SkeletonGraphicRenderTextureController::SilhouetteEnable)
            .Field("SilhouetteColor", &SkeletonGraphicRenderTextureController::SilhouetteColor)
            .Field("SilhouetteCutOff", &SkeletonGraphicRenderTextureController::SilhouetteCutOff)
            .Field("SilhouetteEdgeSoft", &SkeletonGraphicRenderTextureController::SilhouetteEdgeSoft));
    // A layout component from the layout folder, registered here together with the widgets.
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                           ComponentFields<VerticalLayoutGroup>()
                                               .Field("spacing", &VerticalLayoutGroup::spacing)
                                               .Field("paddingTop", &VerticalLayoutGroup::paddingTop));
}
