#pragma once
// One skill roulette of one player: up to three reels, each drawing its win from a copy of the
// player's skills that already holds the wins of the reels before it; the current player of the
// device watches the reels (ISkillRouletteReelLender), another local player waits four seconds.
// Then every win is taken by the real player in order; the player's level never changes. Its
// spin is bound to the player. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/skills/Skill.h"

class ISkillRouletteReel;
class Player;
class PlayerSkills;

class PlayerSkillUpSkillRouletteProcess
    : public std::enable_shared_from_this<PlayerSkillUpSkillRouletteProcess> {
  public:
    static constexpr int skillRouletteListCapacity = 10;
    static constexpr int maxSkillRoulette = 3;
    // How long another local player (an NPC partner) spins.
    static constexpr float NpcRouletteSecond = 4.0f;
    enum class Phase : int { None = 0, Start = 1, WaitUser = 2, WaitNPC = 3, Finished = 4 };
    // Called with the roulette's uid when it is done.
    using FinishedCallback = std::function<void(std::uint32_t)>;

    PlayerSkillUpSkillRouletteProcess();
    ~PlayerSkillUpSkillRouletteProcess();
    PlayerSkillUpSkillRouletteProcess(const PlayerSkillUpSkillRouletteProcess&) = delete;
    PlayerSkillUpSkillRouletteProcess& operator=(const PlayerSkillUpSkillRouletteProcess&) = delete;

    // Phase Start; a count above maxSkillRoulette spins maxSkillRoulette reels.
    void Setup(Player& player, std::uint32_t rouletteId, int numSkill);
    // Spins and grants the wins, then calls onFinished; a roulette of uid 0 or without skills ends
    // at once without the call, one without wins calls it at once. Ends without granting when
    // cancelled or when the player goes. The process must be held by a shared pointer.
    engine::Task<void> ProgressAsync(FinishedCallback onFinished, engine::CancellationToken cancellation);
    // Takes the reels off the screen; phase None.
    void Stop();

    Phase GetPhase() const { return phase; }
    const std::vector<Skill::Kind>& SkillRouletteWins() const { return skillRouletteWins; }

  private:
    static engine::Task<void> SpinAsync(Player& player,
                                        std::shared_ptr<PlayerSkillUpSkillRouletteProcess> self,
                                        FinishedCallback onFinished, engine::CancellationToken cancellation);
    // Draws the wins on the copy and lends the reels; false when nothing was won.
    bool DrawReels(Player& player);
    bool ReelsFinished() const;

    std::vector<Skill::Kind> skillRouletteWins;
    std::vector<std::vector<Skill::Kind>> skillRouletteLotLists;
    Phase phase = Phase::None;
    std::uint32_t rouletteId = 0;
    int numSkill = 0;
    engine::ObjectRef<Player> player;
    std::unique_ptr<PlayerSkills> tempPlayerSkills;
    std::vector<ISkillRouletteReel*> rouletteObjectList;
};
