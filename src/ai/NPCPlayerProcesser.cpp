/*
 * Builds and runs the controllers that play a character for the system. The installed factory
 * looks up the battle's script groups, picks the full or the solo variant and constructs it. A
 * full controller loads its script rows when constructed, hands them to the AI component in
 * ResetAndActivate, and then in each update walks the route, refreshes the enemy focus and steps
 * the AI, in that order. The focus is held as ids and looked up again on the current map at each
 * use, so it can outlast the enemy it names. DestroyActorAI drops the component, and from then on
 * the remaining calls find nothing to drive and return early.
 */
#include "ai/NPCPlayerProcesser.h"

#include "ai/solo/NpcPlayerWanderingManager.h"
#include "ai/stamps/ActorAIAutoStampTaskManager.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/object/Transform.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/PartnerAiTables.h"
#include "masterdata/tables/QuestAreaTables.h"

using engine::Vector3;

namespace {

const MapObject::EnemyRaceSet& IgnoreEnemyRaces() {
    static const MapObject::EnemyRaceSet races{EnemyDefs::EnemyRace::ShieldSoldier,
                                               EnemyDefs::EnemyRace::BloodPlant};
    return races;
}

// The cast gives null for a solo controller and for a player without a controller, so callers must
// test the result.
NPCPlayerProcesser_Normal* NormalProcesserOf(const Player& player) {
    return dynamic_cast<NPCPlayerProcesser_Normal*>(player.NpcProcesser());
}

std::string VectorText(Vector3 v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

}  // namespace

// The map's own area wins as soon as a map exists. The quest's table is the fallback for the time
// before that.
NpcAreaGroups CurrentNpcAreaGroups() {
    if (const MapObject* map = SituationCollector::CurrentMap()) {
        // The partner group comes from the map info itself, but the auto play group needs the area
        // row, so a map without a row yields 0 for it.
        const auto* row = map->GetQuestAreaMapInfo().questAreaResource;
        return {map->GetQuestAreaMapInfo().AIGroupNo, row ? row->autoplaying_ai_group_no : 0};
    }
    const IngameManager* ingame = IngameManager::Instance();
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!ingame || !master || !master->IsStable()) return {};
    auto rows = master->GetMasterQuestAreaResources(ingame->StartQuestId());
    if (rows.empty()) return {};
    // The row order of the table is not relied on: the pointers are sorted by area number so that
    // the front one is the first area.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->area < b->area; });
    return {rows.front()->ai_group_no, rows.front()->autoplaying_ai_group_no};
}

// The order of the tests matters. A forced player stays Normal even when the area's group is 1,
// and takes the auto play group. Otherwise -1 gives Normal with group 0, 1 gives Solo, and 0, 2 or
// higher gives Normal with that same number.
NpcProcesserChoice ChooseNpcProcesser(bool forceNormal, NpcAreaGroups groups) {
    if (forceNormal) return {NpcProcesserChoice::Variant::Normal, groups.autoPlayGroupNo};
    if (groups.groupNo < 0) return {NpcProcesserChoice::Variant::Normal, 0};
    if (groups.groupNo == 1) return {NpcProcesserChoice::Variant::Solo, 1};
    return {NpcProcesserChoice::Variant::Normal, groups.groupNo};
}

NpcProcesserChoice ChooseNpcProcesser(bool forceNormal) {
    return ChooseNpcProcesser(forceNormal, CurrentNpcAreaGroups());
}

// The clear count is the only memory, so a Gaming counts as the start for as long as no area has
// been cleared. Gaming, AreaClear, Gaming gives QuestStart, AreaClear and then nothing, with the
// count at 1.
std::optional<ActorEvent> QuestFlowEvents::OnStateChanged(QuestStateEventId state) {
    if (state == QuestStateEventId::Gaming && areaClearCount == 0) return ActorEvent::QuestStart;
    if (state != QuestStateEventId::AreaClear) return std::nullopt;
    ++areaClearCount;
    return ActorEvent::AreaClear;
}

