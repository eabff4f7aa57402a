/*
 * Runs a quest's boss fight on a fixed timetable of frames and logs what the bosses do. A
 * coroutine loads the quest's enemies, registers the pools they lend from and starts the wave.
 * From then on FixedUpdate finds the bosses, applies the timed interventions and turns state
 * changes into attack lines, while LateUpdate follows the entrance and rebuilds the closing
 * totals. OnDestroy prints the last totals built. One process-wide switch chooses between two
 * plans: the default follows one map boss and one middle boss, the other makes every boss found
 * run through its actions.
 */
#include "devtools/BossArena.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"
#include "ingame/enemies/bosses/attacks/StraightBullet/EnemyAttackProcessStraightBullet.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

using namespace engine;

namespace {

constexpr const char* kBossArenaTag = "[BossArena] ";
constexpr int kBossArenaMapId = 1;
// The default plan in order: the middle boss gets a burst at 1200, the map boss is hit down to 40%
// of its maximum HP at 1800, both are called off at 3300, and the map boss is killed at 3600.
constexpr long kDeveloperBurstFrame = 1200;
constexpr long kDeveloperHitFrame = 1800;
constexpr float kDeveloperHitHpRate = 0.4f;
constexpr long kCallOffFrame = 3300;
constexpr long kDeveloperKillFrame = 3600;
// With every action: the bosses start no attack from this frame on and are called off to Idle
// at the next, so that their last objects are back in their pools at 7200.
constexpr long kAllAttacksLastStartFrame = 6000;
constexpr long kAllAttacksCallOffFrame = 6600;
// With every action, a run of 9000 frames: the map boss is killed with the summons it links.
constexpr long kAllAttacksDeveloperKillFrame = 8400;

// The switch is read live at each step and keeps its value for scenes built later, so it has to be
// set before the run begins.
bool& AllAttacks() {
    static bool all = false;
    return all;
}
using Loaded = IngameManagerDefs::LoadedObjects;

// The flow fetches this component from its own object to register pools and to count what is lent.
class BossArenaIngameManager final : public IngameManagerBase {};

// Statuses without a case read as "None"; FollowEntrance filters the real None out before it gets
// here.
const char* CutInStatusName(MapBossCutInStatus status) {
    switch (status) {
        case MapBossCutInStatus::Danger:
            return "Danger";
        case MapBossCutInStatus::BossAppear:
            return "BossAppear";
        case MapBossCutInStatus::FinishedBossAppear:
            return "FinishedBossAppear";
        case MapBossCutInStatus::CutIn:
            return "CutIn";
        case MapBossCutInStatus::FinishedCutIn:
            return "FinishedCutIn";
        default:
            return "None";
    }
}

class BossArenaFlow final : public Behaviour {
  public:
    explicit BossArenaFlow(int questId) : questId_(questId) {}

  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // One attack of the boss: from its Attack state's entry to its exit.
    struct Attack {
        long startFrame = 0;
        // Stays 0, with the kind "none", when the boss has no attack row for the action.
        int row = 0;
        int action = 0;
        std::string kind;
        bool special = false;
    };

    // A boss whose attacks are logged, and in the every-action run the action ids still to run.
    struct Followed {
        ObjectRef<EnemySpineMiddleBossObject> boss;
        std::optional<Attack> attack;
        // The boss's special-attack count when its last attack began; a higher count at the next
        // start marks that attack as special.
        int lastSpecialCount = 0;
        std::vector<int> queue;
    };

    Task<void> RunAsync();
    // The quest's enemies checked, loaded and pooled as a quest start does, and the pools of what
    // they lend.
    Task<void> LoadQuestEnemiesAsync(MapManager& maps, CancellationToken token);
    void FindBosses();
    void LogFound(const EnemySpineMiddleBossObject& boss) const;
    // The middle boss's gauge once it shows, its developer burst and its down.
    void FollowMiddleBoss(EnemySpineMiddleBossObject& boss);
    void FollowAttack(Followed& followed);
    // The every-action run: a moving boss starts its next action, or stands once every one ran.
    static void StartNextAction(Followed& followed);
    // Straight bullets lent by the attacks, and how many of them are back.
    void FollowBullets(EnemySpineMiddleBossObject& boss);
    int LentNow() const;
    // The map's cut-in statuses of the boss's entrance, each with the frame it was first seen in.
    void FollowEntrance(const MapObject& map);
    // A developer hit to 0 HP; its death line gives the end of its explosion, or for the snow
    // mountain boss the crystals and geysers its death killed.
    void DeveloperKill(EnemySpineMiddleBossObject& boss);

