/*
 * Stages one enemy wave on a map and reports, when its flow object is destroyed, what the last
 * observed frame held. Start launches a coroutine that loads the data, the templates and the
 * sample deck and, as its last step, stores the map of the started wave. LateUpdate idles until
 * that reference resolves, then rewrites two summary strings each frame. OnDestroy logs only those
 * strings, so it needs neither the map nor its enemies to be still there.
 */
#include "devtools/SpawnerField.h"

#include <string>
#include <vector>

#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/enemies/core/EnemyAppearSign.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kSpawnerFieldQuest = 10003;
constexpr int kMapId = 1;
constexpr int kEnemyPoolCapacity = 48;
constexpr const char* kSpawnerFieldTag = "[SpawnerField] ";
using EnemyKind = EnemyDefs::Kind;
const EnemyKind kFieldEnemyKinds[] = {EnemyKind::FireSlime, EnemyKind::WaterBird, EnemyKind::WoodRabbit,
                                      EnemyKind::WaterPoisonCobra};

class SpawnerFieldIngameManager final : public IngameManagerBase {};

class SpawnerFieldFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Task<void> RunAsync();
    // The number of signs showing.
    static int CountSigns();

    ObjectRef<MapObject> map_;
    // Empty until LateUpdate has seen a map; OnDestroy takes the empty string as the sign that the
    // wave never began.
    std::string endLine_;
    std::string signLine_;
};

Task<void> SpawnerFieldFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<SpawnerFieldIngameManager>();
        // The order matters: the enemy templates and their pool come before the wave that draws on
        // them, and the deck must be on the map before the first wave is started.
        co_await LoadEnemyFieldAsync(*catalogue, kFieldEnemyKinds, kEnemyPoolCapacity, token);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, kSpawnerFieldQuest, true);
        // A refused start ends the coroutine without a message here; map_ stays empty, so
        // OnDestroy reports the failure.
        if (!started) co_return;
        map_ = co_await StartFirstWaveAsync(kMapId, kPlayerAppearFrames, token);
    } catch (const OperationCanceledException&) {
        // Cancellation comes from the destroy token and is passed on, so that ending the scene
        // early is not logged as an error by the handler below.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kSpawnerFieldTag) + error.what());
    }
}

int SpawnerFieldFlow::CountSigns() {
    return static_cast<int>(FindObjectsByType<EnemyAppearSign>().size());
}

void SpawnerFieldFlow::LateUpdate() {
    MapObject* map = map_.Get();
    if (!map) return;
    DrawPlayerStandIns();
    const int signs = CountSigns();
    int alive = 0;
    // Counts entries whose reference still resolves and whose enemy is not dead. With 10
    // registered, 2 of them dead and 1 gone, the line reads "registered 10, alive 7".
    for (const auto& [spawnerId, table] : map->GetEnemyDictionary())
        for (const auto& [enemyId, enemy] : table)
            if (const EnemyObject* live = enemy.Get(); live && !live->isDead) ++alive;
    const std::string frame =
        std::string(kSpawnerFieldTag) + "Frame " + std::to_string(Time::frameCount()) + ": ";
    endLine_ =
        frame + "registered " + std::to_string(map->GetEnemyCount()) + ", alive " + std::to_string(alive);
    signLine_ = frame + "appear signs " + std::to_string(signs);
}

void SpawnerFieldFlow::OnDestroy() {
    if (endLine_.empty())
        Debug::LogError(std::string(kSpawnerFieldTag) + "The wave never started on map 1 of quest 10003");
    else {
        Debug::Log(endLine_);
        Debug::Log(signLine_);
    }
}

}  // namespace

void BuildSpawnerField(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    // Must sit on the same object as the flow, since RunAsync fetches it with GetComponent and
    // dereferences the result.
    flow->AddComponent<SpawnerFieldIngameManager>();
    flow->AddComponent<SpawnerFieldFlow>();
}
