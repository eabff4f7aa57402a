// The battle's peak load on one core: 1 000 enemies of row 101 on an open arena and 5 000
// AttackSkillCommonBullets of 4 players lent from their real pool, flying back and forth through
// them and hitting through OnTriggerCommon (re-hit windows, penetration, the enemies' damage),
// beside the physics-only step of the same bodies in the same run: each bullet and enemy stands
// aside (inactive) for a bare twin, a body and circle of its settings on its layer, at its place
// and velocity, with no other component, so that no contact handler runs (handlers hear contacts
// whatever their enabled flag says; a counter on the battle objects stops the bench if one hears
// anything during the physics-only steps). The first step after each swap, where the colliders
// join the simulation, is not timed. Reported as ms per fixed step of each, their ratio
// `x_of_physics`, the step against the 2 ms goal `of_goal` and as a share of a 60 Hz frame
// (16.67 ms) `x_of_frame`, and `uid_wrap_refusals`: contacts per step an enemy refused because
// another bullet of the same 8-bit attack uid had hit it within its re-hit window.
// The uid counter comes round every 255 draws, so each uid is shared by about 20 live bullets; at
// every turn the bullets read their parameters again in a shuffled order, as refiring processes
// would, so a uid's bullets sit anywhere on the field rather than at the fixed distance their
// lending order gives (which never brings two of them to one enemy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchBattleScene.h"
#include "BenchCatalogue.h"
#include "BenchPlayers.h"
#include "BenchTiming.h"
#include "EnemyArena.h"
#include "engine/anim/AnimComponents.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/InGameCatalogueComponents.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/StandInAttackObject.h"
#include "ingame/core/InGameCoreComponents.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/EnemyComponents.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/PlayerComponents.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillComponents.h"
#include "masterdata/tables/SkillTables.h"

using namespace engine;

namespace {

using benchtiming::BenchClock;
using Kind = IngameManagerDefs::LoadedObjects;
constexpr int kEnemies = 1000;
constexpr int kBullets = 5000;
constexpr int kPlayers = 4;
constexpr int kSide = 80;
constexpr int kSteps = 60;
constexpr double kGoalMs = 2.0;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr Kind kBulletKind = Kind::AttackSkillZenhouiKakusan;

// The bullet whose hit an enemy's history holds for a uid, and the step of the hit.
struct UidHolder {
    const AttackSkillObject* bullet = nullptr;
    long step = 0;
};
using UidHolders = std::unordered_map<std::uint32_t, UidHolder>;

std::uint32_t HolderKey(const EnemyObject& enemy, std::uint8_t uid) {
    return (static_cast<std::uint32_t>(enemy.GetEnemyId()) << 8) | uid;
}

// Counts the contacts an enemy refuses for this bullet's uid because another bullet's hit of
// that uid is still within its window. Attached for the counting steps only.
class WrapProbe final : public Behaviour, public ITriggerEnter2DHandler, public ITriggerStay2DHandler {
  public:
    AttackSkillCommonBullet* bullet = nullptr;
    const UidHolders* holders = nullptr;
    const long* step = nullptr;
    long* refusals = nullptr;
    long* contacts = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Check(other); }
    void OnTriggerStay2D(Collider2D& other) override { Check(other); }

  private:
    void Check(Collider2D& other) {
        const EnemyObject* enemy = other.gameObject()->GetComponent<EnemyObject>();
        if (!enemy || enemy->isDead) return;
        ++*contacts;
        if (enemy->IsPossibleDamage(bullet->attackUid)) return;
        const auto holder = holders->find(HolderKey(*enemy, bullet->attackUid));
        if (holder != holders->end() && holder->second.bullet != bullet &&
            *step - holder->second.step < bullet->repeatHitFrame)
            ++*refusals;
    }
};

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
    // The source comes back where it left; the twin leaves.
    void StandOut() {
        if (!standing_) return;
        twin_->SetActive(false);
        Destroy(counter_);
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

Vector3 Spot(int i, int perRow, float spacing) {
    return Vector3(1.0f + static_cast<float>(i % perRow) * spacing,
                   1.0f + static_cast<float>(i / perRow) * spacing, 0.0f);
}

}  // namespace

