#pragma once
// The skill benches' arena: the managers on the sample master data, quest 10002's first map, 1 000
// enemies of row 101 and 4 players with the skills of their lines, stepped with their heap
// allocations counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchAllocationCounter.h"
#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchColliderTwins.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/loop/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/InGameLayerCollision.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/IMitigationShieldGenerator.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/BattleComponents.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/BuffDefinitions.h"

namespace benchskills {

using namespace engine;
using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr int kEnemies = 1000;
constexpr int kPlayers = 4;
constexpr int kSide = 80;
constexpr int kSteps = 120;
constexpr int kRandomSeed = 7;
// The steps before the timed ones (21 s): past the first cycles of the slowest skills, long
// enough that their objects, task frames and lists have reached the most they hold at once; 300
// steps and four round trips of FriendlyFire's heal bullets (240 steps each), so that the bullets
// stand where they stood after 300 steps when the physics-only twins are taken.
constexpr int kFirstCycleSteps = 1260;
// The skills a player runs; a kind joins a bench with one line.
struct BenchSkill {
    SkillDefs::Kind kind;
    int level;
};
using SkillLine = std::vector<BenchSkill>;

inline Vector3 Spot(int i, int perRow, float spacing) {
    return Vector3(1.0f + static_cast<float>(i % perRow) * spacing,
                   1.0f + static_cast<float>(i / perRow) * spacing, 0.0f);
}

template <class Done>
bool RunUntil(ManualClock* clock, Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        benchbattle::RunFrame(clock);
    return done();
}

// The arena of the skill benches: the managers on the sample master data, quest 10002's first map,
// the pools of the skills' classes (the objects of the attack-object table, as their classes
// reserve them, four players' worth), 1 000 enemies of row 101 and the 4 players, player i holding
// exactly the skills of line i of its lists (the last line for the players beyond them), their process hosts
// following them once StartGaming has set the Gaming state. With hurt boxes the players get theirs
// and their shields' copy manager, and BattleStep heals them too; `healBullets` heal bullets get a
// pool. Ready when error() is empty.
class SkillBenchScene {
  public:
    SkillBenchScene(ManualClock* clock, const std::vector<SkillLine>& skillsByPlayer, bool hurtBoxes = false,
                    int healBullets = 0, const std::vector<std::vector<int>>& buffsByPlayer = {})
        : clock_(clock),
          hurtBoxes_(hurtBoxes),
          registryInstall_(RegisteredComponents(registry_)),
          resourcesInstall_(resources_) {
        // The draws of the skills and the crowd are seeded: each run lends the same objects.
        Random::InitState(kRandomSeed);
        AssetSystem::AddBuiltInCatalogue();
        // The battle's layer matrix, as the quest start applies it (the monsters pass through the
        // players' bodies and stay round them).
        InGameLayerCollision::Apply();
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        benchbattle::CreateGameAndMasterData();
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        auto* enemyManager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyManager->StartIngame();
        ingame = GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        auto* maps = GameObject::Create("MapManager")->AddComponent<MapManager>();
        benchbattle::RunFrame(clock);
        benchbattle::RunFrame(clock);
        maps->SetRandomSeed(7);
        maps->SetupQuestAreaResourceList(10002);
        maps->SetMapObjectByQuestId(false);
        if (!RunUntil(
                clock, [&] { return maps->GetStatus() == MapManager::Phase::Stable; }, 600)) {
            error_ = "the map did not load";
            return;
        }
        maps->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
        if (!RunUntil(
                clock, [&] { return maps->StabledMapId() == 1; }, 600) ||
            !skills->IsStable()) {
            error_ = "the map or the skills are not stable";
            return;
        }
        MapObject* map = maps->GetCurrentMapObject();

        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose})
            benchcatalogue::RegisterTemplate(*ingame, kind, "");
        for (Kind kind : {Kind::PlayerBurstAttack, Kind::PlayerBurstAttackIndirect})
            benchcatalogue::RegisterTemplate(*ingame, kind, R"({"type": "StandInAttackObject"})");
        if (hurtBoxes) benchcatalogue::RegisterContentTemplate(*ingame, Kind::PlayerDamageCollision);
        IngameManagerBase::PoolDemand demand;
        if (healBullets > 0) {
            benchcatalogue::RegisterContentTemplate(*ingame, Kind::TapSkillDiffusionHealBullet);
            demand.mainSkills.emplace_back(Kind::TapSkillDiffusionHealBullet, healBullets);
        }
        for (const SkillLine& line : skillsByPlayer)
            for (const BenchSkill& skill : line)
                for (const LoadingTarget::Pair& pair :
                     SkillProcessTable::Default().Find(skill.kind)->ReservedAttack()) {
                    // The objects of the attack-object table (the wand's shockwave ring is not lent).
                    const bool known =
                        std::any_of(pools.begin(), pools.end(),
                                    [&](const LoadingTarget::Pair& p) { return p.kind == pair.kind; });
                    if (known || !AttackObjectTable::Default().Find(pair.kind)) continue;
                    benchcatalogue::RegisterContentTemplate(*ingame, pair.kind);
                    demand.mainSkills.emplace_back(pair.kind, pair.count * kPlayers);
                    pools.push_back(pair);
                }
        ingame->InitializePools(demand, 10);

