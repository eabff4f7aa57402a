/*
 * Runs a fixed cast of monsters against a walking player and logs how they behaved.
 * BuildEnemyGallery assembles the objects; the flow's RunAsync then loads the data, starts the
 * map, places the monsters and measures their starting distances. Those distances also act as the
 * start signal: until they are filled, LateUpdate does nothing. From then on each LateUpdate
 * follows the cobra shots and rebuilds the closing lines, which OnDestroy merely prints.
 */
#include "devtools/EnemyGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "devtools/DevVirtualStick.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/tables/EnemyTables.h"

using namespace engine;

namespace {

// Instances per enemy kind. The row placed most often is 102 with four monsters, so 8 leaves room
// to spare; raise it if more placements of one kind are added.
constexpr int kPoolCapacity = 8;
constexpr const char* kEnemyGalleryTag = "[EnemyGallery] ";
using EnemyKind = EnemyDefs::Kind;
using ZakoKind = EnemyZakoProcessDefs::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;

// Where each monster starts, as an offset from player 1 at the map's start (on open ground of
// Map00001): slimes and rabbits around it chase it, birds farther off fly at it once and cross.
// One cobra starts turned to the left, one is tinted.
struct Placement {
    int enemyId;
    Vector3 offset;
    // Left out by most placements, which then keep their facing and a white tint.
    bool turnLeft = false;
    Color tint = Color::white;
};
const Placement kPlacements[] = {
    {101, {3.0f, 3.0f, 0.0f}},
    {101, {0.0f, 5.0f, 0.0f}},
    {101, {5.5f, 1.0f, 0.0f}},
    {103, {2.0f, 6.0f, 0.0f}},
    {103, {-1.0f, 2.0f, 0.0f}},
    {103, {6.0f, 4.0f, 0.0f}},
    {102, {9.0f, 6.0f, 0.0f}},
    {102, {9.0f, 1.5f, 0.0f}},
    {102, {-2.0f, 9.0f, 0.0f}},
    {102, {4.0f, 10.0f, 0.0f}},
    {106, {6.5f, 2.0f, 0.0f}},
    {106, {-3.5f, 4.5f, 0.0f}},
    {106, {2.0f, 7.5f, 0.0f}},
    {104, {7.5f, -1.5f, 0.0f}, true},
    {104, {-4.0f, -1.0f, 0.0f}, false, Color(1.0f, 0.45f, 0.85f, 1.0f)},
};
// The width of the view in map units.
constexpr float kViewWidth = 14.0f;
// Pools are made for these kinds alone, so a new row in kPlacements needs its kind listed here
// too.
const EnemyKind kGalleryKinds[] = {EnemyKind::FireSlime, EnemyKind::WaterBird, EnemyKind::WoodRabbit,
                                   EnemyKind::FirePoisonCobra, EnemyKind::WaterPoisonCobra};
constexpr int kAttackPoolCapacity = 16;

// Two decimals for the log, so 3.14159 becomes "3.14"; snprintf never writes past the 32
// characters.
std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Adds nothing to its base; the type of its own is what PreparePoolsAsync looks up on the flow's
// object.
class EnemyGalleryIngameManager final : public IngameManagerBase {};

class EnemyGalleryFlow final : public Behaviour {
  protected:
    // The task runs detached, so RunAsync has to log its own errors.
    void Start() override { RunAsync().Forget(); }
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Task<void> RunAsync();
    Task<void> PreparePoolsAsync();
    void Place(const Placement& placement, std::uint16_t enemyId, Vector3 playerPosition, MapObject& map);
    // Mean distance from player 1 of the monsters of each behaviour kind, and how many there are.
    std::map<ZakoKind, std::pair<float, int>> DistancesByKind() const;

    // Each cobra shot in flight: the enemy row of its cobra, its explosion row and where it was
    // last seen; a shot gone is logged as landed there.
    struct CobraShot {
        ObjectRef<EnemyAttackPoisonCobraBullet> shot;
        int enemyId;
        int explosionId;
        Vector3 last;
    };
    void TrackCobraShots();