    int questId_;
    // Empty until the first wave has started, which holds back both the search for bosses and the
    // closing totals.
    ObjectRef<MapObject> map_;
    ObjectRef<EnemySpineMiddleBossObject> boss_;
    ObjectRef<EnemySpineMiddleBossObject> middle_;
    // The map boss (the every-action run: every boss).
    std::vector<Followed> followed_;
    bool gaugeLogged_ = false;
    // Set while the middle boss is down from a burst, to the frame in which the down was first
    // seen.
    std::optional<long> burstFrom_;
    int attacks_ = 0;
    // Entries are never removed: the size is the number of bullets seen, and a reference that has
    // become empty counts as a bullet returned.
    std::vector<ObjectRef<EnemyAttackStraightBullet>> bullets_;
    // The attack pools this flow registered itself, with their capacities. Pools that existed
    // before are left out, so LentNow does not count them.
    std::vector<std::pair<Loaded, int>> pools_;
    std::string endLine_;
    std::string pooledLine_;
    std::vector<std::pair<MapBossCutInStatus, long>> entrance_;
    bool entranceLogged_ = false;
};

// Every attack-object kind, what the boss attacks always lend, the boss effects and marks the
// quest may lend and the players' hurt box.
std::vector<Loaded> BossPieces() {
    // Kinds are appended as the tables give them; nothing here removes a kind that several attacks
    // name.
    std::vector<Loaded> pieces = {Loaded::EnemyBossRageAuraEffect,
                                  Loaded::PlayerDamageCollision,
                                  Loaded::MapBossDeathExplosionEffect,
                                  Loaded::MiddleBossDeathExplosionEffect,
                                  Loaded::EnemyHpGauge,
                                  Loaded::EnemyHateLine,
                                  Loaded::EnemyLichAuraEffect,
                                  Loaded::BurstDamageEffect,
                                  Loaded::EnemySteeltitanDashEffect,
                                  Loaded::EnemyMiddleBossMonkMagicCastEffect,
                                  Loaded::EnemyMiddleBossMonkHealMagicEffect};
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        pieces.push_back(entry.kind);
    for (const EnemyAttackEntry& attack : EnemyAttack::Entries())
        for (const EnemyZakoLentKind& lent : attack.requirements.fixedLentKinds)
            pieces.push_back(lent.kind);
    return pieces;
}

// The order matters: the deck start is given the quest whose areas LoadQuestEnemiesAsync then
// reads from the map manager, and the wave comes last so that its enemies find their templates and
// pools registered.
Task<void> BossArenaFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<BossArenaIngameManager>();
        // The gauges read their area's reference HP of the quest.
        catalogue->startQuestId = questId_;
        // A named local lives in the coroutine's frame, so the list still exists while the awaited
        // load may read it.
        const std::vector<Loaded> pieces = BossPieces();
        // No enemy kinds and a capacity of 0 are passed because the enemies come from the quest's
        // own rows further down.
        co_await LoadEnemyFieldAsync(*catalogue, {}, 0, token, pieces);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, questId_, true);
        if (!started) co_return;
        co_await LoadQuestEnemiesAsync(*MapManager::Instance(), token);
        map_ = co_await StartFirstWaveAsync(kBossArenaMapId, kPlayerAppearFrames, token);
    } catch (const OperationCanceledException&) {
        // Cancellation comes from the flow's object being destroyed and is passed on, not logged
        // as a failure of the quest.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kBossArenaTag) + "Quest " + std::to_string(questId_) + ": " +
                        error.what());
    }
}

