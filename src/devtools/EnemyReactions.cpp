/*
 * Puts groups of motionless monsters around a sample player, sends each group through one kind of
 * damage reaction on a fixed timetable, and logs how many reactions started and ended. A coroutine
 * does the setup and opens the timetable as its last act by setting steps_ to 0. Each fixed step
 * then deals the hits due, drives the tornado's catching and compares every monster's current
 * reaction with the one seen before. LateUpdate keeps a summary line up to date, and OnDestroy
 * prints the counts with the last summary.
 */
#include "devtools/EnemyReactions.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/core/EnemyStateManagers.h"
#include "ingame/enemies/core/reactions/EnemyAttractionStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyBittenStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyBlowUpStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyCaptureStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyFearStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyPushUpStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyTatsumakiInhaleStateProcesser.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "masterdata/tables/SkillTables.h"

using namespace engine;

namespace {

constexpr const char* kEnemyReactionsTag = "[EnemyReactions] ";
// The tornado tap item's effect row: a tap item's hits are never held back from reacting.
constexpr int kSourceEffectRow = 9301;
// Placements reach from x -4 to 6 around the player, so with the player centred the 7 units on
// either side hold all of them.
constexpr float kReactionsViewWidth = 14.0f;
const EnemyDefs::Kind kReactionKinds[] = {EnemyDefs::Kind::FireSlime, EnemyDefs::Kind::WoodRabbit,
                                          EnemyDefs::Kind::FirePoisonCobra,
                                          EnemyDefs::Kind::WaterPoisonCobra};
using DamageType = DamageDefs::Enemy;

// The reactions in the order of the end lines.
enum class Watched : int { BlowUp, PushUp, Capture, Bitten, Attraction, Fear, TatsumakiInhale, Count };
// Indexed by Watched up to Count, so the names must keep the enum's order; a new reaction needs an
// entry in both and a test in WatchedOf.
constexpr const char* kWatchedNames[] = {"BlowUp",     "PushUp", "Capture",        "Bitten",
                                         "Attraction", "Fear",   "TatsumakiInhale"};

// Tells a reaction by its runtime class. The tornado's inhale is the fallback and is not tested
// for, so a reaction of an unlisted class would be counted under TatsumakiInhale.
Watched WatchedOf(const EnemyDamageActionProcesserBase& processer) {
    if (dynamic_cast<const EnemyBlowUpStateProcesser*>(&processer)) return Watched::BlowUp;
    if (dynamic_cast<const EnemyPushUpStateProcesser*>(&processer)) return Watched::PushUp;
    if (dynamic_cast<const EnemyCaptureStateProcesser*>(&processer)) return Watched::Capture;
    if (dynamic_cast<const EnemyBittenStateProcesser*>(&processer)) return Watched::Bitten;
    if (dynamic_cast<const EnemyAttractionStateProcesser*>(&processer)) return Watched::Attraction;
    if (dynamic_cast<const EnemyFearStateProcesser*>(&processer)) return Watched::Fear;
    return Watched::TatsumakiInhale;
}

// The monsters, by group, as offsets from player 1 at the map's start (on open ground of Map00001).
struct GroupPlacement {
    char group;
    int enemyId;
    Vector3 offset;
};
// The order of the rows also gives the enemy ids, counted from 1: the four of group A get 1 to 4,
// the first of B gets 5.
const GroupPlacement kReactionPlacements[] = {
    // A: the flash's blow-up, three thrown two to the right, the fourth over its attack's limit.
    {'A', 101, {-4.0f, 3.0f, 0.0f}},
    {'A', 101, {-1.5f, 3.0f, 0.0f}},
    {'A', 101, {1.0f, 3.0f, 0.0f}},
    {'A', 101, {3.5f, 3.0f, 0.0f}},
    // B: the push-up.
    {'B', 103, {-2.0f, 5.0f, 0.0f}},
    {'B', 103, {1.0f, 5.0f, 0.0f}},
    // C: the water barrier's capture.
    {'C', 101, {4.0f, 1.0f, 0.0f}},
    {'C', 101, {5.5f, 1.0f, 0.0f}},
    // D: the fear.
    {'D', 106, {3.0f, -2.0f, 0.0f}},
    {'D', 106, {5.0f, -2.0f, 0.0f}},
    // E: the bite, pulled toward the biter below the player.
    {'E', 101, {-4.0f, -2.5f, 0.0f}},
    {'E', 103, {-2.5f, -2.5f, 0.0f}},
    {'E', 106, {-1.0f, -2.5f, 0.0f}},
    // F: the attraction of a common and an elite monster.
    {'F', 101, {5.0f, -0.5f, 0.0f}},
    {'F', 104, {6.0f, 3.0f, 0.0f}},
    // G: the tornado's three slimes.
    {'G', 101, {-3.6f, 0.5f, 0.0f}},
    {'G', 101, {-2.4f, 0.5f, 0.0f}},
    {'G', 101, {-3.0f, 1.4f, 0.0f}},
};
// Where the bite's biter and the attraction's point stand, from player 1.
const Vector3 kBiterOffset(-2.5f, -1.2f, 0.0f);
const Vector3 kAttractionOffset(4.0f, 1.5f, 0.0f);
// This puts the tornado between the slimes of group G: from their placed positions they are about
// 0.67, 0.67 and 0.6 away, inside its radius of 1.5.
const Vector3 kTornadoOffset(-3.0f, 0.8f, 0.0f);

// The test tornado: it stands where it is put for its life and pulls the monsters it catches.
class ReactionsTornado final : public Behaviour, public ITatsumakiInfoProvider {
  public:
    static constexpr float kLifeFrames = 300.0f;

