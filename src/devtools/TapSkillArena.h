#pragma once
// The tap-skill side of the developer scene "TapSkillArena" (korvo --headless --dev-scene
// TapSkillArena [--dev-tap-skill KIND] --frames 600 --input content/demo/tap-skill.txt --screenshot
// FILE): the SkillArena's ring around sample character 1, which runs no attack skill but holds the
// tap skill KIND (its own without the option) at full stock, with partner 2 at 60 % HP beside it
// (its stock empty, so that it casts nothing), the tap-skill manager, the skill's objects pooled
// and the HUD's tap-skill button. The script long-pushes the button (the aiming sign shows), drags
// it and lets go: "[TapSkill] Player 1 cast KIND <value> at frame N". At frame 420 the area clears
// and "[TapSkillArena] Pools balanced" follows three steps later once every object is back; the
// caster's stock is full again and the script casts a second time, so that the picture of the
// last frame shows the skill.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

class IngameManagerBase;
class Player;
class SkillManager;

class TapSkillArenaWatch final : public engine::Behaviour {
  public:
    static constexpr int ClearFrame = 420;
    // The HP rate of the partner at the start.
    static constexpr float PartnerHpRate = 0.6f;

    // The kind of --dev-tap-skill, else sample character 1's own (the sample master data loaded).
    SkillDefs::Kind Kind() const;
    // The templates the kind's class and its cast use: its sign, its reserved objects, the cut-in
    // and the HUD.
    std::vector<IngameManagerDefs::LoadedObjects> Pieces() const;
    // The kind's pooled attack objects, as loading.table reserves them.
    std::vector<LoadingTarget::Pair> Pools() const;
    // The tap-skill table's start and row checks; a kind without a class refuses.
    void CheckRows(const SkillManager& skills) const;
    // Once the players are in control: the caster's tap skill at full stock, the partner beside it,
    // the HUD over the game-control canvas.
    void Prepare(IngameManagerBase& catalogue, Player& caster);
    // The caster's stock full again.
    void FillStock();

  protected:
    void Awake() override;

  private:
    engine::ObjectRef<Player> caster_;
};

// The kind of --dev-tap-skill: a member name of kinds.enums with a tap-skill class; else the text
// naming the known kinds.
std::string SetTapSkillArenaSkill(std::string_view name);
