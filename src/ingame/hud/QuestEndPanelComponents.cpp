/*
 * Makes the quest end's panel classes known to the component registry in a single call. Each
 * registration pairs a component name with a list of fields, and each field pairs a name string
 * with a pointer to the member it stands for.
 */
#include "ingame/hud/QuestEndPanelComponents.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/InGameContinuePanelUI.h"
#include "ingame/hud/RankUpEffectController.h"
#include "ingame/hud/RankUpEffectManager.h"
#include "outgame/ui/buttons/KorvoButton.h"

void RegisterQuestEndPanelComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The compiler checks the member pointers but not the strings. Renaming a member therefore
    // leaves its registered name as it was, and a changed string no longer matches templates that
    // use the old one. A new field needs its own Field line to be registered.
    registry.Register<InGameContinuePanelUI>(
        "InGameContinuePanelUI", ComponentFields<InGameContinuePanelUI>()
                                     .Field("revivalFeatherText", &InGameContinuePanelUI::revivalFeatherText)
                                     .Field("gemButton", &InGameContinuePanelUI::gemButton)
                                     .Field("revivalItemButton", &InGameContinuePanelUI::revivalItemButton)
                                     .Field("noButton", &InGameContinuePanelUI::noButton));
    // Field names belong to their component: director appears here and again for
    // RankUpEffectController, each time with that class's own member.
    registry.Register<GameClearPanel>("GameClearPanel", ComponentFields<GameClearPanel>()
                                                            .Field("director", &GameClearPanel::director)
                                                            .Field("charaRoot", &GameClearPanel::charaRoot));
    // The Field calls are chained, each acting on the result of the one before, and the finished
    // list is handed to Register.
    registry.Register<RankUpEffectController>(
        "RankUpEffectController", ComponentFields<RankUpEffectController>()
                                      .Field("director", &RankUpEffectController::director)
                                      .Field("rankText", &RankUpEffectController::rankText)
                                      .Field("beforeRankText", &RankUpEffectController::beforeRankText)
                                      .Field("afterRankText", &RankUpEffectController::afterRankText)
                                      .Field("staminaIcon", &RankUpEffectController::staminaIcon)
                                      .Field("staminaText", &RankUpEffectController::staminaText)
                                      .Field("gemIcon", &RankUpEffectController::gemIcon)
                                      .Field("gemText", &RankUpEffectController::gemText));
    // Registered separately from the controller, under its own component name and with
    // rankUpEffect as its one field.
    registry.Register<RankUpEffectManager>(
        "RankUpEffectManager",
        ComponentFields<RankUpEffectManager>().Field("rankUpEffect", &RankUpEffectManager::rankUpEffect));
}