Task<void> BossArenaFlow::LoadQuestEnemiesAsync(MapManager& maps, CancellationToken) {
    EnemyManager* enemies = EnemyManager::Instance();
    IngameManagerBase* catalogue = gameObject()->GetComponent<BossArenaIngameManager>();
    const EnemyManager::AreaRows& areas = maps.GetSelectedQuestAreaResourceList();
    // The enemy objects must be loaded before their information is collected and before the loop
    // below asks for each kind's loaded object as a template.
    co_await enemies->LoadEnemyObjectsAsync(areas, maps);
    co_await enemies->LoadCutInImageAsync(areas, maps);
    enemies->CollectEnemyObjectInfomations();
    for (const auto& [kind, capacity] : enemies->GetEnemyPoolCapacities(areas, maps))
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, capacity);
    std::vector<EnemyZakoLentKind> lent = enemies->GetZakoLentKinds(areas, maps);
    for (const EnemyZakoLentKind& boss : enemies->GetBossLentKinds(areas, maps))
        lent.push_back(boss);
    for (const EnemyZakoLentKind& kind : lent) {
        // The first entry of a kind decides its pool size, and the zako kinds stand before the
        // boss kinds. If a zako entry asks for 5 and a boss entry for 8 of the same kind, the pool
        // gets 5 and the second entry is skipped.
        if (catalogue->Pool()->IsRegisterAttackPool(kind.kind)) continue;
        catalogue->Pool()->RegisterAttackPool(kind.kind, kind.defaultCount);
        pools_.emplace_back(kind.kind, kind.defaultCount);
    }
    enemies->InitializeEnemyBulletPool(areas, maps);
    if (EnemyBulletManager* bullets = EnemyBulletManager::Instance()) bullets->StartIngame();
}

// The map boss and the first middle boss, each logged once when it comes (the every-action run:
// every boss, with each of its actions queued in action order).
void BossArenaFlow::FindBosses() {
    MapObject* map = map_.Get();
    // The default plan stops searching while both slots are filled. The every-action plan searches
    // at each step, since bosses may come at different times.
    if (!map || (!AllAttacks() && boss_.Get() && middle_.Get())) return;
    for (const auto& [spawnerId, table] : map->GetEnemyDictionary())
        for (const auto& [enemyId, enemy] : table) {
            auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(enemy.Get());
            // A dead boss can still be in the table while its death plays; skipping it keeps it
            // from being taken as a new one.
            if (!boss || boss->IsDead()) continue;
            if (AllAttacks()) {
                const bool known = std::any_of(followed_.begin(), followed_.end(),
                                               [boss](const Followed& f) { return f.boss.Get() == boss; });
                if (known) continue;
                Followed followed{boss, std::nullopt, 0, {}};
                // Action 0 is not queued, so the ids 0, 1 and 3 give the queue 1, 3. A boss
                // without an attack dictionary gets an empty queue and is sent to Idle as soon as
                // it moves.
                if (const auto* attacks = boss->AttackDictionary())
                    for (const auto& [actionId, row] : *attacks)
                        if (actionId != 0) followed.queue.push_back(actionId);
                followed_.push_back(std::move(followed));
                LogFound(*boss);
                continue;
            }
            ObjectRef<EnemySpineMiddleBossObject>& slot = boss->IsMiddleBoss() ? middle_ : boss_;
            // Passes over a boss that is neither a middle boss nor a map boss, and any further
            // boss while its slot is filled.
            if (slot.Get() || (!boss->IsMiddleBoss() && !boss->IsMapBoss())) continue;
            slot = boss;
            // Attack lines in this plan are for the map boss; the middle boss is followed by its
            // gauge and its burst instead.
            if (!boss->IsMiddleBoss()) followed_.push_back(Followed{boss, std::nullopt, 0, {}});
            LogFound(*boss);
        }
}

void BossArenaFlow::LogFound(const EnemySpineMiddleBossObject& boss) const {
    Debug::Log(std::string(kBossArenaTag) + "Boss " + std::to_string(boss.EnemyData()->id) + " " +
               NameOf(boss.EnemyKind()) + " (" + NameOf(boss.Category()) + ") on map " +
               std::to_string(boss.GetMapId()) + ": HP " + std::to_string(boss.GetHp()));
}