        arena_ = std::make_unique<enemyarena::OpenArena>(kSide);
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        for (int i = 0; i < kEnemies; ++i) {
            auto id = static_cast<std::uint16_t>(i + 1);
            EnemyObject* enemy =
                enemyarena::SetUpSampleEnemy(shape, registry_, *arena_, 101, Spot(i, 40, 1.95f), 0, id);
            map->GetEnemyDictionary().GetOrAdd(1).Set(id, enemy);
            enemies.push_back(enemy);
        }

        PlayerSkillProcesser::InstallAsHostFactory();
        players->SetMultiPlayFlag(false, false, 0);
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(registry_, id, 1 + (id - 1) % 3);
            players->AddPlayer(player);
            player->StartupAtNewMap(1);
            player->SetStateEvent(Player::StateEventId::Control);
            // One player in each quarter of the crowd.
            spots_.emplace_back(id % 2 == 1 ? 20.0f : 58.0f, id <= 2 ? 12.0f : 37.0f, 0.0f);
            player->transform()->SetPosition(spots_.back());
            const SkillLine& line =
                skillsByPlayer[std::min(static_cast<std::size_t>(id - 1), skillsByPlayer.size() - 1)];
            // The line's buff skills as the player's own, before its skills start.
            if (!buffsByPlayer.empty()) {
                std::vector<BuffInfo> own;
                for (const int buff :
                     buffsByPlayer[std::min(static_cast<std::size_t>(id - 1), buffsByPlayer.size() - 1)])
                    own.emplace_back(static_cast<int>(BuffKind::CharacterLevelBuff), buff, 1, 0, 0, 0);
                player->buffParams = std::make_unique<PlayerBuffParams>();
                player->buffParams->Setup(player->PlayerId, false, own, {}, {}, *player->CharacterMaster, {},
                                          &players->PartyBuffParams());
            }
            // Exactly the line's skills (the weapon's of the player's set-up goes).
            player->playerSkills->DebugResetAttackSkills();
            for (const BenchSkill& skill : line) {
                player->playerSkills->SetAttackSkillLevel(skill.kind, skill.level);
                tallied_.emplace_back(player->gameObject()->GetComponent<PlayerSkillProcesser>(), skill.kind);
            }
            party.push_back(player);
        }
        // The frame caches and the shields' copy manager, no further player.
        if (hurtBoxes) players->InstancePlayers({}, 0, kPlayers);
        players->SwitchCurrentPlayerObject(1);
        game = GameManager::Instance();
        // The hosts subscribe to the quest flow when they start, at the next frame.
        benchbattle::RunFrame(clock);
    }

    // The quest flow enters Gaming: the hosts start their processes.
    void StartGaming() {
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        benchbattle::RunFrame(clock_);
    }

    const std::string& error() const { return error_; }
    // The scene's components: a bench registers more before it makes their objects.
    ComponentRegistry& registry() { return registry_; }
    // One fixed step with the enemies healed first (so that the crowd stays), and the players when
    // the monsters touch them. The players stay on their spots: the crowd stands outside the map's
    // walkable cells, whence a player's own watch would bring it back to the map's start.
    void BattleStep() {
        for (EnemyObject* enemy : enemies)
            if (!enemy->isDead) enemy->SetHpWithRate(1.0f);
        for (std::size_t i = 0; i < party.size(); ++i) {
            party[i]->transform()->SetPosition(spots_[i]);
            if (hurtBoxes_) party[i]->statuses.SetCurrentHp(party[i]->statuses.MaxHp);
        }
        benchbattle::RunFrame(clock_);
    }
    // The objects the processes have lent so far.
    int Lent() const {
        int count = 0;
        for (const auto& [host, kind] : tallied_)
            count += host->GetTally(kind).lent;
        return count;
    }
    // The pools' idle objects over their capacity.
    double IdleShare() const {
        int idle = 0, capacity = 0;
        for (const LoadingTarget::Pair& pair : pools) {
            idle += ingame->Pool()->attackSkillPools().CountInactive(pair.kind);
            capacity += pair.count * kPlayers;
        }
        return static_cast<double>(idle) / capacity;
    }

    benchcatalogue::BenchIngameManager* ingame = nullptr;
    GameManager* game = nullptr;
    std::vector<EnemyObject*> enemies;
    std::vector<Player*> party;
    std::vector<LoadingTarget::Pair> pools;

  private:
    static ComponentRegistry& RegisteredComponents(ComponentRegistry& registry) {
        RegisterBattleComponents(registry);
        return registry;
    }

    ManualClock* clock_;
    bool hurtBoxes_;
    ComponentRegistry registry_;
    const Installed<const ComponentRegistry>::Scope registryInstall_;
    benchcatalogue::CommonResources resources_;
    const Installed<ISkillCommonResources>::Scope resourcesInstall_;
    const Installed<IMitigationShieldGenerator>::Scope shieldGenerator_{
        PlayerSkillProcessMitigationShield::ShieldGenerator()};
    std::unique_ptr<enemyarena::OpenArena> arena_;
    std::vector<std::pair<PlayerSkillProcesser*, SkillDefs::Kind>> tallied_;
    std::vector<Vector3> spots_;
    std::string error_;
};

