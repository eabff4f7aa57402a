/*
 * Copies a character's learned skills and their damage totals into at most kRows menu slots.
 * UpdateAttackSkillFrames asks GetSkillDamageRate for the share of each shown skill and passes
 * everything to the row's Setup, while UpdateSupportSkillFrames writes icons and level texts
 * directly. No state is kept between calls, so the menu shows the figures as they stood at the
 * last call.
 */
#include "ingame/hud/skills/IngameAttackSkillFormUtility.h"

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/hud/skills/InGameToggleMenuAttackSkillForm.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

namespace {

// Without a manager each total is 0, so GetSkillDamageRate returns a zero share and marks no skill
// as highest.
std::uint64_t DamageTotal(const SkillManager* manager, Skill::Kind kind) {
    return manager ? manager->GetSkillDamageTotal(kind) : 0;
}

// Gives null past the end of the list, so a template may link fewer than kRows slots. The index
// must not be negative.
template <class Component>
Component* At(std::span<const engine::ObjectRef<Component>> list, int index) {
    return index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

}  // namespace

void IngameAttackSkillFormUtility::UpdateAttackSkillFrames(
    std::span<const engine::ObjectRef<InGameToggleMenuAttackSkillForm>> attackSkillForm,
    const PlayerSkills* playerSkills) {
    const SkillManager* manager = SkillManager::Instance();
    const std::vector<Skill::Kind> kinds =
        playerSkills ? playerSkills->OrderedAttackSkillKinds() : std::vector<Skill::Kind>();
    for (int i = 0; i < kRows; ++i) {
        InGameToggleMenuAttackSkillForm* row = At(attackSkillForm, i);
        if (!row) continue;
        const bool has = i < static_cast<int>(kinds.size());
        // A row without a skill is only hidden: Setup is skipped and its old contents stay.
        row->gameObject()->SetActive(has);
        if (!has) continue;
        const Skill::Kind kind = kinds[i];
        // The share is taken over the whole list, not just the rows shown, so with more than kRows
        // skills the visible shares can add up to less than 1.
        const SkillDamageRate share = GetSkillDamageRate(kinds, kind);
        // playerSkills cannot be null here, since without it kinds is empty and has is false.
        const PlayerSkills::SkillStatus status = playerSkills->GetSkillStatus(kind);
        row->Setup(manager ? manager->GetIconSkillTexture(kind) : nullptr, std::to_string(status.level),
                   manager ? manager->GetSkillData(kind).name : std::string(), DamageTotal(manager, kind),
                   share.rate, status.evolved, share.isHighest);
    }
}

IngameAttackSkillFormUtility::SkillDamageRate IngameAttackSkillFormUtility::GetSkillDamageRate(
    std::span<const Skill::Kind> playerAttackSkillList, Skill::Kind kind) {
    const SkillManager* manager = SkillManager::Instance();
    std::uint64_t sum = 0;
    std::uint64_t highestTotal = 0;
    bool hasHighest = false;
    Skill::Kind highest{};
    for (Skill::Kind each : playerAttackSkillList) {
        const std::uint64_t total = DamageTotal(manager, each);
        sum += total;
        // Totals of 300, 500 and 500 mark the second kind, with a rate of 500 / 1300, about 0.38.
        // The third gets the same rate without the mark.
        if (total > highestTotal) {
            highestTotal = total;
            highest = each;
            hasHighest = true;
        }
    }
    // Keeps the division below from dividing by zero.
    if (sum == 0) return {};
    // The kind should be in the list: the total of one outside it is missing from the sum, and the
    // rate could then pass 1.
    const float rate = static_cast<float>(DamageTotal(manager, kind)) / static_cast<float>(sum);
    return {rate, hasHighest && highest == kind};
}

void IngameAttackSkillFormUtility::UpdateSupportSkillFrames(
    std::span<const engine::ObjectRef<engine::Image>> supportSkillIcons,
    std::span<const engine::ObjectRef<engine::Text>> supportSkillLevelTexts,
    const PlayerSkills* playerSkills) {
    const SkillManager* manager = SkillManager::Instance();
    const std::vector<Skill::Kind> kinds =
        playerSkills ? playerSkills->OrderedSpportSkillKinds() : std::vector<Skill::Kind>();
    for (int i = 0; i < kRows; ++i) {
        const bool has = i < static_cast<int>(kinds.size());
        // Icon and level text are looked up separately, so a slot that links only one of them
        // still gets that one updated.
        if (engine::Image* icon = At(supportSkillIcons, i)) {
            if (has && manager) icon->SetSprite(manager->GetIconSkillTexture(kinds[i]));
            icon->SetEnabled(has);
        }
        if (engine::Text* level = At(supportSkillLevelTexts, i)) {
            if (has) level->SetText(std::to_string(playerSkills->GetSkillLevel(kinds[i])));
            level->SetEnabled(has);
        }
    }
}
