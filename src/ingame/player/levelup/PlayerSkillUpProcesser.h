#pragma once
// The level-up flow of one player, on the device that controls it: while the player's level is
// below the team level it runs level-ups (the user's selector panels, an NPC partner's automatic
// choice), and when it is level with the team it spins, one at a time, every skill roulette any
// player of the team picked that this player has not spun yet. The quest flow starts, stops and
// resumes it through the skill manager. Its loop is bound to the player and to its own
// cancellation, linked to the player's destruction. Main thread.
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/levelup/PlayerSkillUpLevelUpProcess.h"

class Player;
class PlayerSkillUpSkillRouletteProcess;

class PlayerSkillUpProcesser : public std::enable_shared_from_this<PlayerSkillUpProcesser> {
  public:
    // The roulettes this player finished; kept for the whole quest.
    class FinishedSkillRouletteUids {
      public:
        void AddUid(std::uint32_t uid) { uisHashSet.insert(uid); }
        bool Contains(std::uint32_t uid) const { return uisHashSet.contains(uid); }
        const std::unordered_set<std::uint32_t>& Uids() const { return uisHashSet; }

      private:
        std::unordered_set<std::uint32_t> uisHashSet;
    };

    // One running level-up.
    class LevelUpSyncProcess {
      public:
        LevelUpSyncProcess(Player& owner, std::shared_ptr<PlayerSkillUpLevelUpProcess::Base> process);
        engine::Task<void> ProgressAsync(engine::CancellationToken cancellation);
        void Stop() { levelUpProcess->Stop(); }
        const PlayerSkillUpLevelUpProcess::Base& Process() const { return *levelUpProcess; }

      private:
        engine::ObjectRef<Player> player;
        std::shared_ptr<PlayerSkillUpLevelUpProcess::Base> levelUpProcess;
    };

    // One running roulette.
    class SkillRouletteSyncProcess {
      public:
        SkillRouletteSyncProcess(Player& owner, std::uint32_t id, int count);
        engine::Task<void> ProgressAsync(std::shared_ptr<PlayerSkillUpProcesser> processer,
                                         engine::CancellationToken cancellation);
        void Stop();
        const PlayerSkillUpSkillRouletteProcess& Process() const { return *rouletteProcess; }

      private:
        engine::ObjectRef<Player> player;
        std::uint32_t rouletteId = 0;
        int numSkill = 0;
        std::shared_ptr<PlayerSkillUpSkillRouletteProcess> rouletteProcess;
    };

    PlayerSkillUpProcesser() = default;
    ~PlayerSkillUpProcesser();
    PlayerSkillUpProcesser(const PlayerSkillUpProcesser&) = delete;
    PlayerSkillUpProcesser& operator=(const PlayerSkillUpProcesser&) = delete;

    // Starts the loop for the player; start-up stays off until the quest flow allows it. The
    // processer must be held by a shared pointer.
    void Setup(Player& owner);
    // Ends the loop, takes down a selector or reels on screen and lifts the selection's hold;
    // start-up off. The finished roulettes are kept.
    void Stop();
    // A new loop when none is running.
    void Reset();
    void Continue() { Reset(); }

    // A roulette this player has not finished is recorded (its count goes to numRouletteSkills),
    // or the player's level is below the team level.
    bool CanLevelUp();
    bool NowSkillRouletteProcessing() const { return rouletteSyncProcess != nullptr; }
    bool NowLevelUpProcessing() const { return levelUpSyncProcess != nullptr; }
    bool IsRunning() const;
    void OnRouletteSkillUp(std::uint32_t rouletteId) { finishedSkillRouletteUids->AddUid(rouletteId); }
    const FinishedSkillRouletteUids& FinishedUids() const { return *finishedSkillRouletteUids; }
    const LevelUpSyncProcess* CurrentLevelUp() const { return levelUpSyncProcess.get(); }
    const SkillRouletteSyncProcess* CurrentRoulette() const { return rouletteSyncProcess.get(); }
    Player* GetPlayer() const;

    // Set by the skill manager for the quest flow: a level-up or roulette may start.
    bool EnableStartSkillUp = false;

  private:
    void StartLoop(Player& owner);
    bool IsLevelBelowTeam(const Player& owner) const;
    static engine::Task<void> LevelUpProcessAsync(Player& owner, std::shared_ptr<PlayerSkillUpProcesser> self,
                                                  engine::CancellationToken cancellation);
    static engine::Task<void> LevelUpLoopAsync(Player& owner, std::shared_ptr<PlayerSkillUpProcesser> self,
                                               engine::CancellationToken cancellation);
    static engine::Task<void> SkillSelectAsync(Player& owner, std::shared_ptr<PlayerSkillUpProcesser> self,
                                               engine::CancellationToken cancellation);
    static engine::Task<void> SkillRouletteAsync(Player& owner, std::shared_ptr<PlayerSkillUpProcesser> self,
                                                 engine::CancellationToken cancellation);

    engine::ObjectRef<Player> player;
    std::unique_ptr<FinishedSkillRouletteUids> finishedSkillRouletteUids;
    std::uint32_t currentSkillRouletteId = 0;
    int numRouletteSkills = 0;
    engine::Task<void> levelUpTask;
    std::unique_ptr<engine::CancellationTokenSource> cts;
    std::shared_ptr<SkillRouletteSyncProcess> rouletteSyncProcess;
    std::shared_ptr<LevelUpSyncProcess> levelUpSyncProcess;
};
