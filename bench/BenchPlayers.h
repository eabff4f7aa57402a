#pragma once
// The player benches' pieces: a map view where map 1 stands, the scene the players stand in, and
// a player of the sample deck made from its template, set up at level 1 as the user's.
#include <cstddef>
#include <string>

#include "BenchBattleScene.h"
#include "engine/anim/AnimComponents.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSeams.h"
#include "multiplayer/slot/SampleDeck.h"

namespace benchplayers {

struct StableMap final : IPlayerMapView {
    bool HasMapObject(int mapId) const override { return mapId == 1; }
    bool IsMapStable(int mapId) const override { return mapId == 1; }
    const MapAnalyzer* GetMapAnalyzer(int) const override { return nullptr; }
    engine::Vector3 GetMapPosition(int) const override { return engine::Vector3::zero; }
    int GetCurrentMapId() const override { return 1; }
    CameraClip GetCameraClip(int) const override { return {}; }
    bool IsMapGameOver(int) const override { return false; }
    int PoisonFogDamage(int, engine::Vector3) const override { return 0; }
};

// The players' components: the engine's, animation, in-game core and player ones.
inline void RegisterPlayerSceneComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    engine::RegisterAnimComponents(registry);
    RegisterInGameCoreComponents(registry);
    RegisterPlayerComponents(registry);
}

// The players' scene: the components registered (the players' unless another list is given;
// register more on `registry` before templates are made) and installed, the map view above, the
// game manager and the sample master data.
class PlayerBenchScene {
  public:
    using ComponentList = void (*)(engine::ComponentRegistry&);
    explicit PlayerBenchScene(ComponentList registerComponents = RegisterPlayerSceneComponents) {
        registerComponents(registry);
        benchbattle::CreateGameAndMasterData();
    }
    PlayerBenchScene(const PlayerBenchScene&) = delete;
    PlayerBenchScene& operator=(const PlayerBenchScene&) = delete;

    engine::ComponentRegistry registry;

  private:
    StableMap map_;
    engine::Installed<const engine::ComponentRegistry>::Scope registryInstall_{registry};
    engine::Installed<IPlayerMapView>::Scope mapInstall_{map_};
};

// Player `id` of sample character `characterId` (1-3), active and set up (run by the device of
// `actorId`); not yet added to the player manager.
inline Player* MakeSamplePlayer(const engine::ComponentRegistry& registry, int id, int characterId,
                                int actorId = 0) {
    const std::string path = std::string(KORVO_SOURCE_DIR) +
                             "/content/assets/Assets/ProjectAssets/InGame/Spine/PlayerSD/" +
                             PlayerManager::TemplateName(characterId) + ".prefab";
    engine::GameObject* object = engine::ObjectTemplate::LoadFile(path).Instantiate(registry);
    object->SetActive(true);
    Player* player = object->GetComponent<Player>();
    InitialPlayerParamNetworkObject slot = SampleDeck()[static_cast<std::size_t>(characterId - 1)];
    slot.PlayerId = id;
    slot.CharacterLevel = slot.WeaponLevel = slot.WeaponRarity = 1;
    slot.HpAdjustRate = slot.AttackAdjustRate = 1.0f;
    player->Setup(id, actorId, id, slot, Player::ControlType::User, 1);
    return player;
}

}  // namespace benchplayers
