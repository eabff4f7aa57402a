#pragma once
// The queue that turns the hits of the dog-costume skill into dog costumes, one per enemy at a
// time. Owned by the in-game manager; Initialize (each area's opening end, a continue) starts a
// session: a new manager holder, an empty queue and set, and the observer, which waits for the
// current map and then handles one request per fixed step in arrival order: an enemy still on
// that map whose buffs carry the Dogify flag and that has no costume gets one (kind 352 from the
// pools, at its centre). Dispose (area and quest clear, game over, unload) ends the session: its
// queue is never handled and requests until the next Initialize are dropped. A costume that ends
// frees its enemy for a new one. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/IEnemyDogifyRequests.h"
#include "ingame/player/skills/Skill.h"

class EnemyObject;

class EnemyDogifyVisualManager final : public IEnemyDogifyRequests {
  public:
    struct DogfiyEnemyCheckRequesetParam {
        int InstigatorPlayerId = 0;
        // The skill's level parameters (none: a costume of the enemy's own size).
        const Skill::LevelParams* DogCostumeParam = nullptr;
        int SpawnerId = 0;
        int EnemyId = 0;
        std::uint16_t EnemyInstanceId = 0;
    };
    struct DogfiyEnemyParam {
        int SpawnerId = 0;
        int EnemyId = 0;
        std::uint16_t EnemyInstanceId = 0;
        static DogfiyEnemyParam Of(const DogfiyEnemyCheckRequesetParam& request) {
            return {request.SpawnerId, request.EnemyId, request.EnemyInstanceId};
        }
        bool operator==(const DogfiyEnemyParam&) const = default;
    };
    struct DogfiyEnemyParamHash {
        std::size_t operator()(const DogfiyEnemyParam& param) const {
            return std::hash<int>()(param.SpawnerId) ^ std::hash<int>()(param.EnemyId) ^
                   std::hash<std::uint16_t>()(param.EnemyInstanceId);
        }
    };

    EnemyDogifyVisualManager();
    ~EnemyDogifyVisualManager() override;
    EnemyDogifyVisualManager(const EnemyDogifyVisualManager&) = delete;
    EnemyDogifyVisualManager& operator=(const EnemyDogifyVisualManager&) = delete;

    void Initialize();
    void Dispose();
    bool IsRunning() const { return session != nullptr; }
    // Queues the enemy's check (dropped outside a session, when the manager is not installed as the
    // quest's IEnemyDogifyRequests). The petrify explosion calls it for every skill target it hits.
    void RequestCheckDogfiEnemy(int instigatorPlayerId, const EnemyObject& enemy,
                                const Skill::LevelParams* dogCostumeParam) override;
    // A costume from the pools set up on the enemy at its centre; nothing outside a session, without
    // a costume in the pools or on a costume template without its two fields (named in one error at
    // the first Initialize).
    void GenerateDogCostume(const Skill::LevelParams* dogCostumeParam, EnemyObject& enemy);
    // The enemy may get a new costume.
    void OnDisappeardDogCostume(int spawnerId, int enemyId, std::uint16_t enemyInstanceId);
    // Enemies wearing a costume now, requests waiting.
    std::size_t DressedCount() const;
    std::size_t QueuedCount() const;

  private:
    struct Session;
    static engine::Task<void> ObserveAsync(std::shared_ptr<Session> session, engine::CancellationToken token);
    static void Generate(const std::shared_ptr<Session>& session, const Skill::LevelParams* dogCostumeParam,
                         EnemyObject& enemy);

    std::shared_ptr<Session> session;
    // The costume template is checked at the first Initialize.
    bool templateChecked = false;
    bool costumeComplete = true;
};
