/*
 * Builds the two strips of skill frames, attack and support, and keeps them matched to the current
 * player's skills. Start clones each strip's base frame once per slot; LateUpdate then passes
 * every frame its skill, and the frames themselves decide whether anything needs redrawing. The
 * number of slots is fixed in Start, so a later change of the limits does not add or remove
 * frames.
 */
#include "ingame/hud/skills/InGameSkillFrameUI.h"

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/RectTransform.h"
#include "ingame/hud/skills/InGameSkillFrame.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace {

// Shifts the attack strip left and the support strip right by the same distance.
constexpr float kStripSideOffset = 270.0f;

// Looked up on each use instead of being stored, so a change of player is picked up; null when
// there is no manager, player or skill set.
const PlayerSkills* CurrentSkills() {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->CurrentPlayer() : nullptr;
    return player ? player->playerSkills.get() : nullptr;
}

// A frame's place in its parent: the anchored position of a UI frame, the local position otherwise.
void PlaceAt(engine::GameObject& frame, float x) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(frame.transform()))
        rect->SetAnchoredPosition(engine::Vector2(x, 0.0f));
    else
        frame.transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
}

// The slot's level for its frame: -1 at the maximum.
int FrameLevel(const PlayerSkills& skills, Skill::Kind kind) {
    const PlayerSkills::SkillStatus status = skills.GetSkillStatus(kind);
    return status.reachedMaxLevel ? -1 : status.level;
}

}  // namespace

float InGameSkillFrameUI::CalcTotalFrameSize(int maxSkills) {
    // The two edge frames take 214 together and each centre frame 97: 6 slots give 4 * 97 + 214 =
    // 602.
    return static_cast<float>(maxSkills - 2) * 97.0f + 214.0f;
}

float InGameSkillFrameUI::CalcLeftFrameOffset(int maxSkills) {
    // The x of the first frame in a strip centred on 0: for 6 slots -301 + 52 = -249.
    return -CalcTotalFrameSize(maxSkills) / 2.0f + 52.0f;
}

float InGameSkillFrameUI::GetNextFrameOffset(int numFrame, int maxSkills) {
    // The distance from frame numFrame to the next one. For 6 slots the steps are 100.5, three
    // times 97, then 103.5, which leads from -249 to 246.
    if (numFrame == 0) return 100.5f;
    return numFrame < maxSkills - 2 ? 97.0f : 103.5f;
}

template <class Frame>
void InGameSkillFrameUI::MakeFrames(const engine::ObjectRef<Frame>& base, engine::GameObject* parent, float x,
                                    int count, std::vector<engine::ObjectRef<Frame>>& frames) {
    const Frame* original = base.Get();
    const auto* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    // Leaves the list empty when something is missing; the update loops then have nothing to do.
    if (!original || !parent || !registry) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), parent->transform());
        // Shows the clone even if the base frame is inactive in its template.
        made->SetActive(true);
        // Each clone goes in front of the earlier ones, so the sibling order is the reverse of the
        // slot order, while the vector keeps the slot order.
        made->transform()->SetAsFirstSibling();
        PlaceAt(*made, x);
        frames.emplace_back(made->GetComponent<Frame>());
        x += GetNextFrameOffset(i, count);
    }
    // Only the clones should be seen; the base is hidden after the last copy is made.
    original->gameObject()->SetActive(false);
}

void InGameSkillFrameUI::Start() {
    const PlayerSkills* skills = CurrentSkills();
    // With no player yet, the limits fall back to the PlayerSkills constants.
    const int attackSlots = skills ? skills->GetMaxAttackSkills() : PlayerSkills::maxAttackSkills;
    const int supportSlots = skills ? skills->GetMaxSupportSkills() : PlayerSkills::maxSupportSkills;
    // With 6 slots in each strip, the attack frames start at -249 - 270 = -519 and the support
    // frames at -249 + 270 = 21.
    const float left = CalcLeftFrameOffset(attackSlots);
    MakeFrames(attackSkillFrameBase, attackSkillParent.Get(), left - kStripSideOffset, attackSlots,
               attackSkills);
    MakeFrames(supportSkillFrameBae, supportSkillParent.Get(),
               CalcLeftFrameOffset(supportSlots) + kStripSideOffset, supportSlots, supportSkills);
    UpdateAttackSkillFrames();
}

void InGameSkillFrameUI::LateUpdate() {
    UpdateAttackSkillFrames();
    UpdateSupportSkillFrames();
}

// The position in the ordered list is the slot number. Skills beyond the number of frames are not
// shown.
void InGameSkillFrameUI::UpdateAttackSkillFrames() {
    const PlayerSkills* skills = CurrentSkills();
    if (!skills) return;
    const std::vector<Skill::Kind> kinds = skills->OrderedAttackSkillKinds();
    const int slots = static_cast<int>(attackSkills.size());
    for (int i = 0; i < slots; ++i) {
        InGameAttackSkillFrame* frame = attackSkills[i].Get();
        if (!frame) continue;
        // Slots without a skill are still set, which gives them their shape on the first call and
        // clears a skill that has gone.
        if (i >= static_cast<int>(kinds.size())) {
            frame->SetSkill(Skill::Kind::None, 0, false, Skill::Kind::None, i, slots);
            continue;
        }
        const Skill::Kind kind = kinds[i];
        frame->SetSkill(kind, FrameLevel(*skills, kind), skills->GetSkillStatus(kind).evolved,
                        skills->GetDontHaveEvoMaterialSupportSkill(kind), i, slots);
    }
}

// Works like the attack update, but without evolution values. Start does not call it, so these
// frames get their first content in LateUpdate.
void InGameSkillFrameUI::UpdateSupportSkillFrames() {
    const PlayerSkills* skills = CurrentSkills();
    if (!skills) return;
    const std::vector<Skill::Kind> kinds = skills->OrderedSpportSkillKinds();
    const int slots = static_cast<int>(supportSkills.size());
    for (int i = 0; i < slots; ++i) {
        InGameSupportSkillFrame* frame = supportSkills[i].Get();
        if (!frame) continue;
        if (i >= static_cast<int>(kinds.size()))
            frame->SetSkill(Skill::Kind::None, 0, i, slots);
        else
            frame->SetSkill(kinds[i], FrameLevel(*skills, kinds[i]), i, slots);
    }
}