NPCPlayerProcesser_Normal::NPCPlayerProcesser_Normal(Player& player, int targetGroupNo)
    : myPlayer(player), targetGroupNo_(targetGroupNo) {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* user = players ? players->CurrentPlayer() : nullptr;
    // Only a multi quest feeds the flow events. The subscription is made before the component
    // exists, and NotifyEvent drops whatever arrives in between.
    if (players && players->IsMultiQuest())
        if (GameManager* game = GameManager::Instance())
            questFlowSubscription =
                game->battleContext.currentStateEventId.Subscribe([this](QuestStateEventId state) {
                    if (const std::optional<ActorEvent> event = questFlowEvents.OnStateChanged(state))
                        NotifyEvent(*event, std::nullopt, 0);
                });
    actorAIComponent = std::make_unique<ActorAIComponent>();
    // An id of 0 stands in for the user when there is no current player yet.
    actorAIComponent->Initialize(user ? user->PlayerId : 0, myPlayer.PlayerId);
    actorAIComponent->Activate();
    LoadScript();
    engine::Debug::Log("[NPCPlayerProcesser] Player " + std::to_string(myPlayer.PlayerId) +
                       ": Normal, group " + std::to_string(targetGroupNo));
}

NPCPlayerProcesser_Normal::~NPCPlayerProcesser_Normal() = default;

// Fills scriptRecords for the controller's group. When the master data is not ready or the group
// has no rows, the records stay empty and the controller still works.
void NPCPlayerProcesser_Normal::LoadScript() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable()) return;
    const auto* rows = master->GetActorAIScript(targetGroupNo_);
    // The rows of a group are checked once per battle, by its first partner.
    static const IngameManager* checkedBattle = nullptr;
    // Both statics are shared by all full controllers. The battle pointer is only compared, never
    // followed, and a change of it empties the set so that the next battle reports its groups
    // again.
    static std::set<int> checkedGroups;
    if (checkedBattle != IngameManager::Instance()) {
        checkedBattle = IngameManager::Instance();
        checkedGroups.clear();
    }
    // The insert succeeds only for the first controller of a group, so three partners of one group
    // log its warnings once, while each of them still parses its own records.
    const bool first = checkedGroups.insert(targetGroupNo_).second;
    if (!rows || rows->empty()) {
        if (first)
            engine::Debug::LogWarning("[NPCPlayerProcesser] master_actor_ai_scripts: group " +
                                      std::to_string(targetGroupNo_) +
                                      " has no rows; the partner acts on its reflex layer");
        return;
    }
    if (first)
        for (const std::string& warning : ActorAIScriptParser::CheckRows(*rows))
            engine::Debug::LogWarning("[NPCPlayerProcesser] " + warning);
    scriptRecords = ActorAIScriptParser::ToAIScriptRecord(*rows);
}

void NPCPlayerProcesser_Normal::NotifyEvent(ActorEvent actorEvent, std::optional<Vector3> causer, int value) {
    if (actorAIComponent) actorAIComponent->NotifyEvent(myPlayer.PlayerId, actorEvent, causer, value);
}

// Prepares the controller for the current map: it forgets the old focus, lifts the player out of
// an unwalkable start and activates the AI. The map stored here is the one UpdateFocus searches,
// so this has to run again after a map change.
void NPCPlayerProcesser_Normal::ResetAndActivate() {
    if (IsInvalid()) return;
    currentFocus = Focus{};
    currentMapObject = SituationCollector::CurrentMap();
    if (const MapAnalyzer* analyzer = currentMapObject ? currentMapObject->GetMapAnalyzer() : nullptr) {
        const Vector3 start = myPlayer.transform()->position();
        int nudges = 0;
        // Each pass raises the player by 0.01 and tests the centre again. The bound keeps a start
        // with no walkable cell above it from looping forever.
        while (!analyzer->IsWalkablePosition(myPlayer.GetCenterPosition(),
                                             MapAnalyzer::WallKind::WallAndDitch) &&
               nudges < MaxWalkableNudges) {
            myPlayer.transform()->SetPosition(myPlayer.transform()->position() + Vector3(0.0f, 0.01f, 0.0f));
            ++nudges;
        }
        if (nudges > 0)
            engine::Debug::LogWarning(
                "[NPCPlayerProcesser] Player " + std::to_string(myPlayer.PlayerId) + ": the start position " +
                VectorText(start) + " is not walkable" +
                (nudges == MaxWalkableNudges ? "; no walkable cell within 2 units above, kept" : ""));
        // Reaching the bound counts as failure, so the player goes back to the start instead of
        // staying two units higher.
        if (nudges == MaxWalkableNudges) myPlayer.transform()->SetPosition(start);
    }
    ActivateActorAI(0);
}

// Does nothing while the AI is already active, so a second call neither replaces the script nor
// restarts it. The records are set first so that the AI has them when it starts.
void NPCPlayerProcesser_Normal::ActivateActorAI(int delayFrame) {
    if (IsInvalid() || actorAIComponent->IsActiveAcotrAI()) return;
    actorAIComponent->SetAIScriptRecords(scriptRecords);
    actorAIComponent->ActivateActorAI(delayFrame);
}

