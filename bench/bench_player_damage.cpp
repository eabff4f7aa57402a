// 10 000 Player::Damage calls per fixed step on a player in Control (the game-end, owner and HP
// checks, the invincibility chain, the re-hit history, defence and rates, the record of each
// attack id), beside as many plain HP subtractions, in the same run; reported as ns per damage
// call, ns per subtraction and their ratio `x_of_subtraction`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BenchTiming.h"
#include "engine/anim/AnimComponents.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/FirstProcessManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/slot/SampleDeck.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
constexpr int kCallsPerStep = 10000;
constexpr int kPlentyOfHp = 1 << 30;

struct StableMap final : IPlayerMapView {
    bool HasMapObject(int mapId) const override { return mapId == 1; }
    bool IsMapStable(int mapId) const override { return mapId == 1; }
    const MapAnalyzer* GetMapAnalyzer(int) const override { return nullptr; }
    Vector3 GetMapPosition(int) const override { return Vector3::zero; }
    int GetCurrentMapId() const override { return 1; }
    CameraClip GetCameraClip(int) const override { return {}; }
    bool IsMapGameOver(int) const override { return false; }
    int PoisonFogDamage(int, Vector3) const override { return 0; }
};

}  // namespace

void BM_PlayerDamageAgainstPlainSubtraction(benchmark::State& state) {
    ManualClock* clock = &PlayerLoop::ResetForTests();
    SceneManager::RegisterSceneBuilder("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench");
    {
        ComponentRegistry registry;
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterInGameCoreComponents(registry);
        RegisterPlayerComponents(registry);
        const Installed<const ComponentRegistry>::Scope registryInstall(registry);
        StableMap map;
        const Installed<IPlayerMapView>::Scope mapInstall(map);
        GameObject* game = GameObject::Create("GameManager");
        game->AddComponent<GameManager>();
        game->AddComponent<FirstProcessManager>();
        auto* master = GameObject::Create("MasterDataManager")->AddComponent<MasterDataManager>();
        master->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();
        const std::string path = std::string(KORVO_SOURCE_DIR) +
                                 "/content/assets/Assets/ProjectAssets/InGame/Spine/PlayerSD/" +
                                 PlayerManager::TemplateName(1) + ".prefab";
        GameObject* object = ObjectTemplate::LoadFile(path).Instantiate(registry);
        object->SetActive(true);
        Player* player = object->GetComponent<Player>();
        InitialPlayerParamNetworkObject slot = SampleDeck()[0];
        slot.PlayerId = 1;
        slot.CharacterLevel = slot.WeaponLevel = slot.WeaponRarity = 1;
        slot.HpAdjustRate = slot.AttackAdjustRate = 1.0f;
        player->Setup(1, 0, 1, slot, Player::ControlType::User, 1);
        players->AddPlayer(player);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        clock->Advance(1.0 / 60);
        PlayerLoop::RunFrame();

        BenchClock::duration damageTime{}, plainTime{};
        int attackId = 0;
        long long taken = 0;
        int hp = kPlentyOfHp;
        for (auto _ : state) {
            player->statuses.MaxHp = kPlentyOfHp;
            player->statuses.SetCurrentHp(kPlentyOfHp);
            player->damageHistory.Reset();
            BenchClock::time_point start = BenchClock::now();
            for (int i = 0; i < kCallsPerStep; ++i)
                taken += player->Damage(nullptr, 40, 1.0f, 1.0f, DamageDefs::Player::Direct,
                                        ElementDefs::Type::None, ++attackId, InGameBuffDefs::Kind{},
                                        std::nullopt, std::nullopt, false);
            player->damageHistory.HistoryProgress(1.0f);
            damageTime += BenchClock::now() - start;
            start = BenchClock::now();
            for (int i = 0; i < kCallsPerStep; ++i) {
                hp = std::max(0, hp - (i & 7));
                benchmark::DoNotOptimize(hp);
            }
            plainTime += BenchClock::now() - start;
            hp = kPlentyOfHp;
        }
        benchmark::DoNotOptimize(taken);
        const double calls = static_cast<double>(state.iterations()) * kCallsPerStep;
        if (static_cast<double>(taken) != calls) state.SkipWithError("a damage call was not taken");
        const double damageNs = benchtiming::NanosecondsPerItem(damageTime, calls);
        const double plainNs = benchtiming::NanosecondsPerItem(plainTime, calls);
        state.counters["ns_damage_call"] = damageNs;
        state.counters["ns_subtraction"] = plainNs;
        state.counters["x_of_subtraction"] = damageNs / plainNs;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_PlayerDamageAgainstPlainSubtraction);
