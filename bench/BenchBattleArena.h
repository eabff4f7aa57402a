#pragma once
// The battle arena of bench_battle_step, which other battle benches add to: 1 000 enemies of row 101
// on an open 80 x 80 arena and 5 000 AttackSkillCommonBullets of 4 players lent from their real
// pool, flying back and forth through them and hitting through OnTriggerCommon, on the sample
// master data; and the bare twins that stand in for battle objects in the physics-only steps (a
// body and circle of each object's settings, no other component, so that no contact handler runs;
// a counter on the battle objects tells if one hears anything meanwhile). The first step after each
// swap, where the colliders join the simulation, is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/BattleComponents.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "masterdata/tables/SkillTables.h"

namespace benchbattlearena {

using engine::Behaviour;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::GameObject;
using engine::ICollisionEnter2DHandler;
using engine::ICollisionExit2DHandler;
using engine::ITriggerEnter2DHandler;
using engine::ITriggerExit2DHandler;
using engine::ITriggerStay2DHandler;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

// Counts every contact event delivered to its object.
class HandlerCallCounter final : public Behaviour,
                                 public ITriggerEnter2DHandler,
                                 public ITriggerStay2DHandler,
                                 public ITriggerExit2DHandler,
                                 public ICollisionEnter2DHandler,
                                 public ICollisionExit2DHandler {
  public:
    explicit HandlerCallCounter(long* calls) : calls_(calls) {}
    void OnTriggerEnter2D(Collider2D&) override { ++*calls_; }
    void OnTriggerStay2D(Collider2D&) override { ++*calls_; }
    void OnTriggerExit2D(Collider2D&) override { ++*calls_; }
    void OnCollisionEnter2D(const Collision2D&) override { ++*calls_; }
    void OnCollisionExit2D(const Collision2D&) override { ++*calls_; }

  private:
    long* calls_;
};

// A battle object's stand-in for the physics-only steps: a body and circle of the same settings
// on the same layer and scale, and no other component; inactive until it stands in.
class BareTwin {
  public:
    explicit BareTwin(GameObject& source)
        : source_(&source), sourceBody_(source.GetComponent<Rigidbody2D>()) {
        const auto* circle = source.GetComponent<CircleCollider2D>();
        twin_ = GameObject::Create("BareTwin");
        twin_->SetActive(false);
        twin_->SetLayer(source.layer());
        twin_->transform()->SetLocalScale(source.transform()->localScale());
        body_ = twin_->AddComponent<Rigidbody2D>();
        body_->SetBodyType(sourceBody_->bodyType());
        body_->SetMass(sourceBody_->mass());
        body_->SetDrag(sourceBody_->drag());
        body_->SetAngularDrag(sourceBody_->angularDrag());
        body_->SetGravityScale(sourceBody_->gravityScale());
        body_->SetConstraints(sourceBody_->constraints());
        body_->SetSharedMaterial(sourceBody_->sharedMaterial());
        auto* twinCircle = twin_->AddComponent<CircleCollider2D>();
        twinCircle->SetRadius(circle->radius());
        twinCircle->SetOffset(circle->offset());
        twinCircle->SetIsTrigger(circle->isTrigger());
        twinCircle->SetIncludeLayers(circle->includeLayers());
        twinCircle->SetSharedMaterial(circle->sharedMaterial());
    }

    // Takes the source's place, rotation and velocities; the source leaves the scene (inactive)
    // with a counter of the contact events it still hears.
    void StandIn(long* handlerCalls) {
        standing_ = source_->activeSelf();
        if (!standing_) return;
        const Vector2 velocity = sourceBody_->velocity();
        const float angularVelocity = sourceBody_->angularVelocity();
        source_->SetActive(false);
        counter_ = source_->AddComponent<HandlerCallCounter>(handlerCalls);
        twin_->transform()->SetPosition(source_->transform()->position());
        twin_->transform()->SetRotation(source_->transform()->rotation());
        twin_->SetActive(true);
        body_->SetVelocity(velocity);
        body_->SetAngularVelocity(angularVelocity);
    }
    // The twin's body (for benches that move the twins themselves).
    engine::Rigidbody2D* Body() const { return body_; }
    // The source comes back where it left; the twin leaves.
    void StandOut() {
        if (!standing_) return;
        twin_->SetActive(false);
        engine::Destroy(counter_);
        source_->SetActive(true);
        standing_ = false;
    }