void NPCPlayerProcesser_Normal::DeactivateActorAI(ActivateTarget) {
    if (!IsInvalid() && actorAIComponent->IsActiveAcotrAI()) actorAIComponent->DeactivateActorAI();
}

// The summary has to be read while the component still exists. The subscription is disposed before
// the component goes, and the final reset makes IsInvalid true, which turns a second call into a
// no-op.
void NPCPlayerProcesser_Normal::DestroyActorAI() {
    if (IsInvalid()) return;
    const std::string summary = actorAIComponent->ActionSummary();
    engine::Debug::Log("[ActorAI] Player " + std::to_string(myPlayer.PlayerId) + ": actions " +
                       (summary.empty() ? std::string("none") : summary));
    questFlowSubscription.Dispose();
    actorAIComponent->Deactivate();
    actorAIComponent->DestroyActorAI();
    actorAIComponent.reset();
}

// Movement and focus come first so that the AI decides on this step's position and target. A route
// set during the AI's own step is therefore walked from the next update on.
void NPCPlayerProcesser_Normal::UpdateActorAI() {
    if (IsInvalid()) return;
    NpcPlayerMoveProgress();
    UpdateFocus();
    actorAIComponent->UpdateActorAI();
}

// An empty goal is ignored and does not cancel the old one; ClearDestination does that. The goal's
// presence enables the walk, while the steps themselves follow the waypoint list.
void NPCPlayerProcesser_Normal::SetGoalPosition(std::optional<Vector3> goalPosition) {
    if (IsInvalid() || !goalPosition) return;
    latestGoalPosition = goalPosition;
}

// Restarts the walk at the first point but leaves the goal alone, so a list without a goal moves
// nobody.
void NPCPlayerProcesser_Normal::SetWaypointList(const std::vector<Vector3>& wayPointList) {
    if (IsInvalid()) return;
    latestWaypointList = wayPointList;
    latestWaypoint.reset();
    currentWaypointIndex = 0;
}

void NPCPlayerProcesser_Normal::ClearDestination() {
    if (IsInvalid() || !latestGoalPosition) return;
    latestWaypointList.clear();
    latestGoalPosition.reset();
    latestWaypoint.reset();
    // An index of -1 means no route, and GetCurrentWaypoint answers none for it.
    currentWaypointIndex = -1;
}

std::optional<Vector3> NPCPlayerProcesser_Normal::GetCurrentWaypoint() {
    if (!latestGoalPosition || currentWaypointIndex < 0 ||
        currentWaypointIndex >= static_cast<int>(latestWaypointList.size()))
        return std::nullopt;
    latestWaypoint = latestWaypointList[currentWaypointIndex];
    return latestWaypoint;
}

void NPCPlayerProcesser_Normal::NpcPlayerMoveProgress() {
    // Losing control drops the route rather than pausing it, so the player stands still afterwards
    // until a new one is set.
    if (!myPlayer.CanUserControl()) {
        ClearDestination();
        return;
    }
    const std::optional<Vector3> waypoint = GetCurrentWaypoint();
    if (!latestGoalPosition || !waypoint) return;
    myPlayer.NpcPlayerMoveProgress(myPlayer.GetMoveSpeed(), *waypoint);
    // Arrival is tested after the move, and at most one waypoint is passed per update. With three
    // points the index goes 0, 1, 2, 3, and at 3 it equals the list size and the walk ends.
    if (IsWaypointReached(*waypoint, myPlayer.GetCenterPosition())) ++currentWaypointIndex;
    if (currentWaypointIndex < static_cast<int>(latestWaypointList.size())) return;
    myPlayer.NpcPlayerMoveStop();
    ClearDestination();
    // A finished walk leaves the player facing the focused enemy; without one the direction stays
    // as it was.
    if (const EnemyObject* enemy = GetCurrentFocusTargetEnemy())
        myPlayer.LookAtDirection((enemy->GetCenterPosition() - myPlayer.GetCenterPosition()).normalized());
}

void NPCPlayerProcesser_Normal::UpdateFocus() {
    if (!currentMapObject) return;
    if (currentMapObject->GetEnemyCount() == 0) {
        currentFocus.Lost();
        return;
    }
    // A target is kept while it lives, has its collider on and can be hit by skills, even if
    // another enemy comes nearer. This prevents switching back and forth between enemies.
    if (const EnemyObject* enemy = GetCurrentFocusTargetEnemy();
        enemy && enemy->GetColliderStatus() && enemy->IsSkillTarget())
        return;
    currentFocus.Lost();
    if (const EnemyObject* found =
            ChooseFocusTarget(*currentMapObject, myPlayer.ClassType, myPlayer.GetCenterPosition()))
        currentFocus.SetFocus(found);
}

