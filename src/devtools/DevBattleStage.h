#pragma once
// The stage of the developer battle scenes: the main camera (dark background, at z -10) with the
// camera followers' manager, the game manager with its first process, the master data, asset and
// room gateway managers; and the map manager with its two lights.
namespace engine {
class Camera;
}  // namespace engine
class MapManager;

engine::Camera* BuildDevBattleStage();
MapManager* AddDevMapManager();
