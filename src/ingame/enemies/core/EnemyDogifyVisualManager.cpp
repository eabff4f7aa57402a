/*
 * Turns reported hits into costumes through a Session that is replaced as a whole.
 * RequestCheckDogfiEnemy just appends ids to the session's queue; the detached ObserveAsync
 * coroutine takes them out, looks the enemy up again on the current map and passes it to Generate,
 * which lends a costume and sets it up. The dressed set links the two ends: the observer inserts
 * an enemy's ids before Generate, and the costume's callback erases them when the costume ends.
 * Initialize must run before a request counts, and Dispose cancels the observer.
 */
#include "ingame/enemies/core/EnemyDogifyVisualManager.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "ingame/core/ActionObject.h"
#include "ingame/core/ManagerId.h"
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/IEnemyMapHost.h"

// State of one Initialize-to-Dispose span. The observer coroutine shares ownership, so the queue
// and set stay valid while it unwinds after Dispose. Costume callbacks hold it weakly, so a
// costume that outlives its session cannot change the set of the next one.
struct EnemyDogifyVisualManager::Session {
    ManagerHolder holder;
    std::deque<DogfiyEnemyCheckRequesetParam> queue;
    std::unordered_set<DogfiyEnemyParam, DogfiyEnemyParamHash> dressed;
    engine::CancellationTokenSource cancellation;
    // Copy of the manager's check result, because the static Generate sees the session and not the
    // manager.
    bool costumeComplete = true;
};

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

// Whether the costume template has both its fields; one error naming the template and the first
// missing field when it has not. A catalogue without costumes answers true (nothing to dress).
bool CheckCostumeTemplate() {
    // The check borrows a real costume, so each path below that has one must hand it back.
    engine::GameObject* made = EnemyLending::Lend(Loaded::TapSkillPetRifyDogCostume);
    if (!made) return true;
    const auto* costume = made->GetComponent<EnemyDogifyBuffViewer>();
    // Picks the first thing missing in this order: component, offsetTransform,
    // costumeSpriteAnimator. Null means the template is complete.
    const char* missing = !costume                          ? EnemyDogifyBuffViewer::kTypeName
                          : !costume->offsetTransform       ? "offsetTransform"
                          : !costume->costumeSpriteAnimator ? "costumeSpriteAnimator"
                                                            : nullptr;
    // Copied before Return, which may destroy the object the name is read from.
    const std::string name = made->name();
    EnemyLending::Return(Loaded::TapSkillPetRifyDogCostume, made);
    if (!missing) return true;
    engine::Debug::LogError("[EnemyDogifyVisualManager] The costume template " + name + " has no " + missing +
                            ": dogified enemies keep their own look");
    return false;
}

}  // namespace

EnemyDogifyVisualManager::EnemyDogifyVisualManager() = default;

// Without this the installed IEnemyDogifyRequests would still point at a destroyed manager.
// Dispose does nothing when the session has already ended.
EnemyDogifyVisualManager::~EnemyDogifyVisualManager() {
    Dispose();
}

void EnemyDogifyVisualManager::Initialize() {
    // A second Initialize ends the running session first; otherwise the old observer would keep
    // running beside the new one.
    if (session) Dispose();
    session = std::make_shared<Session>();
    // The template is checked once per manager, so an incomplete one logs a single error however
    // many sessions follow.
    if (!templateChecked) {
        templateChecked = true;
        costumeComplete = CheckCostumeTemplate();
    }
    session->costumeComplete = costumeComplete;
    // Installed before the map is known: hits reported while the observer still waits for it are
    // queued, not lost.
    engine::Installed<IEnemyDogifyRequests>::Set(*this);
    ObserveAsync(session, session->cancellation.Token()).Forget();
}

void EnemyDogifyVisualManager::Dispose() {
    if (!session) return;
    // Uninstalled first so that no new request arrives through the interface. Cancel must come
    // before reset, which drops the manager's own hold on the session.
    engine::Installed<IEnemyDogifyRequests>::Remove(this);
    session->cancellation.Cancel();
    session.reset();
}

void EnemyDogifyVisualManager::RequestCheckDogfiEnemy(int instigatorPlayerId, const EnemyObject& enemy,
                                                      const Skill::LevelParams* dogCostumeParam) {
    if (!session) return;
    // Ids are stored rather than the enemy, which may be gone when its turn comes. DogCostumeParam
    // stays a raw pointer, so the level parameters must outlive the queue entry.
    session->queue.push_back(
        {instigatorPlayerId, dogCostumeParam, enemy.GetSpawnerId(), enemy.GetEnemyId(), enemy.GetEnemyId()});
}

