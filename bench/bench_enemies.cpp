// On an open 80 x 80 arena, beside 1 000 bare bodies pushed by AcceleratorLight toward a point that
// circles the arena, in the same run; reported as ms per fixed step of each and their ratio
// `x_of_bare`, and as a share of a 60 Hz frame (16.67 ms), `x_of_frame`:
// - 1 000 enemies walking toward that point (their fixed step: enemy clock, move speed, knockback,
//   the map-outside check, the animation culling by a main camera over the arena's middle, the
//   contact check against a sample player whose hurt box (a trigger over the whole arena) every
//   enemy overlaps: each step every enemy out of its cooldown measures its distance to the
//   player, who stands on one enemy in turn, so that one is in reach and strikes it (30 frames of
//   cooldown); the enemy manager's advance of their damage histories, each holding entries);
// - 1 000 regular monsters of kind 1 (MoveToPlayer) chasing a sample player that walks along that
//   circle (their fixed step: enemy clock, buffs (none on), move speed, the target choice every 8
//   frames, the behaviour, the map-outside observer, the culling);
// - 1 000 regular monsters of the fourteen kinds of rows 111-124 (shooters, arrivals, loopers, the
//   boar, the ant, the armor, the reaper, the hound and the dragon, about 71 of each) on their
//   templates, attacking the sample player (kept at full HP) that walks that circle, with their
//   attack objects lent from the pools and live; beside 1 000 monsters of kind 1 (row 101) chasing
//   it in the same run (`ms_bare_step` and `x_of_bare` are against those chasers). Attack objects
//   in flight stand still (inactive) during the chasers' steps. `monsters_left` counts the
//   monsters still on the arena at the end (killer ants leave by their blast), `objects_lent_most`
//   the attack objects in use at once at most.
// - the same with the ten kinds of rows 125-134 (jackalope, minotaur, cactus, sphinx, seahorse,
//   physalia, evil star, giant mummy, vicious pudding, anemone; 100 of each; the puddings' spawner
//   row names a split spawner, so they throw, though none stands on the arena);
// - the same with the six elites of rows 141-146 (merman, spider, scorpion, yeti, hammer,
//   coelacanth; about 167 of each), timed once their fade-in entrance has ended;
// - 256 dog costumes following their enemies, beside the same enemies alone (see that case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchEnemySpots.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/AcceleratorLight.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"
#include "ingame/enemies/core/EnemyDogifyVisualManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/SpawnerTables.h"

using namespace engine;

namespace {

using benchenemies::Spot;
using benchtiming::BenchClock;
constexpr int kCount = 1000;
constexpr int kSide = benchenemies::kArenaSide;
constexpr int kSteps = 60;
// One frame at 60 Hz.

Vector3 Target(int step) {
    return benchenemies::CirclePoint(step);
}

// The fire slime's template (the regular-monster body) set up count times as row 101 on the arena;
// played (appearance, then the behaviour) when asked.
std::vector<EnemyObject*> MakeEnemies(const ComponentRegistry& registry, enemyarena::OpenArena& arena,
                                      bool play, int count = kCount) {
    const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
    std::vector<EnemyObject*> enemies;
    for (int i = 0; i < count; ++i) {
        EnemyObject* enemy = enemyarena::SetUpSampleEnemy(shape, registry, arena, 101, Spot(i), 0,
                                                          static_cast<std::uint16_t>(i + 1));
        if (play) enemy->Play();
        enemies.push_back(enemy);
    }
    return enemies;
}

// kCount bodies of the enemies' layer and size, inactive until their turn.
class BareBodies {
  public:
    BareBodies() {
        pushers_.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            GameObject* object = GameObject::Create("Bare");
            object->SetLayer(6);
            object->transform()->SetPosition(Spot(i));
            auto* body = object->AddComponent<Rigidbody2D>();
            body->SetGravityScale(0.0f);
            body->SetMass(1.0f);
            body->SetDrag(5.0f);
            object->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
            object->SetActive(false);
            bodies_.push_back(body);
            pushers_.emplace_back(*body);
        }
    }
    void SetActive(bool active) {
        for (Rigidbody2D* body : bodies_)
            body->gameObject()->SetActive(active);
    }
    // One step toward the point of the step.
    void Push(int step) {
        const Vector3 target = Target(step);
        for (int i = 0; i < kCount; ++i) {
            const Vector2 p = bodies_[static_cast<std::size_t>(i)]->position();
            pushers_[static_cast<std::size_t>(i)].AccelerateByEachFrame(
                (target - Vector3(p.x, p.y, 0.0f)).normalized() * 0.8f, false);
        }
    }

