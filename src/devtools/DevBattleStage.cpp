/*
 * Builds by code the objects a developer battle scene needs. BuildDevBattleStage creates the
 * camera and the managers and returns the camera; AddDevMapManager is a separate call that adds
 * the map manager with its lights and returns it.
 */
#include "devtools/DevBattleStage.h"

#include "assets/AssetCrateManager.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

using namespace engine;

Camera* BuildDevBattleStage() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0.1f, 0.12f, 0.16f, 1.0f));
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    GameObject::Create("CameraAfterUpdateManager")->AddComponent<CameraAfterUpdateManager>();
    // Both components sit on one object, so destroying it takes the game manager and its first
    // process together.
    GameObject* game = GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    game->AddComponent<FirstProcessManager>();
    GameObject::Create("Managers")->AddComponent<MasterDataManager>();
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
    return camera;
}

MapManager* AddDevMapManager() {
    MapManager* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
    // The global light is the first argument and the spot light the second; C++ leaves open which
    // of the two is created first, so nothing may rely on their creation order.
    maps->SetLights(GameObject::Create("Global Light")->AddComponent<Light2D>(),
                    GameObject::Create("Spot Light")->AddComponent<Light2D>());
    return maps;
}
