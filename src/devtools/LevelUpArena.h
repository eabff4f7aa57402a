#pragma once
// The level-up side of the developer scene "LevelUpArena" (devtools/SkillArena.h).
#include <map>

#include "engine/object/Behaviour.h"
#include "ingame/player/skills/Skill.h"

// The level-up side of the arena: the top canvas and event system the panel needs, the start-up of
// the processers, the experience and the log of the panel and the taken skill.
class LevelUpArenaWatch final : public engine::Behaviour {
  public:
    static constexpr int ExperienceFrame = 300;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void StartLevelUps();
    void LogTakenSkill();

    bool levelUpsStarted_ = false;
    bool experienceGiven_ = false;
    bool panelLogged_ = false;
    bool takenLogged_ = false;
    int levelAtOpen_ = 0;
    std::map<Skill::Kind, int> levelsAtOpen_;
};