void BossArenaFlow::FollowMiddleBoss(EnemySpineMiddleBossObject& boss) {
    const std::string name = std::string(kBossArenaTag) + "Boss " + std::to_string(boss.EnemyData()->id);
    const EnemyHPGauge* gauge = boss.GaugeObject();
    if (!gaugeLogged_ && gauge && gauge->IsDisplayed()) {
        gaugeLogged_ = true;
        Debug::Log(name + " " + NameOf(boss.EnemyKind()) + " (" + NameOf(boss.Category()) +
                   ") gauge: " + std::to_string(gauge->GaugeLayout().gaugeMaxColorType) + " bars");
    }
    const long frame = Time::frameCount();
    if (frame == kDeveloperBurstFrame) {
        const PlayerManager* players = PlayerManager::Instance();
        // The burst is credited to the current player, or to player 0 when there is no player
        // manager.
        boss.RegisterBurstDamage(players ? players->CurrentPlayerId : 0, 0.0f);
    }
    const bool down =
        boss.LastEventId() == BossEnemyObject::Id(BossEnemyObject::CommenStateEventId::BurstDamage);
    // The down is read from the boss's last event, so a burst from the players is logged just like
    // the developer's. Seen down first at frame 1201 and up again at 1400, it gives "from frame
    // 1201 to 1400".
    if (down && !burstFrom_) {
        burstFrom_ = frame;
    } else if (!down && burstFrom_) {
        Debug::Log(name + " burst down from frame " + std::to_string(*burstFrom_) + " to " +
                   std::to_string(frame));
        burstFrom_.reset();
    }
}

// Expects a boss that still exists. An attack is an unbroken run of steps in which Attack is the
// boss's last event; the first such step opens a record and the first step after it closes and
// logs it.
void BossArenaFlow::FollowAttack(Followed& followed) {
    EnemySpineMiddleBossObject& boss = *followed.boss.Get();
    const bool attacking =
        boss.LastEventId() == BossEnemyObject::Id(BossEnemyObject::CommenStateEventId::Attack);
    if (attacking && !followed.attack) {
        const KorvoMasterData::MasterEnemyAttack* row = boss.GetEnemyAttackDataByActionId(boss.GetActionId());
        // The row, action and kind are stored at the start, because by the time the line is
        // written the boss may have moved on to another action.
        followed.attack = Attack{Time::frameCount(), row ? row->id : 0, boss.GetActionId(),
                                 row ? NameOf(row->AttackKind()) : std::string("none"),
                                 boss.SpecialAttackCount() > followed.lastSpecialCount};
        followed.lastSpecialCount = boss.SpecialAttackCount();
    } else if (!attacking && followed.attack) {
        // Counted at the exit, so an attack cut short by the boss's removal is missing from the
        // total.
        ++attacks_;
        const Attack& attack = *followed.attack;
        Debug::Log(std::string(kBossArenaTag) + "Boss " + std::to_string(boss.EnemyData()->id) +
                   (attack.special ? " special attack " : " attack ") + attack.kind + " (row " +
                   std::to_string(attack.row) + ", action " + std::to_string(attack.action) +
                   ") from frame " + std::to_string(attack.startFrame) + " to " +
                   std::to_string(Time::frameCount()));
        followed.attack.reset();
    }
}

void BossArenaFlow::StartNextAction(Followed& followed) {
    EnemySpineMiddleBossObject* boss = followed.boss.Get();
    // The last attack must be logged and cleared before another starts; otherwise FollowAttack
    // would see the two as one long attack.
    if (!boss || followed.attack || !boss->IsMoving()) return;
    // Every action ran: the boss stands, so that each action has one line.
    if (followed.queue.empty()) {
        boss->ChangeToIdleState();
        return;
    }
    boss->ChangeAttackState(static_cast<std::int16_t>(followed.queue.front()));
    // The action leaves the queue when it is started, not when it ends, so it is tried once even
    // if it is cut short.
    followed.queue.erase(followed.queue.begin());
}

// The bullet can be reached only through the boss's current action, so this looks at every step
// and adds a bullet the first time it is seen.
void BossArenaFlow::FollowBullets(EnemySpineMiddleBossObject& boss) {
    const auto* process = dynamic_cast<const EnemyAttackProcessStraightBullet*>(boss.ActionProcesser().get());
    EnemyAttackStraightBullet* bullet = process ? process->Bullet() : nullptr;
    if (!bullet) return;
    const bool known = std::any_of(
        bullets_.begin(), bullets_.end(),
        [bullet](const ObjectRef<EnemyAttackStraightBullet>& ref) { return ref.Get() == bullet; });
    if (!known) bullets_.emplace_back(bullet);
}