  private:
    std::vector<Rigidbody2D*> bodies_;
    std::vector<IngameUtility::AcceleratorLight> pushers_;
};

// kSteps frames of the enemies (with `drive` before each), then kSteps of the bare bodies, per
// iteration; the figures go in the state's counters.
template <class Drive>
void TimeAgainstBareBodies(benchmark::State& state, ManualClock* clock,
                           const std::vector<EnemyObject*>& enemies, BareBodies& bare, Drive drive) {
    BenchClock::duration enemyTime{}, bareTime{};
    int step = 0;
    for (auto _ : state) {
        BenchClock::time_point start = BenchClock::now();
        for (int s = 0; s < kSteps; ++s, ++step) {
            drive(step);
            benchbattle::RunFrame(clock);
        }
        enemyTime += BenchClock::now() - start;

        state.PauseTiming();
        for (EnemyObject* enemy : enemies)
            enemy->gameObject()->SetActive(false);
        bare.SetActive(true);
        state.ResumeTiming();
        start = BenchClock::now();
        for (int s = 0; s < kSteps; ++s) {
            bare.Push(step + s);
            benchbattle::RunFrame(clock);
        }
        bareTime += BenchClock::now() - start;
        state.PauseTiming();
        bare.SetActive(false);
        for (EnemyObject* enemy : enemies)
            enemy->gameObject()->SetActive(true);
        state.ResumeTiming();
    }
    benchtiming::ReportStepsBesideBare(state, "ms_enemy_step", enemyTime, bareTime, kSteps);
}

// The scene both benches stand on: the components (with the in-game core's and the players'), the
// game and master data, the enemy manager in game, the arena and a main camera over its middle.
struct ArenaScene {
    explicit ArenaScene(ManualClock* clock) : arena(kSide) {
        RegisterInGameCoreComponents(components.registry);
        RegisterPlayerComponents(components.registry);
        benchbattle::CreateGameAndMasterData();
        enemies = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemies->StartIngame();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(10.0f);
        cameraObject->transform()->SetPosition(Vector3(kSide / 2.0f, kSide / 2.0f, -10.0f));
    }
    enemyarena::EnemyComponentRegistry components;
    enemyarena::OpenArena arena;
    EnemyManager* enemies = nullptr;
};

// The sample player, alone in its manager (the frame caches, no further player).
Player* AddLonePlayer(ArenaScene& scene, ManualClock* clock) {
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    benchbattle::RunFrame(clock);
    Player* player = benchplayers::MakeSamplePlayer(scene.components.registry, 1, 1);
    players->AddPlayer(player);
    players->InstancePlayers({}, 0, 1);
    return player;
}

const std::string kCommonFolder =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Common/";
const std::string kSpriteFolder =
    std::string(KORVO_SOURCE_DIR) + "/content/assets/Assets/ProjectAssets/InGame/Enemy/Sprite/";
constexpr int kAttackPoolDepth = 200;
// More than the longest entrance (an elite's fade-in, 150 frames).
constexpr int kEntranceFramesMost = 300;

class BenchIngameManager final : public IngameManagerBase {};