    int OwnerPlayerId() const override { return 1; }
    int TatsumakiId() const override { return id; }
    float InitialLifeTime() const override { return kLifeFrames; }
    TapItemManager::TatsumakiInfo::Parameter GetSkillParameter() const override {
        TapItemManager::TatsumakiInfo::Parameter parameter;
        parameter.PlayerId = 1;
        parameter.IsLocalPlayer = true;
        parameter.Position = transform()->position();
        parameter.Radius = 1.5f;
        parameter.AttackUID = attackUid;
        parameter.BlowUpStartTime = 60.0f;
        // Just enough for the three slimes of group G.
        parameter.ZakoEnemyInhaleLimitCount = 3;
        return parameter;
    }
    float GetInhalePower(const EnemyObject&) const override { return 0.02f; }

    int id = 0;
    std::uint8_t attackUid = 0;
};

class EnemyReactionsIngameManager final : public IngameManagerBase {};

class EnemyReactionsFlow final : public Behaviour {
  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Monster {
        char group;
        ObjectRef<EnemyObject> enemy;
        // The reaction last seen as its current one.
        std::shared_ptr<EnemyDamageActionProcesserBase> seen;
        // Set at the first catch and never cleared, so StartTatsumakiByLocal is called once per
        // monster though the check runs each step.
        bool caught = false;
    };
    Task<void> RunAsync();
    void Place(const GroupPlacement& placement, std::uint16_t enemyId, Vector3 playerPosition,
               MapObject& map);
    // One hit of the source on each monster of the group: the reaction's damage type, no damage, one
    // attack instance for the volley (or the one given), a fresh attack uid each.
    int HitGroup(char group, DamageType type, Vector3 causer, int attackInstanceUid = 0);
    void StartTornado();
    void CatchInTornado();
    void Watch();

