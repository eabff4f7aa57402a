#include "ingame/quest/IngameSceneComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/tap/framework/TapManagers.h"

void RegisterIngameSceneComponents(engine::ComponentRegistry& registry) {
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
    registry.Register<TapSkillManager>("TapSkillManager");
    registry.Register<TapItemManager>("TapItemManager");
}