// What a pool lacks in inactive objects is out on loan: capacities 4 and 6 with 3 and 6 inactive
// give 1.
int BossArenaFlow::LentNow() const {
    const IngameManagerBase* catalogue = gameObject()->GetComponent<BossArenaIngameManager>();
    int lent = 0;
    for (const auto& [kind, capacity] : pools_)
        lent += capacity - catalogue->Pool()->attackSkillPools().CountInactive(kind);
    return lent;
}

// New bosses are searched first, so one found in this step is followed in the same step.
// References to bosses that are gone stay in the list and are passed over.
void BossArenaFlow::FixedUpdate() {
    FindBosses();
    const long frame = Time::frameCount();
    for (Followed& followed : followed_) {
        EnemySpineMiddleBossObject* boss = followed.boss.Get();
        if (!boss) continue;
        // The comparison is strict, so 5999 is the last frame in which an action can start. From
        // then until the call-off a boss with an empty queue is no longer sent to Idle here
        // either.
        if (AllAttacks() && frame < kAllAttacksLastStartFrame) StartNextAction(followed);
        FollowAttack(followed);
        if (AllAttacks()) {
            FollowBullets(*boss);
            if (frame == kAllAttacksCallOffFrame) boss->ChangeToIdleState();
            if (frame == kAllAttacksDeveloperKillFrame && boss->IsMapBoss()) DeveloperKill(*boss);
        }
    }
    // The every-action plan never fills the two boss slots, so the default timetable below is not
    // for it.
    if (AllAttacks()) return;
    if (EnemySpineMiddleBossObject* middle = middle_.Get()) {
        FollowMiddleBoss(*middle);
        FollowBullets(*middle);
        if (frame == kCallOffFrame) middle->ChangeToIdleState();
    }
    EnemySpineMiddleBossObject* boss = boss_.Get();
    if (!boss) return;
    FollowBullets(*boss);
    if (frame == kDeveloperHitFrame) {
        // The damage is the distance from the current HP to the target: with a maximum of 1000 and
        // 900 left, the target is 400 and the hit is 500.
        const auto target =
            static_cast<std::int64_t>(static_cast<float>(boss->GetMaxHp()) * kDeveloperHitHpRate);
        boss->ReduceHpByDamage(static_cast<int>(boss->GetHp() - target), 0.0f, false);
    }
    if (frame == kCallOffFrame) boss->ChangeToIdleState();
    if (frame == kDeveloperKillFrame) DeveloperKill(*boss);
}

// The living enemies of the snow mountain boss's crystal and geyser spawners.
std::pair<int, int> AliveCrystalsAndGeysers(const MapObject* map,
                                            const EnemySpineBigBossSnowMountainBoss& boss) {
    if (!map) return {0, 0};
    // A uid of 0 or less means no such spawner and counts as no enemies, without asking the map.
    const auto alive = [map](int uid) { return uid > 0 ? map->GetAliveEnemyCountByQuestAreaUid(uid) : 0; };
    return {alive(boss.RedCrystalQuestAreaUID()) + alive(boss.GreenCrystalQuestAreaUID()) +
                alive(boss.YellowCrystalQuestAreaUID()),
            alive(boss.GeyserQuestAreaUID())};
}

void BossArenaFlow::DeveloperKill(EnemySpineMiddleBossObject& boss) {
    const std::string died = std::string(kBossArenaTag) + "Boss " + std::to_string(boss.EnemyData()->id) +
                             " died at frame " + std::to_string(Time::frameCount()) + ": ";
    const auto* snow = dynamic_cast<const EnemySpineBigBossSnowMountainBoss*>(&boss);
    if (snow) {
        const ObjectRef<MapObject> map = map_;
        const std::pair<int, int> before = AliveCrystalsAndGeysers(map.Get(), *snow);
        // The callback is set before the damage below, since that hit kills the boss and a later
        // callback could miss the end of its death. The counts from before the kill are captured
        // by value: 3 crystals before and 0 after are logged as 3 killed.
        boss.OnDeadAnimationComplete = [died, before, map, snow] {
            const std::pair<int, int> after = AliveCrystalsAndGeysers(map.Get(), *snow);
            Debug::Log(died + "crystals killed " + std::to_string(before.first - after.first) +
                       ", geysers killed " + std::to_string(before.second - after.second));
        };
    } else {
        // The text already holds the frame of the kill, while the frame of the explosion's end is
        // read when the callback runs.
        boss.OnDeadAnimationComplete = [died] {
            Debug::Log(died + "explosion ended at frame " + std::to_string(Time::frameCount()));
        };
    }
    // Damage equal to the current HP brings the boss to exactly 0.
    boss.ReduceHpByDamage(static_cast<int>(boss.GetHp()), 0.0f, false);
}

