/*
 * Plays one level-up from start to finish and logs the skill gained. Awake builds the canvas on
 * which the panel can appear. Update then moves through one-time steps, each guarded by its own
 * flag: start the level-ups, grant experience, note the opened selector and report the skill
 * taken. The skill levels saved when the selector opens are what LogTakenSkill compares against.
 */
#include "devtools/LevelUpArena.h"

#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/selector/SkillSelectorV2401.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/InGameConstantTables.h"

using namespace engine;

namespace {

constexpr const char* kLevelUpArenaTag = "[SkillArena] ";
// The HUD's reference resolution.
const Vector2 kArenaReferenceResolution(1080.0f, 2200.0f);

// Merges attack and support skills into one map by kind, so that two moments can be compared with
// a single lookup per skill.
std::map<Skill::Kind, int> OwnedLevels(const PlayerSkills& skills) {
    std::map<Skill::Kind, int> levels;
    for (const auto& [kind, level] : skills.GetAttackSkills())
        levels[kind] = level;
    for (const auto& [kind, level] : skills.GetSupportSkills())
        levels[kind] = level;
    return levels;
}

}  // namespace

void LevelUpArenaWatch::Awake() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<RectTransform>();
    Canvas* canvas = top->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    top->AddComponent<CanvasScaler>()->SetReferenceResolution(kArenaReferenceResolution);
    top->AddComponent<GraphicRaycaster>();
    // Without a CanvasManager the canvas still exists but is not registered as Top.
    if (CanvasManager* canvases = CanvasManager::Instance())
        canvases->RegisterCanvas(CanvasManager::Kind::Top, canvas);
}

// As a wave start does.
void LevelUpArenaWatch::StartLevelUps() {
    SkillManager* skills = SkillManager::Instance();
    // Returning here leaves levelUpsStarted_ false, so Update tries again on the next frame.
    if (!skills || skills->SkillUpProcessers().empty()) return;
    skills->ResetSkillProcessers();
    skills->EnableStartUpSkillUp(true);
    levelUpsStarted_ = true;
}

void LevelUpArenaWatch::Update() {
    PlayerManager* players = PlayerManager::Instance();
    Player* player = players ? players->CurrentPlayer() : nullptr;
    // The steps below use both the player and its skills, so nothing starts until both exist.
    if (!player || !player->playerSkills) return;
    if (!levelUpsStarted_) {
        // The arena's player starts without its weapon skill: the panel offers new skills.
        player->playerSkills->DebugResetAttackSkills();
        StartLevelUps();
    }
    // Tests for "at or after", because the player may only appear once that frame has passed.
    if (!experienceGiven_ && Time::frameCount() >= ExperienceFrame) {
        // Grants just the missing part: with a level 2 total of 100 and 30 already earned, it adds
        // 70 and lands exactly on the threshold.
        player->AddExp(players->GetMasterDataCharacterLevel(2).total_exp - players->GetTeamExp());
        experienceGiven_ = true;
    }
    const GameManager* game = GameManager::Instance();
    // The flag comes first, so the scene search stops once the panel has been logged. The action
    // pause is required as well, since the log line reports it.
    if (!panelLogged_ && FindFirstObjectByType<SkillSelectorV2401>() && game && game->IsActionPause()) {
        Debug::Log(std::string(kLevelUpArenaTag) + "Selector opened for player " +
                   std::to_string(player->PlayerId) + " at frame " + std::to_string(Time::frameCount()) +
                   " (action paused)");
        panelLogged_ = true;
        // Both values are taken while the choice is still open, so that they show the state before
        // the new skill.
        levelAtOpen_ = player->GetStatuses().Level;
        levelsAtOpen_ = OwnedLevels(*player->playerSkills);
    }
    // The rise in level is taken as the sign that the choice has gone through.
    if (panelLogged_ && !takenLogged_ && player->GetStatuses().Level > levelAtOpen_) LogTakenSkill();
}

// Relies on Update having just checked the player and its skills.
void LevelUpArenaWatch::LogTakenSkill() {
    const Player* player = PlayerManager::Instance()->CurrentPlayer();
    for (const auto& [kind, level] : OwnedLevels(*player->playerSkills)) {
        const auto before = levelsAtOpen_.find(kind);
        // Skips skills that did not grow. If A was at 1 before and now A is at 2 and B at 1, both
        // are logged: A rose, and B was not in the saved map.
        if (before != levelsAtOpen_.end() && before->second >= level) continue;
        Debug::Log(std::string(kLevelUpArenaTag) + "Player " + std::to_string(player->PlayerId) + " took " +
                   NameOf(kind) + " " + std::to_string(static_cast<int>(kind)) + " (level " +
                   std::to_string(level) + ") at frame " + std::to_string(Time::frameCount()));
    }
    takenLogged_ = true;
}