  private:
    GameObject* source_;
    Rigidbody2D* sourceBody_;
    GameObject* twin_ = nullptr;
    Rigidbody2D* body_ = nullptr;
    HandlerCallCounter* counter_ = nullptr;
    bool standing_ = false;
};

inline Vector3 Spot(int i, int perRow, float spacing) {
    return Vector3(1.0f + static_cast<float>(i % perRow) * spacing,
                   1.0f + static_cast<float>(i / perRow) * spacing, 0.0f);
}

// The arena, built in the current (empty) scene on the sample master data.
class BattleArena {
  public:
    using Kind = IngameManagerDefs::LoadedObjects;
    static constexpr int kEnemies = 1000;
    static constexpr int kBullets = 5000;
    static constexpr int kPlayers = 4;
    static constexpr int kSide = 80;
    static constexpr int kSteps = 60;
    static constexpr double kGoalMs = 2.0;
    static constexpr double kFrameMs = 1000.0 / 60.0;
    static constexpr Kind kBulletKind = Kind::AttackSkillZenhouiKakusan;

    explicit BattleArena(engine::ManualClock* clock) : clock_(clock), arena(kSide) {
        engine::ComponentRegistry& registry = scene.registry;
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        enemyManager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyManager->StartIngame();
        ingame = GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        benchbattle::RunFrame(clock);
        // Bullets meet enemies, not each other.
        engine::Physics2D::IgnoreLayerCollision(static_cast<int>(InGameLayer::Value::PlayerBullet),
                                                static_cast<int>(InGameLayer::Value::PlayerBullet));

        players->SetMultiPlayFlag(false, false, 0);
        for (int id = 1; id <= kPlayers; ++id) {
            Player* player = benchplayers::MakeSamplePlayer(registry, id, 1 + (id - 1) % 3);
            players->AddPlayer(player);
            player->StartupAtNewMap(1);
            player->SetStateEvent(Player::StateEventId::Control);
            owners.push_back(player);
        }
        players->SwitchCurrentPlayerObject(1);

        for (Kind kind : {Kind::EnemyAttackAreaCircle, Kind::AttackingSignRect,
                          Kind::EnemyDisappearEffect_GeneralPurpose})
            benchcatalogue::RegisterTemplate(*ingame, kind, "");
        for (Kind kind : {Kind::PlayerBurstAttack, Kind::PlayerBurstAttackIndirect})
            benchcatalogue::RegisterTemplate(*ingame, kind, R"({"type": "StandInAttackObject"})");
        benchcatalogue::RegisterTemplate(*ingame, kBulletKind,
                                         R"({"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
                            {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.15}},
                            {"type": "AttackSkillCommonBullet"})");
    }
    BattleArena(const BattleArena&) = delete;
    BattleArena& operator=(const BattleArena&) = delete;

    // The bullets' pool, the enemies and the bullets, and their twins; a frame.
    void Populate() {
        IngameManagerBase::PoolDemand demand;
        demand.mainSkills = {{kBulletKind, kBullets}};
        ingame->InitializePools(demand, 10);
        const engine::ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        for (int i = 0; i < kEnemies; ++i)
            enemies.push_back(enemyarena::SetUpSampleEnemy(
                shape, scene.registry, arena, 101, Spot(i, 40, 1.95f), 0, static_cast<std::uint16_t>(i + 1)));
        // Rock's level 1 row with unlimited penetration, a 30-frame re-hit window and the least
        // damage (1 a hit), so that the enemies, healed every step, stay on the field.
        row = skills->GetSkillEffectMaster(3001);
        row.penetration_count = 0;
        row.effective_rate = 1;
        row.speed_rate = 30000;
        for (Player* owner : owners)
            params.push_back(std::make_unique<Skill::LevelParams>(owner, &row, SkillDefs::Kind::Rock, 1));
        for (int i = 0; i < kBullets; ++i) {
            auto* bullet = ingame->LendOrInstantiate<AttackSkillCommonBullet>(
                kBulletKind, Spot(i, 100, 0.78f), engine::Quaternion(0, 0, 0, 0), nullptr);
            const int owner = i % kPlayers;
            bullet->Setup(owner + 1, params[static_cast<std::size_t>(owner)].get(), 10.0f, 1.0f,
                          static_cast<float>((i * 37) % 360), false, true, false, false, nullptr, nullptr,
                          false);
            bullets.push_back(bullet);
        }
        benchbattle::RunFrame(clock_);
        drawOrder = bullets;
        for (AttackSkillCommonBullet* bullet : bullets)
            twins.emplace_back(*bullet->gameObject());
        for (EnemyObject* enemy : enemies)
            twins.emplace_back(*enemy->gameObject());
    }