void BM_BattleStepAgainstPhysics(benchmark::State& state) {
    ManualClock* clock = benchbattle::StartEmptyScene();
    {
        benchplayers::PlayerBenchScene scene;
        ComponentRegistry& registry = scene.registry;
        RegisterInGameCatalogueComponents(registry);
        RegisterCatalogueStandIns(registry);
        RegisterEnemyComponents(registry);
        RegisterAttackSkillComponents(registry);
        benchcatalogue::CommonResources resources;
        const Installed<ISkillCommonResources>::Scope resourcesInstall(resources);
        auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        auto* skills = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        auto* enemyManager = benchbattle::CreateStableManager<EnemyManager>("EnemyManager", clock);
        enemyManager->StartIngame();
        auto* ingame =
            GameObject::Create("IngameManager")->AddComponent<benchcatalogue::BenchIngameManager>();
        benchbattle::RunFrame(clock);
        // Bullets meet enemies, not each other.
        Physics2D::IgnoreLayerCollision(static_cast<int>(InGameLayer::Value::PlayerBullet),
                                        static_cast<int>(InGameLayer::Value::PlayerBullet));

        players->SetMultiPlayFlag(false, false, 0);
        std::vector<Player*> owners;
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
        IngameManagerBase::PoolDemand demand;
        demand.mainSkills = {{kBulletKind, kBullets}};
        ingame->InitializePools(demand, 10);

        enemyarena::OpenArena arena(kSide);
        const ObjectTemplate shape = enemyarena::LoadFireSlimeTemplate();
        std::vector<EnemyObject*> enemies;
        for (int i = 0; i < kEnemies; ++i)
            enemies.push_back(enemyarena::SetUpSampleEnemy(shape, registry, arena, 101, Spot(i, 40, 1.95f), 0,
                                                           static_cast<std::uint16_t>(i + 1)));

        // Rock's level 1 row with unlimited penetration, a 30-frame re-hit window and the least
        // damage (1 a hit), so that the enemies, healed every step, stay on the field.
        KorvoMasterData::MasterSkillEffect row = skills->GetSkillEffectMaster(3001);
        row.penetration_count = 0;
        row.effective_rate = 1;
        row.speed_rate = 30000;
        std::vector<std::unique_ptr<Skill::LevelParams>> params;
        for (Player* owner : owners)
            params.push_back(std::make_unique<Skill::LevelParams>(owner, &row, SkillDefs::Kind::Rock, 1));
        // A hit whose uid the enemy now refuses was stored in its history: only the local
        // player's hits are (the others' damage lands on their own devices).
        UidHolders holders;
        long step = 0, landedHits = 0;
        std::vector<AttackSkillCommonBullet*> bullets;
        for (int i = 0; i < kBullets; ++i) {
            auto* bullet = ingame->LendOrInstantiate<AttackSkillCommonBullet>(
                kBulletKind, Spot(i, 100, 0.78f), Quaternion(0, 0, 0, 0), nullptr);
            const int owner = i % kPlayers;
            bullet->Setup(owner + 1, params[static_cast<std::size_t>(owner)].get(), 10.0f, 1.0f,
                          static_cast<float>((i * 37) % 360), false, true, false, false, nullptr, nullptr,
                          false);
            bullet->onDamage = [&holders, &step, &landedHits](AttackSkillObject& self, EnemyObject& enemy) {
                if (enemy.isDead || enemy.IsPossibleDamage(self.attackUid)) return;
                holders[HolderKey(enemy, self.attackUid)] = UidHolder{&self, step};
                ++landedHits;
            };
            bullets.push_back(bullet);
        }
        benchbattle::RunFrame(clock);

        // Back and forth: after every second of battle the bullets turn round and draw fresh uids in
        // a shuffled order, and their twins fly the leg they fly next.
        std::mt19937 random(52);
        std::vector<AttackSkillCommonBullet*> drawOrder = bullets;
        const auto turn = [&] {
            for (AttackSkillCommonBullet* bullet : bullets) {
                bullet->damageHitAngle += 180.0f;
                bullet->StartAccelerate();
            }
            std::shuffle(drawOrder.begin(), drawOrder.end(), random);
            for (AttackSkillCommonBullet* bullet : drawOrder)
                bullet->UpdateSkillParameters(*bullet->levelParams);
        };
        const auto runStep = [&] {
            benchbattle::RunFrame(clock);
            ++step;
        };
        const auto heal = [&enemies] {
            for (EnemyObject* enemy : enemies)
                if (!enemy->isDead) enemy->SetHpWithRate(1.0f);
        };
        const auto battleStep = [&] {
            heal();
            runStep();
        };
        std::vector<BareTwin> twins;
        for (AttackSkillCommonBullet* bullet : bullets)
            twins.emplace_back(*bullet->gameObject());
        for (EnemyObject* enemy : enemies)
            twins.emplace_back(*enemy->gameObject());
        // Contact events the battle objects hear while their twins stand in (the counters, gone at
        // the end of the next battle step, hear that step too).
        long physicsHandlerCalls = 0;

        BenchClock::duration battleTime{}, physicsTime{};
        for (auto _ : state) {
            BenchClock::time_point start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                battleStep();
            battleTime += BenchClock::now() - start;

            state.PauseTiming();
            turn();
            physicsHandlerCalls = 0;
            for (BareTwin& twin : twins)
                twin.StandIn(&physicsHandlerCalls);
            runStep();
            state.ResumeTiming();
            start = BenchClock::now();
            for (int s = 0; s < kSteps; ++s)
                runStep();
            physicsTime += BenchClock::now() - start;
            state.PauseTiming();
            for (BareTwin& twin : twins)
                twin.StandOut();
            if (physicsHandlerCalls > 0) {
                state.SkipWithError("a contact handler ran during the physics-only steps");
                break;
            }
            battleStep();
            state.ResumeTiming();
        }

        // The counting steps: probes beside the bullets, not timed.
        long refusals = 0, contacts = 0;
        for (AttackSkillCommonBullet* bullet : bullets) {
            auto* probe = bullet->gameObject()->AddComponent<WrapProbe>();
            probe->bullet = bullet;
            probe->holders = &holders;
            probe->step = &step;
            probe->refusals = &refusals;
            probe->contacts = &contacts;
        }
        landedHits = 0;
        for (int s = 0; s < kSteps; ++s)
            battleStep();

        const double steps = static_cast<double>(state.iterations()) * kSteps;
        const double battleMs = benchtiming::Nanoseconds(battleTime) / steps / 1e6;
        const double physicsMs = benchtiming::Nanoseconds(physicsTime) / steps / 1e6;
        state.counters["ms_battle_step"] = battleMs;
        state.counters["ms_physics_step"] = physicsMs;
        state.counters["x_of_physics"] = battleMs / physicsMs;
        state.counters["of_goal"] = battleMs / kGoalMs;
        state.counters["x_of_frame"] = battleMs / kFrameMs;
        state.counters["uid_wrap_refusals"] = static_cast<double>(refusals) / kSteps;
        state.counters["landed_hits"] = static_cast<double>(landedHits) / kSteps;
        state.counters["enemy_contacts"] = static_cast<double>(contacts) / kSteps;
    }
    PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BattleStepAgainstPhysics)->Unit(benchmark::kMillisecond)->Iterations(3);
