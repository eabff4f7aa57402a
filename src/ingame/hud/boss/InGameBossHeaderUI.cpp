/*
 * Pairs parameters with panels by index, ending at the shorter list; an empty panel reference uses
 * up its entry.
 */
#include "ingame/hud/boss/InGameBossHeaderUI.h"

void InGameBossHeaderUI::Setup(const std::vector<InGameBossHeaderStatusPanel::Parameter>& parameters) {
    for (std::size_t i = 0; i < parameters.size() && i < bossInfoPanels.size(); ++i)
        if (InGameBossHeaderStatusPanel* panel = bossInfoPanels[i].Get()) panel->Setup(parameters[i]);
}