// The in-game manager with every attack object's template, the warning circle's and the boar's
// dust's, the appear sign's and the disappear effect's, the dog costume's and its smoke's, and a
// pool of each pooled attack object.
void MakeAttackPools(ComponentRegistry& registry) {
    RegisterInGameCatalogueComponents(registry);
    auto* ingame = GameObject::Create("IngameManager")->AddComponent<BenchIngameManager>();
    using Loaded = IngameManagerDefs::LoadedObjects;
    std::vector<Loaded> kinds = {
        Loaded::EnemyAttackAreaCircle,     Loaded::AttackingSignRect,
        Loaded::EnemyBoarDashEffect,       Loaded::EnemyDisappearEffect_GeneralPurpose,
        Loaded::TapSkillPetRifyDogCostume, Loaded::TapSkillPetRifySmokeEffect};
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        kinds.push_back(entry.kind);
    for (Loaded kind : kinds)
        ingame->RegisterActualLoadedObject(std::make_shared<ObjectTemplate>(ObjectTemplate::LoadFile(
            kCommonFolder + std::string(IngameManagerBase::IngameCommonResources()[kind].address))));
    ingame->CreatePoolSet(10);
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        if (entry.pooled) ingame->Pool()->RegisterAttackPool(entry.kind, kAttackPoolDepth);
}

}  // namespace

void BM_EnemiesStepAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ArenaScene scene(clock);
        benchplayers::StableMap map;
        const Installed<IPlayerMapView>::Scope mapInstall(map);
        Player* player = AddLonePlayer(scene, clock);
        player->transform()->SetPosition(Spot(0));
        player->currentStateEventId = Player::StateEventId::Control;
        player->RequestEnableContactDamage(true);
        const std::int32_t playerHp = player->statuses.CurrentHp();
        // The hurt box follows the player; from anywhere in the arena it covers every enemy.
        GameObject* hurtBox = GameObject::Create("PlayerDamageCollision", player->transform());
        hurtBox->SetTag(PlayerDamageCollisionObject::Tag);
        auto* sensor = hurtBox->AddComponent<CircleCollider2D>();
        sensor->SetIsTrigger(true);
        hurtBox->AddComponent<PlayerDamageCollisionObject>()->Setup(*player, kSide * 1.5f, {});

        const std::vector<EnemyObject*> enemies = MakeEnemies(scene.components.registry, scene.arena, false);
        BareBodies bare;
        benchbattle::RunFrame(clock);
        // Without control the enemies skip the player: the loop below then does not run.
        if (!player->CanUserControl()) state.SkipWithError("the player takes no contact: not under control");
        int outside = 0;
        TimeAgainstBareBodies(state, clock, enemies, bare, [&](int step) {
            const Vector3 target = Target(step);
            // On the centre of the enemy of the step: that one is within reach.
            player->transform()->SetPosition(
                enemies[static_cast<std::size_t>(step % kCount)]->GetCenterPosition());
            player->statuses.SetCurrentHp(playerHp);
            for (int i = 0; i < kCount; ++i) {
                EnemyObject* enemy = enemies[static_cast<std::size_t>(i)];
                if (i % 60 == step % 60) enemy->StartKnockback(EnemyObject::KnockbackType::Small, 45.0f);
                if (i % 30 == step % 30)
                    enemy->SetDamageHistory(static_cast<std::uint8_t>(step % 255 + 1), 30);
                enemy->Move(enemy->MoveSpeed, (target - enemy->transform()->position()).normalized(), true);
                outside += enemy->CheckOutsideOfMap() ? 1 : 0;
            }
        });
        benchmark::DoNotOptimize(outside);
        int cooling = 0;
        for (const EnemyObject* enemy : enemies)
            cooling += enemy->PlayerContactDamageHistory().IsPossibleDamage(player->PlayerId) ? 0 : 1;
        state.counters["contact_cooling"] = cooling;
        if (cooling == 0 && !state.error_occurred())
            state.SkipWithError("no enemy struck the player standing on it");
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_EnemiesStepAgainstBareBodies)->Unit(benchmark::kMillisecond);