void BossArenaFlow::FollowEntrance(const MapObject& map) {
    // The line is written once and needs the map boss's slot, so the every-action plan has no
    // entrance line.
    if (entranceLogged_ || !boss_.Get()) return;
    const MapBossCutInStatus status = map.BossCutinStatus();
    if (status == MapBossCutInStatus::None) return;
    // A status that lasts many frames is stored once, with its first frame; the line waits for
    // FinishedCutIn and then lists them in the order seen, such as "Danger 300, BossAppear 420".
    if (entrance_.empty() || entrance_.back().first != status)
        entrance_.emplace_back(status, Time::frameCount());
    if (status != MapBossCutInStatus::FinishedCutIn) return;
    entranceLogged_ = true;
    std::string line =
        std::string(kBossArenaTag) + "Boss " + std::to_string(boss_.Get()->EnemyData()->id) + " entrance:";
    for (std::size_t i = 0; i < entrance_.size(); ++i)
        line += (i == 0 ? " " : ", ") + std::string(CutInStatusName(entrance_[i].first)) + " " +
                std::to_string(entrance_[i].second);
    Debug::Log(line);
}

void BossArenaFlow::LateUpdate() {
    DrawPlayerStandIns();
    if (!map_.Get()) return;
    FollowEntrance(*map_.Get());
    const int lent = static_cast<int>(bullets_.size());
    const int returned = static_cast<int>(
        std::count_if(bullets_.begin(), bullets_.end(),
                      [](const ObjectRef<EnemyAttackStraightBullet>& ref) { return !ref.Get(); }));
    // The pooled bullets still out count as lent too.
    const EnemyBulletManager* pooled = EnemyBulletManager::Instance();
    // Two sources are added: objects missing from this flow's attack pools and bullets active in
    // the bullet manager. The end line says "pools balanced" only when the sum is 0.
    const int inPools = LentNow() + (pooled ? pooled->GetActiveBulletCount() : 0);
    // Rebuilt every frame and kept as text, so OnDestroy can print the last state without asking
    // pools or managers that may be gone by then.
    endLine_ = std::string(kBossArenaTag) + "Frame " + std::to_string(Time::frameCount()) + ": attacks " +
               std::to_string(attacks_) + ", lent " + std::to_string(lent) + ", returned " +
               std::to_string(returned) +
               (inPools == 0 ? "; pools balanced" : "; " + std::to_string(inPools) + " still lent");
    // Without bullet pools the second line stays empty and is not printed at the end.
    if (!pooled || !pooled->HasBulletPools()) return;
    const EnemyBulletManager::BulletTotals totals = pooled->GetBulletTotals();
    pooledLine_ = std::string(kBossArenaTag) + "Pooled bullets: taken " + std::to_string(totals.taken) +
                  ", returned " + std::to_string(totals.returned) + ", jobs " + std::to_string(totals.jobs);
}

void BossArenaFlow::OnDestroy() {
    // LateUpdate fills this line in the first frame that has a map, so an empty one means that
    // loading failed or was ended before the wave began.
    if (endLine_.empty())
        Debug::LogError(std::string(kBossArenaTag) + "The wave never started on map 1 of quest " +
                        std::to_string(questId_));
    if (!pooledLine_.empty()) Debug::Log(pooledLine_);
    if (!endLine_.empty()) Debug::Log(endLine_);
}

}  // namespace

// Has to be called before the scene runs; a change in mid-run would leave bosses already found
// without a queue, or the default slots empty.
void SetBossArenaAllAttacks(bool all) {
    AllAttacks() = all;
}

void BuildBossArena(Scene&, int questId) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    // The enemy and bullet managers must exist before the flow's coroutine asks for their
    // instances, and the catalogue manager must be on the flow's object before the flow itself.
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("EnemyBulletManager")->AddComponent<EnemyBulletManager>();
    flow->AddComponent<BossArenaIngameManager>();
    flow->AddComponent<BossArenaFlow>(questId);
}
