#pragma once
// The landmine's process (Landmine, EvolvedLandmine, AssistEvolvedLandmine), in one of two modes
// fixed at its start.
// - Mine mode: each cycle lays min(MaxSkillNum - live mines, SkillNum) mines at random spots within
//   RangeRate of the owner (kept 2.5 apart from the live ones and each other, moved off walls), then
//   waits CoolTime (at least a step); with none to lay it tries again the next frame. Its mines are
//   left to run their course when the process ends.
// - Shell mode: with SkillNum, the shells' radius (ScaleRate x 0.5) and its versatile parameters
//   read once at the start, each cycle lays min(SkillNum - live shells, AppearCount) shells between
//   defaultPlayerScale + 1 and AppearRadius from the owner, each holding a pearl with the chance
//   PearlAppearRate, then waits CoolTime; it lends the shells' shockwaves (sub-effect 0) and pearls
//   (sub-effect 1). Its shells disappear with the process.
// Random spots draw from the engine's random numbers. Sounds for this device's player only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"

class AttackSkillCommonStational;
class AttackSkillLandmine;
class AttackAssistSkillEvolvedLandmine;
class AttackAssistSkillEvolvedLandminePearl;

class PlayerSkillProcessLandmine final : public PlayerSkillProcessBase {
  public:
    enum class VersatileIndex : int { MaxSkillNum = 0, ExplosionRange = 1, HittableNumPerSec = 2 };
    enum class AssistLandmineVersatileIndex : int {
        AppearCount = 0,
        AppearRadius = 1,
        PearlAppearRate = 2,
        HittableNumPerSec = 3
    };
    enum class AssistLandmineSubEffectIndex : int { Shockwave = 0, Pearl = 1 };
    struct AssistLandmineExtraParam {
        int AppearCount = 0;
        float AppearRadius = 0.0f;
        float PearlAppearRate = 0.0f;
        int HittableNumPerSec = 0;
    };

    static AssistLandmineExtraParam CreateAssistLandmineExtraParam(const Skill::LevelParams& levelParams);
    static SkillProcessTable::Entry TableEntry();

    // 1 to 255, then 1 again.
    std::uint8_t GetNewShellUid();
    void GenerateShell(engine::Vector3 spawnPosition, int hittableNumPerSec, bool requireGeneratePearl);
    // The shell leaves the registry.
    void OnDisappearedShell(const AttackAssistSkillEvolvedLandmine& shell);
    // The snap's shockwave at the position (a common stationary object of sub-effect 0).
    void GenerateShellShockwave(engine::Vector3 centerPosition);
    // The shockwave's set-up: angle 0, staying hits, its LifeTime, kept past the owner's death.
    static void SetupShellShockwave(AttackSkillCommonStational& shockwave, int playerId,
                                    const Skill::LevelParams& shockwaveLevelParams, float playerAttackPower,
                                    float playerShieldDamageRate);
    // A pearl at the position; null without its parameters.
    AttackAssistSkillEvolvedLandminePearl* GeneratePearl(engine::Vector3 centerPosition,
                                                         std::function<void()> onDisappearedPearl);

    int LiveMineCount() const { return static_cast<int>(lifeQueue.size()); }
    int LiveShellCount() const { return static_cast<int>(generatedShells.size()); }
    std::vector<AttackSkillLandmine*> LiveMines() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task<void> GenerateLandmineLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateShellLoopAsync(engine::CancellationToken cancel);
    // Moved off the walls of the current map for the radius (unchanged without a map).
    engine::Vector3 ValidLocation(engine::Vector3 position, float radius, bool clampMapBounds) const;

    // The live mines, oldest first; each leaves at its disappearance.
    std::vector<engine::ObjectRef<AttackSkillLandmine>> lifeQueue;
    // The live shells, each kept by its object (its one-byte id only labels it); each leaves at its
    // disappearance or with the process.
    std::vector<engine::ObjectRef<AttackAssistSkillEvolvedLandmine>> generatedShells;
    // The live mines' (or shells') positions, then the new ones' (kept, so placing allocates
    // nothing once it has held a full field).
    std::vector<engine::Vector3> placement_;
    const Skill::LevelParams* shellShockwaveLevelParams = nullptr;
    const Skill::LevelParams* pearlLevelParams = nullptr;
    std::uint8_t shellUid = 0;
    // Fixed at the start.
    bool shellMode = false;
};
