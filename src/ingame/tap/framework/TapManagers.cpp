/*
 * Puts the tap-skill manager into its holder slot once it has passed the singleton check.
 */
#include "ingame/tap/framework/TapManagers.h"

void TapSkillManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}