    // Back and forth: after every second of battle the bullets turn round and draw fresh uids in a
    // shuffled order, as refiring processes would, and their twins fly the leg they fly next.
    void Turn() {
        for (AttackSkillCommonBullet* bullet : bullets) {
            bullet->damageHitAngle += 180.0f;
            bullet->StartAccelerate();
        }
        std::shuffle(drawOrder.begin(), drawOrder.end(), random_);
        for (AttackSkillCommonBullet* bullet : drawOrder)
            bullet->UpdateSkillParameters(*bullet->levelParams);
    }
    void RunStep() {
        benchbattle::RunFrame(clock_);
        ++step;
    }
    // The enemies healed, then a step.
    void BattleStep() {
        for (EnemyObject* enemy : enemies)
            if (!enemy->isDead) enemy->SetHpWithRate(1.0f);
        RunStep();
    }

    // Per iteration kSteps battle steps, then kSteps physics-only steps with the twins standing in;
    // the times add to `battle` and `physics`. Skips the state with an error when a contact handler
    // ran during the physics-only steps.
    void TimeAgainstPhysics(benchmark::State& state, benchtiming::BenchClock::duration& battle,
                            benchtiming::BenchClock::duration& physics) {
        using benchtiming::BenchClock;
        // Contact events the battle objects hear while their twins stand in (the counters, gone at
        // the end of the next battle step, hear that step too).
        long physicsHandlerCalls = 0;
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                BattleStep();
            battle += BenchClock::now() - start;

            state.PauseTiming();
            Turn();
            physicsHandlerCalls = 0;
            for (BareTwin& twin : twins)
                twin.StandIn(&physicsHandlerCalls);
            RunStep();
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                RunStep();
            physics += BenchClock::now() - start;
            state.PauseTiming();
            for (BareTwin& twin : twins)
                twin.StandOut();
            if (physicsHandlerCalls > 0) {
                state.SkipWithError("a contact handler ran during the physics-only steps");
                break;
            }
            BattleStep();
            state.ResumeTiming();
        }
    }

    // ms per fixed step of the battle and of the physics alone over the run's steps, their ratio
    // "x_of_physics", the battle step against the 2 ms goal "of_goal" and as a share of a 60 Hz
    // frame "x_of_frame".
    static void Report(benchmark::State& state, benchtiming::BenchClock::duration battle,
                       benchtiming::BenchClock::duration physics) {
        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double battleMs = benchtiming::Nanoseconds(battle) / steps / 1e6;
        const double physicsMs = benchtiming::Nanoseconds(physics) / steps / 1e6;
        state.counters["ms_battle_step"] = battleMs;
        state.counters["ms_physics_step"] = physicsMs;
        state.counters["x_of_physics"] = battleMs / physicsMs;
        state.counters["of_goal"] = battleMs / kGoalMs;
        state.counters["x_of_frame"] = battleMs / kFrameMs;
    }

  private:
    engine::ManualClock* clock_;
    std::mt19937 random_{52};

  public:
    benchplayers::PlayerBenchScene scene{RegisterBattleComponents};
    benchcatalogue::CommonResources resources;
    engine::Installed<ISkillCommonResources>::Scope resourcesInstall{resources};
    PlayerManager* players = nullptr;
    SkillManager* skills = nullptr;
    EnemyManager* enemyManager = nullptr;
    benchcatalogue::BenchIngameManager* ingame = nullptr;
    std::vector<Player*> owners;
    enemyarena::OpenArena arena;
    std::vector<EnemyObject*> enemies;
    KorvoMasterData::MasterSkillEffect row;
    std::vector<std::unique_ptr<Skill::LevelParams>> params;
    std::vector<AttackSkillCommonBullet*> bullets;
    std::vector<AttackSkillCommonBullet*> drawOrder;
    std::vector<BareTwin> twins;
    long step = 0;
};

}  // namespace benchbattlearena
