#pragma once
// The host of a player's resonance-skill processes, a component beside the player's process host.
// While it follows, it keeps one process per kind of the player's resonance skills
// (PlayerSkills::ResonanceSkills, level 1), made from the kind table and bound to the normal host,
// and an evolved weapon skill entering the attack skills switches on the resonance kinds whose
// buff mode is effective. The quest flow, a damage-ranking switch and the player's revival begin
// the following, AreaClear and QuestClear, a Control step at zero HP and the disabling of the
// player's object end it with the processes; each begin makes the processes of the list anew.
#include <map>
#include <optional>

#include "core/collections/ReactiveOrderedDictionary.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "ingame/core/ActionObject.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/skills/framework/PlayerSkillHostEvents.h"

class Player;
class PlayerSkillProcessBase;
class PlayerSkillProcesser;

class ResonanceSkillProcesser final : public ActionObject {
  public:
    using Kind = Skill::Kind;
    using SkillMap = ReactiveOrderedDictionary<Kind, int>;

    // Adds the host beside the player's process host and binds it; a player that has one keeps it.
    static void AddTo(Player& player, PlayerSkillProcesser& skillProcesser);

    void Setup(Player& player, PlayerSkillProcesser& skillProcesser, SkillMap& attackSkills,
               SkillMap& resonanceSkills);

    void BeginProcessorsSync();
    void EndProcessorsSync();
    bool IsSyncing() const { return static_cast<bool>(resonanceChangedId_); }
    void ActivateProcesser(Kind kind, int level);
    void ActivateProcesser(const SkillMap::OptionalPair& added, const SkillMap::OptionalPair& removed);
    void ActivateResonanceSkills(const SkillMap::OptionalPair& added, const SkillMap::OptionalPair& removed);
    void RemoveSkillProcesser(Kind kind);
    void RemoveAllSkillProcesser();
    void RemoveAllSkillProcesserWithEndEndSync();
    void SkillProgress();

    // The live process of the kind, or null.
    PlayerSkillProcessBase* GetProcess(Kind kind) const;
    int ProcessCount() const { return static_cast<int>(activatedProcessedByKind.size()); }

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::map<Kind, engine::ObjectRef<PlayerSkillProcessBase>> activatedProcessedByKind;
    SkillMap* attackSkills = nullptr;
    SkillMap* resonanceSkills = nullptr;
    engine::ObjectRef<Player> player;

    std::optional<engine::CallbackId> attackChangedId_;
    std::optional<engine::CallbackId> resonanceChangedId_;
    std::optional<engine::CallbackId> resonanceClearedId_;
    PlayerSkillHostEvents hostEvents_;
};