// Steps timed (with their heap allocations counted).
struct TimedSteps {
    BenchClock::duration time{};
    long allocations = 0;
    long steps = 0;

    template <class Step>
    void Run(int count, Step step) {
        const long allocatedBefore = benchalloc::allocations.load();
        benchalloc::counting = true;
        const BenchClock::time_point start = BenchClock::now();
        for (int s = 0; s < count; ++s)
            step();
        time += BenchClock::now() - start;
        benchalloc::counting = false;
        allocations += benchalloc::allocations.load() - allocatedBefore;
        steps += count;
    }
    double Ms() const { return benchtiming::Nanoseconds(time) / static_cast<double>(steps) / 1e6; }
    double AllocationsPerStep() const {
        return static_cast<double>(allocations) / static_cast<double>(steps);
    }
};

// Before the quest is Gaming the arena steps without processes; then `atGaming` runs and the
// battle goes on through the iterations past its first cycle, `beforeStep` before each step; its
// physics-only twin after them, as many steps. Sets the bench's figures and returns the battle's
// timed steps.
template <class AtGaming, class BeforeStep>
TimedSteps MeasureBesideThePhysicsStep(benchmark::State& state, ManualClock* clock, SkillBenchScene& scene,
                                       AtGaming atGaming, BeforeStep beforeStep) {
    TimedSteps arena, battle, physics;
    arena.Run(kSteps, [&] { scene.BattleStep(); });
    scene.StartGaming();
    atGaming();
    const auto battleStep = [&] {
        beforeStep();
        scene.BattleStep();
    };
    for (int s = 0; s < kFirstCycleSteps; ++s)
        battleStep();
    int lentInTimedSteps = 0;
    for (auto _ : state) {
        const int before = scene.Lent();
        battle.Run(kSteps, battleStep);
        lentInTimedSteps += scene.Lent() - before;
    }
    // The same bodies, bare: the first step (the colliders joining the simulation) is not timed.
    benchtwins::ColliderTwins twins;
    twins.Capture();
    twins.StandIn();
    benchbattle::RunFrame(clock);
    physics.Run(static_cast<int>(battle.steps), [&] { benchbattle::RunFrame(clock); });

    state.counters["ms_battle_step"] = battle.Ms();
    state.counters["ms_physics_step"] = physics.Ms();
    state.counters["x_of_physics"] = battle.Ms() / physics.Ms();
    state.counters["ms_arena_step"] = arena.Ms();
    state.counters["x_of_arena"] = battle.Ms() / arena.Ms();
    state.counters["objects_lent"] =
        static_cast<double>(lentInTimedSteps) / static_cast<double>(battle.steps);
    state.counters["allocations_per_step"] = battle.AllocationsPerStep();
    state.counters["allocations_per_arena_step"] = arena.AllocationsPerStep();
    state.counters["bodies"] = twins.Count();
    return battle;
}

}  // namespace benchskills