    std::vector<Monster> monsters_;
    std::unique_ptr<Skill::LevelParams> source_;
    // Taken once after the appearance and used as the origin for placements, causers and the
    // tornado, so the layout holds even if the player moves.
    Vector3 playerPosition_;
    DevSkillResources resources_;
    EnemyInhaleStateManager inhaleRegistry_;
    // Declared after the registry it installs, so it is destroyed first and the registry outlives
    // its installation.
    Installed<EnemyInhaleStateManager>::Installation inhaleInstallation_;
    ObjectRef<ReactionsTornado> tornado_;
    // 0 until the first barrier hit, which HitGroup reads as a request for a new attack instance.
    // After that it holds the instance that the five hits, at steps 240, 270, 300, 330 and 360,
    // have in common.
    int barrierInstance_ = 0;
    int steps_ = -1;
    std::array<int, static_cast<int>(Watched::Count)> started_{};
    std::array<int, static_cast<int>(Watched::Count)> ended_{};
    // Shared ownership keeps a reaction alive after its monster has moved on to another, so its
    // end can still be seen and counted.
    std::vector<std::pair<Watched, std::shared_ptr<EnemyDamageActionProcesserBase>>> running_;
    std::string endLine_;
};

void EnemyReactionsFlow::Place(const GroupPlacement& placement, std::uint16_t enemyId, Vector3 playerPosition,
                               MapObject& map) {
    auto* monster = dynamic_cast<EnemySpriteSmallObject*>(
        PlaceStandInEnemy(map, placement.enemyId, enemyId, playerPosition + placement.offset));
    if (!monster) return;
    // Standing still, the reactions show as they are.
    monster->SetActionProcesser(nullptr);
    monster->Play();
    monsters_.push_back({placement.group, monster, nullptr, false});
}

Task<void> EnemyReactionsFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        Installed<ISkillCommonResources>::Set(resources_);
        inhaleRegistry_.Initialize();
        inhaleInstallation_.Install(inhaleRegistry_);
        LoadSampleMasterData();
        EnemyManager* enemies = EnemyManager::Instance();
        SkillManager* skills = SkillManager::Instance();
        TapItemManager* items = TapItemManager::Instance();
        co_await WaitUntil([=] { return enemies->IsStable() && skills->IsStable() && items->IsStable(); },
                           PlayerLoopTiming::Update, token);
        auto* catalogue = gameObject()->GetComponent<EnemyReactionsIngameManager>();
        co_await LoadEnemyFieldAsync(*catalogue, kReactionKinds, 8, token);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        players->SetPlayerSate(false, Player::StateEventId::Appear);
        // Waits out the player's appearance in fixed steps before its position is read as the
        // origin for the whole layout.
        co_await DelayFrame(kPlayerAppearFrames, PlayerLoopTiming::FixedUpdate, token);
        SetMapViewWidth(kReactionsViewWidth);
        Player* player = players->GetPlayerById(1);
        const KorvoMasterData::MasterSkillEffect& row = skills->GetSkillEffectMaster(kSourceEffectRow);
        source_ =
            SkillManager::GetLevelParams(player, row, static_cast<Skill::Kind>(row.skill_id), row.level);
        enemies->StartIngame();
        MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
        playerPosition_ = player->transform()->position();
        std::uint16_t id = 0;
        for (const GroupPlacement& placement : kReactionPlacements)
            Place(placement, ++id, playerPosition_, *map);
        // Comes last, once the source of the hits and the monsters exist. A failure or a refused
        // start before this leaves -1, so no step runs and OnDestroy reports an error.
        steps_ = 0;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kEnemyReactionsTag) + error.what());
    }
}

// Instance 0 asks for a new one, and the instance used is returned, so that a caller can pass it
// back and make later volleys belong to the same attack.
int EnemyReactionsFlow::HitGroup(char group, DamageType type, Vector3 causer, int attackInstanceUid) {
    SkillManager* skills = SkillManager::Instance();
    if (attackInstanceUid == 0) attackInstanceUid = skills->GetAttackInstanceUID(1);
    for (Monster& monster : monsters_) {
        EnemyObject* enemy = monster.enemy.Get();
        if (monster.group != group || !enemy) continue;
        // The angle points from the causer to the monster, in degrees. For the middle monster of
        // group E, 1.3 straight below the biter, away is (0, -1.3) and the angle -90, taking its
        // centre to be where it was placed.
        const Vector3 away = enemy->GetCenterPosition() - causer;
        const float angle = std::atan2(away.y, away.x) * Mathf::Rad2Deg;
        enemy->Damage(*source_, 0, 0, angle, attackInstanceUid, skills->GetAttackUid(), false, causer, type);
    }
    return attackInstanceUid;
}

void EnemyReactionsFlow::StartTornado() {
    TapItemManager* items = TapItemManager::Instance();
    GameObject* object = GameObject::Create("ReactionsTornado");
    object->transform()->SetPosition(playerPosition_ + kTornadoOffset);
    auto* tornado = object->AddComponent<ReactionsTornado>();
    // The id and uid go in before registration, since the tornado answers through TatsumakiId and
    // GetSkillParameter from these fields.
    tornado->id = items->NumberTatsumakiId(1);
    tornado->attackUid = SkillManager::Instance()->GetAttackUid();
    items->RegisterTatsumaki(*tornado, 0);
    tornado_ = tornado;
}

// The tornado catches each monster of its group within its radius once, as the tornado item does.
void EnemyReactionsFlow::CatchInTornado() {
    const ReactionsTornado* tornado = tornado_.Get();
    const IEnemyTatsumakiInfo* info =
        tornado ? TapItemManager::Instance()->GetTatsumakiInfo(tornado->id) : nullptr;
    if (!info || info->IsFinished()) return;
    for (Monster& monster : monsters_) {
        EnemyObject* enemy = monster.enemy.Get();
        if (monster.group != 'G' || monster.caught || !enemy) continue;
        // A monster exactly on the edge is caught. One outside is tried again on the next step, as
        // its caught flag stays false.
        if ((enemy->GetCenterPosition() - info->Position()).magnitude() > info->Radius()) continue;
        enemy->StartTatsumakiByLocal(1, tornado->id);
        monster.caught = true;
    }
}