EnemyObject* NPCPlayerProcesser_Normal::ChooseFocusTarget(const MapObject& map, ClassType classType,
                                                          Vector3 centre) {
    auto nearest = [&](bool shielded) {
        return map.GetMostNearObject(nullptr, &IgnoreEnemyRaces(), nullptr, nullptr, nullptr, nullptr,
                                     shielded, centre, 0.0f, true);
    };
    // The second search runs only when the first finds nothing, so a Tank takes a shielded enemy
    // at distance 8 over an unshielded one at 2.
    EnemyObject* found = classType == ClassType::Tank ? nearest(true) : nullptr;
    return found ? found : nearest(false);
}

EnemyObject* NPCPlayerProcesser_Normal::GetCurrentFocusTargetEnemy() const {
    return GetMapEnemy(currentFocus);
}

// Copies the three ids rather than the pointer, so a focus never dangles when the enemy is
// destroyed. Null clears it.
void Focus::SetFocus(const EnemyObject* enemy) {
    if (!enemy) {
        Clear();
        return;
    }
    MapID = enemy->GetMapId();
    SpawnerID = enemy->GetSpawnerId();
    EnemyID = enemy->GetEnemyId();
}

bool Focus::IsSameFocus(const EnemyObject* enemy) const {
    return enemy && MapID == enemy->GetMapId() && SpawnerID == enemy->GetSpawnerId() &&
           EnemyID == enemy->GetEnemyId();
}

NPCPlayerProcesser_Solo::NPCPlayerProcesser_Solo(Player& player) : myPlayer(player) {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* user = players ? players->CurrentPlayer() : nullptr;
    actorAIComponent = std::make_unique<ActorAIComponent_Solo>();
    actorAIComponent->Initialize(user ? user->PlayerId : 0, myPlayer);
    actorAIComponent->Activate();
    engine::Debug::Log("[NPCPlayerProcesser] Player " + std::to_string(myPlayer.PlayerId) + ": Solo");
}

// The counters are logged before the reset, because they live in the component. Later calls return
// at the null test.
void NPCPlayerProcesser_Solo::DestroyActorAI() {
    if (!actorAIComponent) return;
    engine::Debug::Log("[ActorAI] Player " + std::to_string(myPlayer.PlayerId) + ": tap skills " +
                       std::to_string(actorAIComponent->TapSkillsFired()) + ", bursts " +
                       std::to_string(actorAIComponent->BurstsFired()));
    actorAIComponent->Deactivate();
    actorAIComponent->DestroyActorAI();
    actorAIComponent.reset();
}

Focus PartnerFocusOf(const Player& player) {
    if (NPCPlayerProcesser_Normal* processer = NormalProcesserOf(player)) return processer->GetCurrentFocus();
    return Focus{};
}

// Writes into the controller's own focus through the reference it returns. An unknown id or a
// player without a full controller leaves everything unchanged.
void SetPartnerFocus(int playerId, const Focus& focus) {
    const PlayerManager* manager = PlayerManager::Instance();
    const Player* player = manager ? manager->GetPlayerById(playerId) : nullptr;
    if (NPCPlayerProcesser_Normal* processer = player ? NormalProcesserOf(*player) : nullptr)
        processer->GetCurrentFocus().SetFocus(focus);
}

EnemyObject* GetMapEnemy(const Focus& focus) {
    if (focus.IsLost()) return nullptr;
    const MapObject* map = SituationCollector::CurrentMap();
    // Ids are only meaningful on the map they came from, so a focus kept from an earlier map
    // yields none instead of matching an enemy there by chance.
    if (!map || map->GetMapId() != focus.MapID) return nullptr;
    EnemyObject* enemy = map->GetEnemyObjectById(focus.SpawnerID, focus.EnemyID);
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

void InstallPartnerAI() {
    NpcPlayerWanderingManager::Install();
    ActorAIAutoStampTaskManager::Install();
    INPCPlayerProcesser::SetFactory(
        [](Player& player, bool forceNormal) -> std::unique_ptr<INPCPlayerProcesser> {
            // The groups are read when the factory runs, not at install, so the choice follows the
            // battle as it stands then.
            const NpcProcesserChoice choice = ChooseNpcProcesser(forceNormal);
            if (choice.variant == NpcProcesserChoice::Variant::Normal)
                return std::make_unique<NPCPlayerProcesser_Normal>(player, choice.groupNo);
            return std::make_unique<NPCPlayerProcesser_Solo>(player);
        });
}