void BM_ChasersStepAgainstBareBodies(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ArenaScene scene(clock);
        benchplayers::StableMap map;
        const Installed<IPlayerMapView>::Scope mapInstall(map);
        Player* player = AddLonePlayer(scene, clock);
        player->transform()->SetPosition(Target(0));
        const std::vector<EnemyObject*> enemies = MakeEnemies(scene.components.registry, scene.arena, true);
        BareBodies bare;
        benchbattle::RunFrame(clock);
        TimeAgainstBareBodies(state, clock, enemies, bare,
                              [&](int step) { player->transform()->SetPosition(Target(step)); });
        int chasing = 0;
        for (const EnemyObject* enemy : enemies)
            chasing += enemy->GetChasingPlayerId() == 1 ? 1 : 0;
        state.counters["chasing"] = chasing;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_ChasersStepAgainstBareBodies)->Unit(benchmark::kMillisecond);

namespace {

// A sample monster row and its body's template (the file name after "Enemy"); a monster that starts
// others has a spawner row naming the quest-area uid of its split.
struct SampleMonster {
    const char* body;
    int row;
    int splitUid = 0;
};

// kCount monsters of the rows in turn, their attack objects live, stepped beside kCount kind-1
// chasers of the same run.
void StepMonstersBesideChasers(benchmark::State& state, std::span<const SampleMonster> kinds) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ArenaScene scene(clock);
        benchplayers::StableMap map;
        const Installed<IPlayerMapView>::Scope mapInstall(map);
        MakeAttackPools(scene.components.registry);
        Player* player = AddLonePlayer(scene, clock);
        player->StartupAtNewMap(1);
        player->SetStateEvent(Player::StateEventId::Control);
        player->transform()->SetPosition(Target(0));
        std::vector<ObjectTemplate> shapes;
        std::vector<KorvoMasterData::MasterEnemySpawner> spawnerRows(kinds.size());
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            shapes.push_back(ObjectTemplate::LoadFile(kSpriteFolder + "Enemy" + kinds[k].body + ".prefab"));
            if (kinds[k].splitUid != 0)
                spawnerRows[k].SpawnTargetQuestAreaUIDs = std::vector<int>{kinds[k].splitUid};
        }
        std::vector<ObjectRef<EnemyObject>> monsters;
        for (int i = 0; i < kCount; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % kinds.size();
            EnemyObject* monster = enemyarena::SetUpSampleEnemy(
                shapes[k], scene.components.registry, scene.arena, kinds[k].row, Spot(i), 0,
                static_cast<std::uint16_t>(i + 1), kinds[k].splitUid != 0 ? &spawnerRows[k] : nullptr);
            if (!monster) {
                state.SkipWithError("a monster row refused its set-up");
                break;
            }
            monster->Play();
            monsters.emplace_back(monster);
        }
        const std::vector<EnemyObject*> chasers = MakeEnemies(scene.components.registry, scene.arena, true);
        for (EnemyObject* chaser : chasers)
            chaser->gameObject()->SetActive(false);
        benchbattle::RunFrame(clock);
        BenchClock::duration monsterTime{}, chaserTime{};
        int step = 0, lentMost = 0;
        std::vector<ObjectRef<GameObject>> parked;
        auto walk = [&](int at) {
            player->transform()->SetPosition(Target(at));
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            benchbattle::RunFrame(clock);
        };
        // Untimed: the elites' fade-in entrance (150 frames) ends before their behaviour starts.
        auto appearing = [&] {
            return std::any_of(monsters.begin(), monsters.end(), [](const ObjectRef<EnemyObject>& m) {
                return m.Get() && m.Get()->GetIsAppearing();
            });
        };
        for (int s = 0; s < kEntranceFramesMost && appearing(); ++s, ++step)
            walk(step);
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s, ++step)
                walk(step);
            monsterTime += BenchClock::now() - start;
            state.PauseTiming();
            const std::vector<EnemyAttackObject*> live = FindObjectsByType<EnemyAttackObject>();
            lentMost = std::max(lentMost, static_cast<int>(live.size()));
            parked.clear();
            for (EnemyAttackObject* object : live)
                parked.emplace_back(object->gameObject());
            for (const ObjectRef<GameObject>& object : parked)
                if (GameObject* o = object.Get()) o->SetActive(false);
            for (const ObjectRef<EnemyObject>& monster : monsters)
                if (EnemyObject* m = monster.Get()) m->gameObject()->SetActive(false);
            for (EnemyObject* chaser : chasers)
                chaser->gameObject()->SetActive(true);
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                walk(step + s);
            chaserTime += BenchClock::now() - start;
            state.PauseTiming();
            for (EnemyObject* chaser : chasers)
                chaser->gameObject()->SetActive(false);
            for (const ObjectRef<EnemyObject>& monster : monsters)
                if (EnemyObject* m = monster.Get()) m->gameObject()->SetActive(true);
            for (const ObjectRef<GameObject>& object : parked)
                if (GameObject* o = object.Get()) o->SetActive(true);
            state.ResumeTiming();
        }
        benchtiming::ReportStepsBesideBare(state, "ms_monsters_step", monsterTime, chaserTime, kSteps);
        const auto left =
            std::count_if(monsters.begin(), monsters.end(),
                          [](const ObjectRef<EnemyObject>& m) { return m.Get() && !m.Get()->isDead; });
        state.counters["monsters_left"] = static_cast<double>(left);
        state.counters["objects_lent_most"] = lentMost;
        if (lentMost == 0 && !state.error_occurred()) state.SkipWithError("no monster lent an attack object");
    }
    PlayerLoop::ResetForTests();
}

}  // namespace

