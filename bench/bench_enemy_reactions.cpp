// On an open 80 x 80 arena, 1 000 regular monsters of kind 1 (MoveToPlayer, the fire slime's row)
// in damage reactions at once, beside 1 000 of the same monsters walking after a sample player along
// a circle, in the same run; reported as ms per fixed step of each (the walkers' as
// `ms_bare_step`), their ratio `x_of_bare` and the reactions' share of a 60 Hz frame (16.67 ms),
// `x_of_frame`. Each iteration, outside the timing,
// sends the reacting monsters back to their spots with no reaction left and starts them again: half
// blown up by a burst (row 2: a 40-frame arc and a second of wait, past the 60 steps; the flash's
// 30 frames and half a second end with the last of them), half caught by one of ten tornadoes too
// far away for them to arrive (60 steps of pull).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchEnemySpots.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "TestTornadoes.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

using benchenemies::CirclePoint;
using benchenemies::Spot;
using benchtiming::BenchClock;
constexpr int kCount = 1000;
constexpr int kSide = benchenemies::kArenaSide;
constexpr int kSteps = 60;
constexpr int kTornadoes = 10;

struct ReactionArena {
    explicit ReactionArena(ManualClock* clock) : arena(kSide) {
        RegisterInGameCoreComponents(components.registry);
        RegisterPlayerComponents(components.registry);
        InGameLayerCollision::Apply();
        benchbattle::CreateGameAndMasterData();
        enemies = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemies->StartIngame();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        cameraObject->transform()->SetPosition(Vector3(kSide / 2.0f, kSide / 2.0f, -10.0f));
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        benchbattle::RunFrame(clock);
        player = benchplayers::MakeSamplePlayer(components.registry, 1, 1);
        players->AddPlayer(player);
        players->InstancePlayers({}, 0, 1);
        for (int i = 0; i < kTornadoes; ++i) {
            enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[i + 1];
            tornado.position = Vector3(static_cast<float>(i) * 8.0f + 4.0f, kSide + 200.0f, 0.0f);
            tornado.power = 0.05f;
        }
    }

    // The monsters of row 101 on their spots, played.
    std::vector<EnemySpriteSmallObject*> MakeMonsters() {
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<EnemySpriteSmallObject*> made;
        for (int i = 0; i < kCount; ++i) {
            EnemyObject* enemy = enemyarena::SetUpSampleEnemy(shape, components.registry, arena, 101, Spot(i),
                                                              0, static_cast<std::uint16_t>(i + 1));
            enemy->Play();
            made.push_back(static_cast<EnemySpriteSmallObject*>(enemy));
        }
        return made;
    }

    enemyarena::EnemyComponentRegistry components;
    enemyarena::OpenArena arena;
    EnemyManager* enemies = nullptr;
    Player* player = nullptr;
    benchplayers::StableMap map;
    Installed<IPlayerMapView>::Scope mapInstall{map};
    enemytest::TestTornadoes tornadoes;
    Installed<IEnemyTatsumakiRegistry>::Scope tornadoInstall{tornadoes};
};

// Back on its spot with no reaction left (its body's end of the reaction it had), then the next
// one: even monsters blown up by a burst, odd ones caught by a tornado.
void Restart(EnemySpriteSmallObject& monster, int i, int round) {
    if (const auto& running = monster.currentDamageReactionProcesser) {
        const bool tornado = running->CausedDamgeType() == DamageDefs::Enemy::Tatsumaki;
        running->CancelProcess();
        if (tornado)
            monster.OnFinishTatsumaki();
        else
            monster.OnFinishBlowup();
    }
    monster.transform()->SetPosition(Spot(i));
    monster.GetComponent<Rigidbody2D>()->SetVelocity(Vector2(0.0f, 0.0f));
    if (i % 2 == 0)
        monster.SetDamageActionState(1, round * kCount + i + 1, DamageDefs::Enemy::BlowUpByBurstAttack,
                                     EnemyObject::KnockbackType::None, std::nullopt, 90.0f, 0.0f);
    else
        monster.StartTatsumakiByLocal(1, i % kTornadoes + 1);
}

void SetActive(const std::vector<EnemySpriteSmallObject*>& monsters, bool active) {
    for (EnemySpriteSmallObject* monster : monsters)
        monster->gameObject()->SetActive(active);
}

}  // namespace

void BM_ReactionsStepBesideWalkers(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ReactionArena scene(clock);
        scene.player->transform()->SetPosition(CirclePoint(0));
        const std::vector<EnemySpriteSmallObject*> reacting = scene.MakeMonsters();
        const std::vector<EnemySpriteSmallObject*> walking = scene.MakeMonsters();
        SetActive(walking, false);
        benchbattle::RunFrame(clock);
        BenchClock::duration reactionTime{}, walkTime{};
        int step = 0;
        int round = 0;
        int reacted = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < kCount; ++i)
                Restart(*reacting[static_cast<std::size_t>(i)], i, round);
            benchbattle::RunFrame(clock);
            state.ResumeTiming();
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                benchbattle::RunFrame(clock);
            reactionTime += BenchClock::now() - start;

            state.PauseTiming();
            for (const EnemySpriteSmallObject* monster : reacting)
                reacted += monster->GetPhase() != EnemySpriteSmallObject::ActionPhase ? 1 : 0;
            SetActive(reacting, false);
            SetActive(walking, true);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s, ++step) {
                scene.player->transform()->SetPosition(CirclePoint(step));
                benchbattle::RunFrame(clock);
            }
            walkTime += BenchClock::now() - start;
            state.PauseTiming();
            SetActive(walking, false);
            SetActive(reacting, true);
            state.ResumeTiming();
        }
        benchtiming::ReportStepsBesideBare(state, "ms_reaction_step", reactionTime, walkTime, kSteps);
        // Still in a reaction at the end of the 60 steps, per iteration: every monster should be.
        state.counters["reacting_at_end"] =
            static_cast<double>(reacted) / static_cast<double>(state.iterations());
        if (reacted < static_cast<int>(state.iterations()) * kCount * 9 / 10)
            state.SkipWithError("most monsters were no longer reacting at the end of the steps");
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_ReactionsStepBesideWalkers)->Unit(benchmark::kMillisecond);
