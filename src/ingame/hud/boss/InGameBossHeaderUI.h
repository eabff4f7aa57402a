#pragma once
// The header of a boss fight: the header base's kills, time limit and menu button, and one or two
// boss panels filled in order from the bosses the header controller collected (bosses beyond the
// panels are not shown). Main thread.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "ingame/hud/InGameHeader.h"
#include "ingame/hud/boss/InGameBossHeaderStatusPanel.h"

class InGameBossHeaderUI : public InGameHeaderBase {
  public:
    virtual void Setup(const std::vector<InGameBossHeaderStatusPanel::Parameter>& parameters);

    // Template fields.
    std::vector<engine::ObjectRef<InGameBossHeaderStatusPanel>> bossInfoPanels;
};