void BM_MonstersIIStepBesideChasers(benchmark::State& state) {
    const SampleMonster kinds[] = {
        {"FireToxicBoomer", 111}, {"WaterOrcArcher", 112},    {"FireLizardMan", 113},
        {"WoodHedgeHog", 114},    {"WoodTorrent", 115},       {"FireStoneGolem", 116},
        {"FireDrake", 117},       {"WaterFrostPiranha", 118}, {"WaterRushBoar", 119},
        {"FireKillerAnt", 120},   {"FireLesserArmor", 121},   {"FireHellHound", 122},
        {"WaterGrimReaper", 123}, {"FireGrandDragon", 124}};
    StepMonstersBesideChasers(state, kinds);
}
BENCHMARK(BM_MonstersIIStepBesideChasers)->Unit(benchmark::kMillisecond);

// The jumpers, throwers, fan shooters, bouncers and the dasher of Monster Drill III.
void BM_MonstersIIIStepBesideChasers(benchmark::State& state) {
    const SampleMonster kinds[] = {
        {"FireJackalope", 125}, {"FireMinotaur", 126},   {"WoodCactus", 127},
        {"FireSphinx", 128},    {"WaterSeahorse", 129},  {"WaterTerriblePhysalia", 130},
        {"FireEvilStar", 131},  {"FireGiantMummy", 132}, {"WoodViciousPudding", 133, 1},
        {"WaterAnemone", 134}};
    StepMonstersBesideChasers(state, kinds);
}
BENCHMARK(BM_MonstersIIIStepBesideChasers)->Unit(benchmark::kMillisecond);

// The elites of the Elite Drill: thrusts, webs, needles that split, snowballs, thrown hammers and
// volleys.
void BM_ElitesStepBesideChasers(benchmark::State& state) {
    const SampleMonster kinds[] = {{"WaterEliteMerman", 141},  {"WoodEliteSpider", 142},
                                   {"FireEliteScorpion", 143}, {"WaterEliteYeti", 144},
                                   {"FireEliteHammer", 145},   {"WaterEliteCoelacanth", 146}};
    StepMonstersBesideChasers(state, kinds);
}
BENCHMARK(BM_ElitesStepBesideChasers)->Unit(benchmark::kMillisecond);

