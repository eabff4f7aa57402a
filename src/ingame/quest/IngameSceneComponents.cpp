/*
 * Ties the in-game scene's component classes to string names in a registry that the caller passes
 * in. One function adds the scene's managers, the player camera and the network view; the other
 * calls it along with the battle, out-game UI, audio, tap and HUD registrations, so one call
 * covers the whole scene. Nothing is kept here between calls.
 */
#include "ingame/quest/IngameSceneComponents.h"

#include "audio/AudioComponents.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/hud/HudComponents.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/quest/RPCManager.h"
#include "ingame/skills/BattleComponents.h"
#include "ingame/tap/TapComponents.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "outgame/ui/OutGameUiComponents.h"

void RegisterIngameSceneComponents(engine::ComponentRegistry& registry) {
    // The name is a plain string that the compiler does not check against the class: a misspelt
    // one still builds, and renaming a class leaves its string as it was.
    registry.Register<GameManager>("GameManager");
    registry.Register<FirstProcessManager>("FirstProcessManager");
    registry.Register<IngameManager>("IngameManager");
    registry.Register<MapManager>("MapManager");
    registry.Register<CameraAfterUpdateManager>("CameraAfterUpdateManager");
    registry.Register<CanvasManager>("CanvasManager");
    registry.Register<PlayerCamera>("PlayerCamera");
    registry.Register<PlayerManager>("PlayerManager");
    registry.Register<EnemyManager>("EnemyManager");
    registry.Register<EnemyBulletManager>("EnemyBulletManager");
    registry.Register<SkillManager>("SkillManager");
    registry.Register<TapSkillManager>("TapSkillManager");
    registry.Register<TapItemManager>("TapItemManager");
    registry.Register<NetworkView>("NetworkView");
    registry.Register<RPCManager>("RPCManager");
}

void RegisterAllIngameSceneComponents(engine::ComponentRegistry& registry) {
    RegisterBattleComponents(registry);
    RegisterOutGameUiComponents(registry);
    RegisterAudioComponents(registry);
    RegisterTapComponents(registry);
    // Already includes the fifteen scene entries, so a caller of this function should not also
    // call RegisterIngameSceneComponents on the same registry.
    RegisterIngameSceneComponents(registry);
    RegisterHudComponents(registry);
}
