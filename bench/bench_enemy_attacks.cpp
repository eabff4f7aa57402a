// The enemy attacks on an open 80 x 80 arena, each beside a plain stand-in of the same count in the
// same run, reported as ms per fixed step of each and their ratio `x_of_bare`, and as a share of
// a 60 Hz frame (16.67 ms), `x_of_frame`:
// - 800 regular monsters of kind 1 (MoveToPlayer, row 101) chasing the sample player that walks a
//   circle, and 200 poison cobras (row 106) walking up to it and lobbing their poison shots, which
//   burst into their explosions (row 7) from the attack pools; beside 1 000 bare bodies pushed
//   toward the same point;
// - 5 000 straight simple shots (the shot base with a straight move, a long life, bouncing off
//   the arena's walls and passing through the player's damage collision: both trigger
//   contacts); beside 5 000 bare trigger sensors moved the same way by their transforms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "engine/anim/AnimComponents.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/catalogue/pools/StandInAttackObject.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr int kChasers = 800;
constexpr int kCobras = 200;
constexpr int kShots = 5000;
constexpr int kSide = 80;
constexpr int kSteps = 60;
constexpr int kAttackPool = 400;
const std::string kAttackFolder =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Common/Enemy/Attack/";

Vector3 Target(int step) {
    const float angle = static_cast<float>(step) * 0.01f;
    return Vector3(kSide / 2.0f + 30.0f * std::cos(angle), kSide / 2.0f + 30.0f * std::sin(angle), 0.0f);
}

Vector3 Spot(int i) {
    return Vector3(1.0f + static_cast<float>(i % 40) * 1.95f, 1.0f + static_cast<float>(i / 40) * 3.1f, 0.0f);
}

// The flight of shot i: from its spot at 6 units/s in a direction of its own.
float AngleOf(int i) {
    return static_cast<float>((i * 37) % 360);
}

// A shot that flies straight; its walls bounce it (the base's rule).
class BenchStraightShot final : public EnemyAttackSimpleBulletBaseObject {
  protected:
    void MoveProgress(float dt) override {
        const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
        transform()->SetPosition(transform()->position() + MathMisc::AngleToDirection(angle) * step);
    }
};

class BenchIngameManager final : public IngameManagerBase {};

// Objects of `layer` with a body and a circle of `radius` (a trigger when asked), inactive until
// their turn.
class BareObjects {
  public:
    BareObjects(int count, int layer, float radius, bool trigger) {
        for (int i = 0; i < count; ++i) {
            GameObject* object = GameObject::Create("Bare");
            object->SetLayer(layer);
            object->transform()->SetPosition(Spot(i % 1000) +
                                             Vector3(0.3f * static_cast<float>(i / 1000), 0, 0));
            auto* body = object->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0.0f);
            body->SetDrag(5.0f);
            auto* circle = object->AddComponent<CircleCollider2D>();
            circle->SetRadius(radius);
            circle->SetIsTrigger(trigger);
            object->SetActive(false);
            bodies.push_back(body);
            pushers.emplace_back(*body);
        }
    }
    void SetActive(bool active) {
        for (Rigidbody2D* body : bodies)
            body->gameObject()->SetActive(active);
    }
    std::vector<Rigidbody2D*> bodies;
    std::vector<IngameUtility::AcceleratorLight> pushers;
};

// Runs kSteps frames of the subject (drive before each) and kSteps of the bare stand-ins (bare
// before each) per iteration, swapping which of them is active; the figures go in the counters.
template <class Drive, class Bare, class Swap>
void TimeAgainstBare(benchmark::State& state, ManualClock* clock, Drive drive, Bare bare, Swap swap) {
    BenchClock::duration subjectTime{}, bareTime{};
    int step = 0;
    for (auto _ : state) {
        BenchClock::time_point start = BenchClock::now();
        for (int s = 0; s < kSteps; ++s, ++step) {
            drive(step);
            benchbattle::RunFrame(clock);
        }
        subjectTime += BenchClock::now() - start;
        state.PauseTiming();
        swap(true);
        state.ResumeTiming();
        start = BenchClock::now();
        for (int s = 0; s < kSteps; ++s) {
            bare(step + s);
            benchbattle::RunFrame(clock);
        }
        bareTime += BenchClock::now() - start;
        state.PauseTiming();
        swap(false);
        state.ResumeTiming();
    }
    benchtiming::ReportStepsBesideBare(state, "ms_attack_step", subjectTime, bareTime, kSteps);
}

// The components, the game and master data, the players' map, the enemy manager in game, the
// in-game manager with the cobras' shot and explosion pools, the arena and a camera over it, and
// the sample player at the circle's start.
struct AttackScene {
    explicit AttackScene(ManualClock* clock) : arena(kSide) {
        RegisterEngineComponents(registry);
        RegisterAnimComponents(registry);
        RegisterInGameCoreComponents(registry);
        RegisterInGameCatalogueComponents(registry);
        RegisterCatalogueStandIns(registry);
        RegisterPlayerComponents(registry);
        RegisterEnemyComponents(registry);
        benchbattle::CreateGameAndMasterData();
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        enemies = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemies->StartIngame();
        auto* ingame = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
        benchbattle::RunFrame(clock);
        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose}) {
            const std::string name(IngameManagerBase::IngameCommonResources()[kind].AssetName());
            ingame->RegisterActualLoadedObject(std::make_shared<ObjectTemplate>(
                ObjectTemplate::Parse(name, R"({"root": {"name": ")" + name + R"(", "components": []}})")));
        }
        for (const char* name : {"EnemyAttackPoisonCobraBullet", "EnemyAttackPoisonCobraExplosion"})
            ingame->RegisterActualLoadedObject(
                std::make_shared<ObjectTemplate>(ObjectTemplate::LoadFile(kAttackFolder + name + ".prefab")));
        ingame->CreatePoolSet(10);
        for (Kind kind : {Kind::EnemyAttackPoisonCobraBullet, Kind::EnemyAttackPoisonCobraExplosion})
            ingame->Pool()->RegisterAttackPool(kind, kAttackPool);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        cameraObject->transform()->SetPosition(Vector3(kSide / 2.0f, kSide / 2.0f, -10.0f));
        players->SetMultiPlayFlag(false, false, 0);
        player = benchplayers::MakeSamplePlayer(registry, 1, 1);
        players->AddPlayer(player);
        players->InstancePlayers({}, 0, 1);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        player->transform()->SetPosition(Target(0));
    }
    ComponentRegistry registry;
    Installed<const ComponentRegistry>::Scope install{registry};
    benchplayers::StableMap map;
    Installed<IPlayerMapView>::Scope mapInstall{map};
    enemyarena::OpenArena arena;
    PlayerManager* players = nullptr;
    EnemyManager* enemies = nullptr;
    Player* player = nullptr;
};

}  // namespace

void BM_ChasersAndLobbingCobrasAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        AttackScene scene(clock);
        const ObjectTemplate slime = enemyarena::LoadFireSlimeTemplate();
        const ObjectTemplate cobra = ObjectTemplate::LoadFile(
            std::string(KORVO_SOURCE_DIR) +
            "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/EnemyWaterPoisonCobra.prefab");
        std::vector<EnemyObject*> monsters;
        for (int i = 0; i < kChasers + kCobras; ++i) {
            const bool isCobra = i % 5 == 4;
            EnemyObject* monster = enemyarena::SetUpSampleEnemy(isCobra ? cobra : slime, scene.registry,
                                                                scene.arena, isCobra ? 106 : 101, Spot(i), 0,
                                                                static_cast<std::uint16_t>(i + 1));
            monster->Play();
            monsters.push_back(monster);
        }
        BareObjects bare(kChasers + kCobras, 6, 0.3f, false);
        benchbattle::RunFrame(clock);
        ObjectPools* pools = IngameManagerBase::Instance()->Pool();
        int lentMost = 0;
        TimeAgainstBare(
            state, clock,
            [&](int step) {
                scene.player->transform()->SetPosition(Target(step));
                const int lent =
                    kAttackPool - pools->attackSkillPools().CountInactive(Kind::EnemyAttackPoisonCobraBullet);
                lentMost = std::max(lentMost, lent);
            },
            [&](int step) {
                const Vector3 target = Target(step);
                for (std::size_t i = 0; i < bare.bodies.size(); ++i) {
                    const Vector2 p = bare.bodies[i]->position();
                    bare.pushers[i].AccelerateByEachFrame(
                        (target - Vector3(p.x, p.y, 0.0f)).normalized() * 0.8f, false);
                }
            },
            [&](bool bareTurn) {
                for (EnemyObject* monster : monsters)
                    monster->gameObject()->SetActive(!bareTurn);
                bare.SetActive(bareTurn);
            });
        state.counters["shots_in_flight_most"] = lentMost;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_ChasersAndLobbingCobrasAgainstBareBodies)->Unit(benchmark::kMillisecond);

void BM_StraightShotsAgainstBareSensors(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        AttackScene scene(clock);
        std::vector<BenchStraightShot*> shots;
        for (int i = 0; i < kShots; ++i) {
            GameObject* object = GameObject::Create("Shot");
            object->SetLayer(EnemyAttackSimpleBulletBaseObject::EnemyBulletLayer);
            object->SetTag("EnemyBullet");
            object->transform()->SetPosition(Spot(i % 1000) +
                                             Vector3(0.3f * static_cast<float>(i / 1000), 0, 0));
            object->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
            auto* circle = object->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.15f);
            circle->SetIsTrigger(true);
            auto* shot = object->AddComponent<BenchStraightShot>();
            shot->Setup(AngleOf(i), 10, 1.0f, 1.0f, 6.0f, 1e9f, ElementDefs::Type::None,
                        KorvoMasterData::MasterEnemyAttack::WallAction::Bound, true,
                        InGameBuffDefs::Kind::None, 1.0f, 0, false, std::nullopt, true, {}, {});
            shots.push_back(shot);
        }
        BareObjects bare(kShots, EnemyAttackSimpleBulletBaseObject::EnemyBulletLayer, 0.15f, true);
        benchbattle::RunFrame(clock);
        TimeAgainstBare(
            state, clock, [&](int step) { scene.player->transform()->SetPosition(Target(step)); },
            [&](int) {
                // The same flight by the transforms, turned back at the arena's edges.
                for (std::size_t i = 0; i < bare.bodies.size(); ++i) {
                    Transform* t = bare.bodies[i]->transform();
                    Vector3 p =
                        t->position() + MathMisc::AngleToDirection(AngleOf(static_cast<int>(i))) * 0.1f;
                    if (p.x < 0.0f || p.x > kSide) p.x = kSide / 2.0f;
                    if (p.y < 0.0f || p.y > kSide) p.y = kSide / 2.0f;
                    t->SetPosition(p);
                }
            },
            [&](bool bareTurn) {
                for (BenchStraightShot* shot : shots)
                    shot->gameObject()->SetActive(!bareTurn);
                bare.SetActive(bareTurn);
            });
        int inside = 0;
        for (const BenchStraightShot* shot : shots) {
            const Vector3 p = shot->transform()->position();
            inside += p.x > -1.0f && p.x < kSide + 1.0f && p.y > -1.0f && p.y < kSide + 1.0f ? 1 : 0;
        }
        state.counters["shots_inside_walls"] = inside;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_StraightShotsAgainstBareSensors)->Unit(benchmark::kMillisecond);