namespace {

constexpr int kCostumes = 256;
constexpr auto kDogBuff = static_cast<InGameBuffDefs::Kind>(90);

// Buff 90 (its Dogify effect) on the enemy; false without the rows.
bool Dogify(EnemyObject& enemy) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterInGameBuff* buff = nullptr;
    if (const auto* buffs = master ? master->GetMasterInGameBuffs() : nullptr)
        for (const KorvoMasterData::MasterInGameBuff& row : *buffs)
            if (row.ID() == kDogBuff) buff = &row;
    if (!buff) return false;
    for (const KorvoMasterData::MasterInGameBuffEffectSet* effect :
         master->GetMasterInGameBuffEffectSetsByBuffId(kDogBuff))
        enemy.BuffProcesser().AddInGameBuffEffect(nullptr, *buff, *effect, false, nullptr);
    return enemy.BuffProcesser().GetCalcParams().Dogify;
}

std::vector<EnemyDogifyBuffViewer*> LiveCostumes() {
    std::vector<EnemyDogifyBuffViewer*> live;
    for (EnemyDogifyBuffViewer* costume : FindObjectsByType<EnemyDogifyBuffViewer>())
        if (!costume->IsReleased()) live.push_back(costume);
    return live;
}

}  // namespace

// 256 dogified kind-1 chasers (row 101) walking after the sample player, each under a dog costume
// that follows it, walks or idles with it and faces its way; beside the same enemies without their
// costumes in the same run (`ms_bare_step` and `x_of_bare` are against those). The costumes are put
// on and taken off untimed. `costumes_following` counts the costumes on at the end.
void BM_DogCostumesFollowBesideTheirEnemiesAlone(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        ArenaScene scene(clock);
        benchplayers::StableMap map;
        const Installed<IPlayerMapView>::Scope mapInstall(map);
        MakeAttackPools(scene.components.registry);
        Player* player = AddLonePlayer(scene, clock);
        player->transform()->SetPosition(Target(0));
        const std::vector<EnemyObject*> enemies =
            MakeEnemies(scene.components.registry, scene.arena, true, kCostumes);
        for (EnemyObject* enemy : enemies)
            if (!Dogify(*enemy)) {
                state.SkipWithError("buff 90 gives no Dogify flag");
                break;
            }
        EnemyDogifyVisualManager costumes;
        costumes.Initialize();
        benchbattle::RunFrame(clock);
        BenchClock::duration dressedTime{}, aloneTime{};
        int step = 0, following = 0;
        auto walk = [&](int at) {
            player->transform()->SetPosition(Target(at));
            benchbattle::RunFrame(clock);
        };
        for (auto _ : state) {
            state.PauseTiming();
            for (EnemyObject* enemy : enemies)
                costumes.GenerateDogCostume(nullptr, *enemy);
            state.ResumeTiming();
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s, ++step)
                walk(step);
            dressedTime += BenchClock::now() - start;
            state.PauseTiming();
            const std::vector<EnemyDogifyBuffViewer*> on = LiveCostumes();
            following = static_cast<int>(on.size());
            for (EnemyDogifyBuffViewer* costume : on)
                costume->Disappear();
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s, ++step)
                walk(step);
            aloneTime += BenchClock::now() - start;
        }
        costumes.Dispose();
        benchtiming::ReportStepsBesideBare(state, "ms_costumes_step", dressedTime, aloneTime, kSteps);
        state.counters["costumes_following"] = following;
        if (following != kCostumes && !state.error_occurred())
            state.SkipWithError("not every enemy kept its costume through the steps");
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_DogCostumesFollowBesideTheirEnemiesAlone)->Unit(benchmark::kMillisecond);