    // Shots that were in flight at the last look; an entry leaves the list when its landing is
    // logged.
    std::vector<CobraShot> cobraShots_;
    // References rather than pointers, because a monster may be gone while the scene goes on;
    // readers check Get() first.
    std::vector<ObjectRef<EnemyObject>> monsters_;
    // Empty until all monsters are placed, which LateUpdate takes as "not started yet".
    std::map<ZakoKind, std::pair<float, int>> startDistances_;
    // Replaced each frame, so OnDestroy finds the state of the last complete LateUpdate.
    std::vector<std::string> endLines_;
};

// The player's and the enemies' pieces, the kinds' templates and their pools, the cobras' shot pools.
Task<void> EnemyGalleryFlow::PreparePoolsAsync() {
    auto* catalogue = gameObject()->GetComponent<EnemyGalleryIngameManager>();
    constexpr Loaded shots[] = {Loaded::EnemyAttackPoisonCobraBullet, Loaded::EnemyAttackPoisonCobraExplosion,
                                Loaded::PlayerDamageCollision};
    co_await LoadEnemyFieldAsync(*catalogue, kGalleryKinds, kPoolCapacity, GetCancellationTokenOnDestroy(),
                                 shots);
    for (Loaded kind : {Loaded::EnemyAttackPoisonCobraBullet, Loaded::EnemyAttackPoisonCobraExplosion})
        catalogue->Pool()->RegisterAttackPool(kind, kAttackPoolCapacity);
}

// Works in two passes: the first adds shots not yet followed, the second moves each followed
// shot's last position along or logs its landing. Both run every frame, since a shot's position
// can't be asked for once it has been released.
void EnemyGalleryFlow::TrackCobraShots() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("EnemyBullet")) {
        auto* shot = object->GetComponent<EnemyAttackPoisonCobraBullet>();
        // A released shot is back from its flight and must not be entered as a new one.
        if (!shot || shot->IsReleased()) continue;
        const bool known =
            std::any_of(cobraShots_.begin(), cobraShots_.end(),
                        [shot](const CobraShot& tracked) { return tracked.shot.Get() == shot; });
        const EnemyObject* cobra = shot->Owner();
        const KorvoMasterData::MasterEnemyAttack* explosion =
            shot->Master() ? shot->Master()->GetSubAttackMaster(0) : nullptr;
        // The cobra's and the explosion's ids are copied now, because the landing line is written
        // when the shot may no longer be there to ask. A shot without an owner or explosion row is
        // looked at again next frame.
        if (!known && cobra && explosion)
            cobraShots_.push_back(
                {shot, cobra->EnemyData()->id, explosion->id, shot->transform()->position()});
    }
    for (auto it = cobraShots_.begin(); it != cobraShots_.end();) {
        EnemyAttackPoisonCobraBullet* shot = it->shot.Get();
        if (shot && !shot->IsReleased()) {
            // The logged landing spot is therefore the position in the last frame the shot was
            // still in flight.
            it->last = shot->transform()->position();
            ++it;
            continue;
        }
        Debug::Log(std::string(kEnemyGalleryTag) + "Cobra " + std::to_string(it->enemyId) +
                   " shot landed at (" + Fixed(it->last.x) + ", " + Fixed(it->last.y) + "): explosion row " +
                   std::to_string(it->explosionId));
        // erase returns the next entry, so this branch must not advance the iterator itself.
        it = cobraShots_.erase(it);
    }
}

void EnemyGalleryFlow::Place(const Placement& placement, std::uint16_t enemyId, Vector3 playerPosition,
                             MapObject& map) {
    EnemyObject* enemy =
        PlaceStandInEnemy(map, placement.enemyId, enemyId, playerPosition + placement.offset);
    // A refused monster never enters monsters_ and so counts in no distance or total.
    if (!enemy) return;
    // Facing and tint are set before Play, so the behaviour starts with them in place.
    if (placement.turnLeft) enemy->SetFlipLeft(true);
    enemy->BaseColor = placement.tint;
    enemy->Play();
    monsters_.emplace_back(enemy);
}

// Sums the distances and counts the monsters per kind first, then turns each sum into a mean. Two
// living slimes at 3 and 5 units give a sum of 8 and a count of 2, so the entry ends as (4, 2).
// Dead and vanished monsters are left out, and without player 1 the map is empty.
std::map<ZakoKind, std::pair<float, int>> EnemyGalleryFlow::DistancesByKind() const {
    std::map<ZakoKind, std::pair<float, int>> distances;
    const Player* player = PlayerManager::Instance()->GetPlayerById(1);
    if (!player) return distances;
    for (const ObjectRef<EnemyObject>& monster : monsters_)
        if (const EnemyObject* live = monster.Get(); live && !live->isDead) {
            // A kind's entry appears, as zeros, with its first living monster.
            auto& [sum, count] = distances[live->EnemyData()->ZakoAIKind()];
            sum += (live->GetCenterPosition() - player->GetCenterPosition()).magnitude();
            ++count;
        }
    // Each entry was made by a living monster, so its count is at least 1 and the division is
    // sound.
    for (auto& [kind, entry] : distances)
        entry.first /= static_cast<float>(entry.second);
    return distances;
}

