#pragma once
// What the player developer scenes share: the scene's camera, managers, the map-object canvas of
// the players' gauges and the game-control canvas (with the HUD stick's child "VirtualStick"), the
// sample master database, the loading of the palette and the catalogue pieces the players make,
// and the start of the sample deck's players on map 1 of quest 10002 (or another), up to their
// appearance.
#include <span>

#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

inline constexpr int kPlayerWalkQuest = 10002;
inline constexpr int kPlayerMapId = 1;
// The frames a scene gives its players (and first wave) to appear.
inline constexpr int kPlayerAppearFrames = 40;

// The camera (following the current player), the managers, the two canvases and the stick child, the
// player and map managers; the stick's component is added by the caller (without `makeStick` no
// stick child is made and stickObject stays null). Returns the object the scene's in-game manager
// and flow go on ("IngameManager").
engine::GameObject* BuildPlayerMapScene(engine::GameObject*& stickObject, bool makeStick = true);

// Loads the palette and the catalogue's sprite atlases, and registers the given templates and the
// players' gauge and arrow with the manager.
// The load ends with the manager.
engine::Task<void> LoadPlayerPiecesAsync(IngameManagerBase& manager,
                                         std::span<const IngameManagerDefs::LoadedObjects> kinds);

// The project configuration and the sample master database.
void LoadSampleMasterData();

// Gives each player without one a body to see: a yellow disc of 0.9 units on its centre, drawn
// above the monsters (the player templates carry no pictures).
void DrawPlayerStandIns();

// The first `maxPlayer` players of the sample deck instanced solo and started on map 1 of the quest
// (its spawners made when enemies are on), the first slot holding `firstWeaponId` when it is set;
// false when the map failed to load.
engine::Task<bool> StartSampleDeckOnMapAsync(int maxPlayer, engine::CancellationToken token,
                                             int questId = kPlayerWalkQuest, bool enableEnemy = false,
                                             int firstWeaponId = 0);

// The started players appear, take `appearFrames` fixed steps for it, then take control.
engine::Task<void> BringPlayersInAsync(engine::CancellationToken token,
                                       int appearFrames = kPlayerAppearFrames);

// The main camera's follower shows `width` map units across.
void SetMapViewWidth(float width);
