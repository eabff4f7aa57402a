/*
 * Describes the result screen's components to the engine's registry. Each type is registered under
 * a name and, where it has fields to fill, with a list that pairs a field name with a member
 * pointer. The compiler checks the pointers but not the strings, so the strings have to be kept in
 * step with the members by hand. The registrations do not use one another's results.
 */
#include "ingame/hud/result/ResultComponents.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/hud/result/GameResultAnimationNotifier.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/hud/result/GameResultPlayerPanel.h"
#include "ingame/hud/result/GameResultRewardGrid.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "outgame/ui/widgets/ItemIcon.h"
#include "outgame/ui/widgets/ProfileIcon.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

// The aliases Panel, Grid and Cell only shorten the member pointers; the registered names are the
// full type names, not the aliases. A component added to the result screen gets its own Register
// call here, and a field added to one of these types gets its own Field line.
void RegisterResultPanelComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    using Panel = GameResultPanel;
    // The names repeat the spelling of the members, including the three that begin with a capital:
    // NormalHeader, DamageRankingHeader and DoubleRewardIcon. Swapping the pointers of two members
    // of the same type still compiles, so compare string and pointer on each line when editing,
    // above all for near-identical pairs such as soloPlayerContentLayoutSpace and
    // multiPlayerContentLayoutSpace.
    registry.Register<Panel>(
        "GameResultPanel", ComponentFields<Panel>()
                               .Field("damageButton", &Panel::damageButton)
                               .Field("finishButton", &Panel::finishButton)
                               .Field("finishButtonText", &Panel::finishButtonText)
                               .Field("questName", &Panel::questName)
                               .Field("killCountValue", &Panel::killCountValue)
                               .Field("rankValue", &Panel::rankValue)
                               .Field("expGauge", &Panel::expGauge)
                               .Field("addExpValue", &Panel::addExpValue)
                               .Field("soloPlayerPanel", &Panel::soloPlayerPanel)
                               .Field("multiPlayerPanelsParent", &Panel::multiPlayerPanelsParent)
                               .Field("multiPlayerPanels", &Panel::multiPlayerPanels)
                               .Field("rewardGridScrollView", &Panel::rewardGridScrollView)
                               .Field("difficultyTitleFrame", &Panel::difficultyTitleFrame)
                               .Field("closeButton", &Panel::closeButton)
                               .Field("contentLayout", &Panel::contentLayout)
                               .Field("soloPlayerContentLayoutSpace", &Panel::soloPlayerContentLayoutSpace)
                               .Field("multiPlayerContentLayoutSpace", &Panel::multiPlayerContentLayoutSpace)
                               .Field("windowFrame", &Panel::windowFrame)
                               .Field("frameFader", &Panel::frameFader)
                               .Field("backgroundFader", &Panel::backgroundFader)
                               .Field("NormalHeader", &Panel::NormalHeader)
                               .Field("DamageRankingHeader", &Panel::DamageRankingHeader)
                               .Field("DoubleRewardIcon", &Panel::DoubleRewardIcon)
                               .Field("expUpFrame", &Panel::expUpFrame)
                               .Field("expUpIcon", &Panel::expUpIcon)
                               .Field("expUpText", &Panel::expUpText));
    // Field names belong to the list of one type, so canvasGroup can appear here and again in the
    // reward cell without a clash.
    registry.Register<GameResultPlayerPanel>(
        "GameResultPlayerPanel",
        ComponentFields<GameResultPlayerPanel>()
            .Field("playerName", &GameResultPlayerPanel::playerName)
            .Field("playerRankValue", &GameResultPlayerPanel::playerRankValue)
            .Field("playerClassName", &GameResultPlayerPanel::playerClassName)
            .Field("friendRequestButton", &GameResultPlayerPanel::friendRequestButton)
            .Field("profileIcon", &GameResultPlayerPanel::profileIcon)
            .Field("canvasGroup", &GameResultPlayerPanel::canvasGroup));
    using Grid = GameResultGetRewardGridGridScrollView;
    // This list starts from KorvoGridScrollFields instead of an empty ComponentFields, so
    // cellPrefab is added to what that helper supplies; starting from a plain list would lose the
    // helper's part. The doubled "GridGrid" stands in both the type and the string.
    registry.Register<Grid>("GameResultGetRewardGridGridScrollView",
                            KorvoGridScrollFields<Grid>().Field("cellPrefab", &Grid::cellPrefab));
    using Cell = GameResultGetRewardGridScrollCell;
    // The cell lists one frame member each for first-clear, participation and extra rewards; there
    // is none for normal ones.
    registry.Register<Cell>("GameResultGetRewardGridScrollCell",
                            ComponentFields<Cell>()
                                .Field("canvasGroup", &Cell::canvasGroup)
                                .Field("equipIcon", &Cell::equipIcon)
                                .Field("itemIcon", &Cell::itemIcon)
                                .Field("firstClearRewardFrame", &Cell::firstClearRewardFrame)
                                .Field("multiParticipationRewardFrame", &Cell::multiParticipationRewardFrame)
                                .Field("extraRewardFrame", &Cell::extraRewardFrame)
                                .Field("inAnimation", &Cell::inAnimation)
                                .Field("effectCanvasGroup", &Cell::effectCanvasGroup)
                                .Field("maskObject", &Cell::maskObject)
                                .Field("pickUpAnimationGameObject", &Cell::pickUpAnimationGameObject));
    // Registered without a field list. A member that a template should fill would need a
    // ComponentFields list here, as the types above have.
    registry.Register<GameResultAnimationNotifier>("GameResultAnimationNotifier");
}