// Each monster's current reaction: a new one counts as started, one no longer running as ended.
void EnemyReactionsFlow::Watch() {
    for (Monster& monster : monsters_) {
        const EnemyObject* enemy = monster.enemy.Get();
        const std::shared_ptr<EnemyDamageActionProcesserBase> current =
            enemy ? enemy->currentDamageReactionProcesser : nullptr;
        // A reaction counts as started only when its object differs from the last one seen and is
        // active at that moment. As seen shares ownership, the old object cannot be freed and its
        // address reused by the next, a change this pointer comparison would miss.
        if (current && current != monster.seen && current->IsActive()) {
            const Watched watched = WatchedOf(*current);
            ++started_[static_cast<int>(watched)];
            running_.emplace_back(watched, current);
        }
        monster.seen = current;
    }
    // Removes finished reactions and counts them in one pass. The predicate runs once per entry,
    // so no start is matched by more than one end, and the started total minus the ended total
    // equals the size of running_.
    std::erase_if(running_, [this](const auto& entry) {
        if (entry.second->IsActive()) return false;
        ++ended_[static_cast<int>(entry.first)];
        return true;
    });
}

void EnemyReactionsFlow::FixedUpdate() {
    if (steps_ < 0 || !source_) return;
    const long step = ++steps_;
    const Vector3 player = playerPosition_;
    if (step == 30) HitGroup('A', DamageType::BlowUpByFlash, player);
    if (step == 150) HitGroup('B', DamageType::PushUp, player);
    // The barrier hits twice a second for two seconds; its capture holds a second after the last.
    if (step >= 240 && step <= 360 && (step - 240) % 30 == 0)
        barrierInstance_ = HitGroup('C', DamageType::WaterBarrier, player, barrierInstance_);
    if (step == 540) HitGroup('D', DamageType::Fear, player);
    if (step == 660) HitGroup('E', DamageType::Bitten, player + kBiterOffset);
    if (step == 780) HitGroup('F', DamageType::Attraction, player + kAttractionOffset);
    if (step == 900) StartTornado();
    // Catching begins on the step after the tornado was made and is tried on every later one; once
    // the tornado has finished, CatchInTornado returns at once.
    if (step > 900) CatchInTornado();
    Watch();
}

// Takes the end lines of this frame (the scene's objects go in no set order at its end).
void EnemyReactionsFlow::LateUpdate() {
    DrawPlayerStandIns();
    if (steps_ < 0) return;
    const EnemyManager* enemies = EnemyManager::Instance();
    const MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
    // Expects one lent damage history for each monster registered on the map: 18 and 18 read as
    // balanced, while 19 lent against 18 registered puts both numbers in the line.
    const int lent = enemies->DamageHistoryPool().LentCount();
    const int registered = map->GetEnemyCount();
    const std::string histories = lent == registered ? "histories balanced"
                                                     : "histories unbalanced (lent " + std::to_string(lent) +
                                                           ", monsters " + std::to_string(registered) + ")";
    endLine_ = std::string(kEnemyReactionsTag) + "Frame " + std::to_string(Time::frameCount()) + ": " +
               histories + ", reactions running " + std::to_string(running_.size());
}

void EnemyReactionsFlow::OnDestroy() {
    // Still empty means that no LateUpdate ran after setup, so the counts would say nothing and an
    // error is logged in their place.
    if (endLine_.empty()) {
        Debug::LogError(std::string(kEnemyReactionsTag) + "The monsters never took their places on map 1");
        return;
    }
    for (int i = 0; i < static_cast<int>(Watched::Count); ++i)
        Debug::Log(std::string(kEnemyReactionsTag) + kWatchedNames[i] + ": started " +
                   std::to_string(started_[i]) + ", ended " + std::to_string(ended_[i]));
    Debug::Log(endLine_);
}

}  // namespace

// The catalogue and the flow go on the same object because RunAsync looks the catalogue up on its
// own object. The three managers are made here since RunAsync takes their instances and waits
// until they are stable.
void BuildEnemyReactions(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("TapItemManager")->AddComponent<TapItemManager>();
    flow->AddComponent<EnemyReactionsIngameManager>();
    flow->AddComponent<EnemyReactionsFlow>();
}