// The order matters: pools before the map start, players in before their position is read, and the
// enemy manager's battle begun before any monster is placed.
Task<void> EnemyGalleryFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        co_await PreparePoolsAsync();
        const bool started = co_await StartSampleDeckOnMapAsync(1, token);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        co_await BringPlayersInAsync(token);
        SetMapViewWidth(kViewWidth);
        EnemyManager* enemies = EnemyManager::Instance();
        enemies->StartIngame();
        MapObject* map = MapManager::Instance()->GetMapObject(kPlayerMapId);
        const Vector3 playerPosition = players->GetPlayerById(1)->transform()->position();
        // Keeps the log to one line per enemy row, however many monsters of that row are placed.
        std::map<int, bool> logged;
        std::uint16_t id = 0;
        for (const Placement& placement : kPlacements) {
            // Ids count up from 1, so no two monsters share one.
            Place(placement, ++id, playerPosition, *map);
            if (logged[placement.enemyId]) continue;
            logged[placement.enemyId] = true;
            const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(placement.enemyId);
            const EnemyObject* made = monsters_.empty() ? nullptr : monsters_.back().Get();
            if (!made) continue;
            Debug::Log(std::string(kEnemyGalleryTag) + "Enemy " + std::to_string(placement.enemyId) + " " +
                       NameOf(row.EnemyKind()) + " lv 1: HP " + std::to_string(made->GetMaxHp()) +
                       ", attack " + std::to_string(made->AttackPower()));
        }
        // Taken after the last placement; filling it is what lets LateUpdate begin.
        startDistances_ = DistancesByKind();
        for (const auto& [kind, entry] : startDistances_)
            Debug::Log(std::string(kEnemyGalleryTag) + "Behaviour " + NameOf(kind) + ": " +
                       std::to_string(entry.second) + " monsters");
    } catch (const OperationCanceledException&) {
        // A scene that closes early is no error, so cancellation passes on without a log line.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kEnemyGalleryTag) + error.what());
    }
}

// Takes the end lines of this frame (the scene's objects go in no set order at its end).
void EnemyGalleryFlow::LateUpdate() {
    if (startDistances_.empty()) return;
    DrawPlayerStandIns();
    TrackCobraShots();
    // The lines are built while the player and monsters can still be read, and OnDestroy then
    // needs neither.
    endLines_.clear();
    const Player* player = PlayerManager::Instance()->GetPlayerById(1);
    if (player)
        endLines_.push_back(std::string(kEnemyGalleryTag) + "End: player 1 walked " +
                            std::to_string(static_cast<int>(player->WalkedFrame())) + " frames");
    const auto now = DistancesByKind();
    // Walks the kinds of the start, not those still alive, so a kind that was wiped out still gets
    // its line, with 0 monsters and "-" for the distance.
    for (const auto& [kind, start] : startDistances_) {
        const auto found = now.find(kind);
        endLines_.push_back(std::string(kEnemyGalleryTag) + "End: " + NameOf(kind) + " " +
                            std::to_string(found == now.end() ? 0 : found->second.second) +
                            " monsters, mean distance to player 1 " +
                            (found == now.end() ? std::string("-") : Fixed(found->second.first)) + " (" +
                            Fixed(start.first) + " at the start)");
    }
}

void EnemyGalleryFlow::OnDestroy() {
    // No lines means that LateUpdate never got past its start check, whether the load failed, the
    // map did not start or the scene closed too soon.
    if (endLines_.empty())
        Debug::LogError(std::string(kEnemyGalleryTag) + "End: the monsters never started on map 1");
    for (const std::string& line : endLines_)
        Debug::Log(line);
}

}  // namespace

// The stick object and the flow object come from the shared player scene. The catalogue goes on
// the same object as the flow, because the flow finds it there with GetComponent, and the enemy
// manager has to exist for the load to wait on it.
void BuildEnemyGallery(Scene&) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    stick->AddComponent<DevVirtualStick>();
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    flow->AddComponent<EnemyGalleryIngameManager>();
    flow->AddComponent<EnemyGalleryFlow>();
}