void EnemyDogifyVisualManager::GenerateDogCostume(const Skill::LevelParams* dogCostumeParam,
                                                  EnemyObject& enemy) {
    // Skips the queue and the observer's tests, so the caller decides whether the enemy gets a
    // costume.
    if (session) Generate(session, dogCostumeParam, enemy);
}

void EnemyDogifyVisualManager::OnDisappeardDogCostume(int spawnerId, int enemyId,
                                                      std::uint16_t enemyInstanceId) {
    // Erasing ids that are not in the set changes nothing, so a repeated report is harmless.
    if (session) session->dressed.erase({spawnerId, enemyId, enemyInstanceId});
}

std::size_t EnemyDogifyVisualManager::DressedCount() const {
    return session ? session->dressed.size() : 0;
}

std::size_t EnemyDogifyVisualManager::QueuedCount() const {
    return session ? session->queue.size() : 0;
}

// The session is taken by value so that the coroutine frame owns a share of it. Cancelling the
// token makes the pending wait throw, and the catch at the end turns that into a normal finish.
engine::Task<void> EnemyDogifyVisualManager::ObserveAsync(std::shared_ptr<Session> session,
                                                          engine::CancellationToken token) {
    try {
        const IEnemyMapDirectory* maps = nullptr;
        IEnemySpawnerMapHost* map = nullptr;
        for (;;) {
            maps = session->holder.GetAs<IEnemyMapDirectory>(ManagerId::MapManager);
            // A current map that is not an IEnemySpawnerMapHost counts as no map, and the wait
            // goes on.
            map = maps ? dynamic_cast<IEnemySpawnerMapHost*>(maps->GetCurrentEnemyMapHost()) : nullptr;
            if (map) break;
            co_await engine::NextFrame(token);
            // The next lookup starts from a new holder instead of whatever this one has kept.
            session->holder = ManagerHolder();
        }
        // The map is watched through its scene object: a map gone meanwhile drops every request.
        const engine::ObjectRef<ActionObject> mapObject = &map->HostObject();
        for (;;) {
            while (session->queue.empty())
                co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
            // Copied out, because a reference to the front element would dangle after pop_front.
            const DogfiyEnemyCheckRequesetParam request = session->queue.front();
            session->queue.pop_front();
            EnemyObject* enemy =
                mapObject ? map->GetEnemyObjectById(request.SpawnerId, request.EnemyId) : nullptr;
            const DogfiyEnemyParam param = DogfiyEnemyParam::Of(request);
            // The flag is read now, not at the hit, so a buff that ended in the queue gives no
            // costume. A second hit on a dressed enemy is dropped here too.
            if (enemy && enemy->BuffProcesser().GetCalcParams().Dogify && !session->dressed.contains(param)) {
                // Inserted before Generate, which erases the entry again when it has no costume to
                // give. In the reverse order that entry would stay and bar the enemy from later
                // costumes.
                session->dressed.insert(param);
                Generate(session, request.DogCostumeParam, *enemy);
            }
            // Waits even when more requests are queued: three hits reported in one step are
            // handled over three fixed steps.
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, token);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

void EnemyDogifyVisualManager::Generate(const std::shared_ptr<Session>& session,
                                        const Skill::LevelParams* dogCostumeParam, EnemyObject& enemy) {
    const DogfiyEnemyParam param{enemy.GetSpawnerId(), enemy.GetEnemyId(), enemy.GetEnemyId()};
    engine::GameObject* made =
        session->costumeComplete ? EnemyLending::Lend(Loaded::TapSkillPetRifyDogCostume) : nullptr;
    auto* costume = made ? made->GetComponent<EnemyDogifyBuffViewer>() : nullptr;
    if (!costume) {
        // An object without the viewer component still goes back, and the entry is erased so that
        // a later hit can try again.
        if (made) EnemyLending::Return(Loaded::TapSkillPetRifyDogCostume, made);
        session->dressed.erase(param);
        return;
    }
    const std::weak_ptr<Session> owner = session;
    costume->Setup(dogCostumeParam, enemy, [owner](int spawnerId, int enemyId, std::uint16_t instanceId) {
        if (const std::shared_ptr<Session> live = owner.lock())
            live->dressed.erase({spawnerId, enemyId, instanceId});
    });
    // Setup may already have ended the use, and the object is then no longer ours to move.
    if (!costume->IsReleased()) costume->transform()->SetPosition(enemy.GetCenterPosition());
}
