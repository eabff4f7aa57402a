/*
 * Writes a debug setting's loadout into the local player: skill levels and weapon, tap items, then
 * the bonus points or raised weapon of a test mode. ApplySetting takes the setting from the
 * catalogue and finds the player's row through its debug deck position; the helpers then write
 * straight into the player and its PlayerSkills. The skill lists are looked up by that row, the
 * tap items by the player's own id. The test mode runs last because it reads the current weapon,
 * which the attack list may just have chosen.
 */
#include "ingame/player/debug/PlayerDebugFunction.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Setting = GameManager::IngameDebugSetting;
using SkillLists = std::optional<std::vector<Setting::SkillList>>;
using Kind = SkillDefs::Kind;
using TestMode = NetworkManagerUIDefs::DebugDropDown;

// The player's row: the player id of the ordered entry at its debug deck position (from 1); none
// at position 0 or past the entries.
std::optional<int> DebugRow(const Player& player, const Setting& setting) {
    const int position = player.debugLocalDeckPositionId;
    if (position < 1 || position > static_cast<int>(setting.orderedDebugPlayersById.size()))
        return std::nullopt;
    // The row is the PlayerId stored in the entry, not the position itself: position 2 reads index
    // 1, and if that entry holds PlayerId 3 the row is 3.
    return setting.orderedDebugPlayersById[static_cast<std::size_t>(position - 1)].second.PlayerId;
}

// The row's list of a per-player field; none when the field or the row's list is missing.
const Setting::SkillList* RowList(const SkillLists& lists, int row) {
    // Rows count from 1, so row 3 needs at least three lists and reads index 2.
    if (!lists || row < 1 || row > static_cast<int>(lists->size())) return nullptr;
    return &(*lists)[static_cast<std::size_t>(row - 1)];
}

// Slot 0 other than None replaces the attack and resonance skills; a kind (not Nothing) there
// becomes the first and current weapon. The later slots are set to their levels.
void ApplyAttackSkills(PlayerSkills& skills, const Setting::SkillList& list) {
    if (list.empty()) return;
    const auto& [first, firstLevel] = list.front();
    if (first != Kind::None) {
        // The reset comes before the new level is set, so that it does not take the new weapon
        // with it. With Nothing in slot 0 only the reset happens and no weapon is chosen.
        skills.DebugResetAttackSkills();
        if (first != Kind::Nothing) {
            skills.SetAttackSkillLevel(first, firstLevel);
            skills.SetFirstEquipmentSkill(first);
            skills.SetCurrentEquipmentSkill(first);
        }
    }
    // Runs whatever slot 0 held: after None these levels go on top of the skills the player
    // already has, after Nothing they follow the reset.
    for (std::size_t slot = 1; slot < list.size(); ++slot)
        if (list[slot].first != Kind::None) skills.SetAttackSkillLevel(list[slot].first, list[slot].second);
}

void ApplySupportSkills(Player& player, PlayerSkills& skills, const Setting::SkillList& list) {
    for (const auto& [kind, level] : list)
        if (kind != Kind::None) skills.SetSupportSkillLevel(kind, level);
    // Called once after the loop, so it runs with the whole list's levels in place.
    player.UpdateItemPickerRadius();
}

void ApplyResonanceSkills(PlayerSkills& skills, const Setting::SkillList& list) {
    std::vector<Kind> kinds;
    for (const auto& [kind, level] : list)
        if (kind != Kind::None) kinds.push_back(kind);
    // An empty list, or one holding just None, leaves the resonance skills as they are instead of
    // replacing them with an empty set.
    if (kinds.empty()) return;
    // The set must be handed over before the forced activation, which is given no list of its own.
    skills.SetBootableResonanceSkills(std::move(kinds));
    skills.DebugForceActivateResonanceSkills();
}

// The list at the player's own id: of its first two entries, each with an item.
void ApplyTapItems(Player& player, const Setting& setting) {
    const auto& lists = setting.debugTapItemList;
    if (!lists || player.PlayerId < 1 || static_cast<int>(lists->size()) < player.PlayerId) return;
    const Setting::ItemList& list = (*lists)[static_cast<std::size_t>(player.PlayerId - 1)];
    // Entries past the second are ignored, a shorter list ends the loop early, and item 0 marks an
    // empty slot.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, list.size()); ++i)
        if (list[i].first != 0)
            player.playerTapItems.AddTapItem(static_cast<Kind>(list[i].first), list[i].second, false);
}

// The current weapon at its master maximum level.
void RaiseWeaponToMax(PlayerSkills& skills) {
    const Kind weapon = skills.GetCurrentEquipmentSkill();
    const SkillManager* manager = SkillManager::Instance();
    if (weapon == Kind::None || weapon == Kind::Nothing || !manager) return;
    skills.SetAttackSkillLevel(weapon, manager->GetSkillData(weapon).max_level);
}

void ApplyTestMode(Player& player, TestMode mode) {
    switch (mode) {
        case TestMode::TestSkillPoint1:
            player.BonusSkillPoint = 1;
            break;
        case TestMode::TestEvove:
        case TestMode::TestEvoveAndCoin10000:
            if (player.playerSkills) RaiseWeaponToMax(*player.playerSkills);
            break;
        case TestMode::TestEvoveAndBonusSkillPoint10:
        case TestMode::TestEvoveAndBonusSkillPoint100:
            if (player.playerSkills) RaiseWeaponToMax(*player.playerSkills);
            // Both modes share the weapon step and differ in the points, which replace the earlier
            // value rather than add to it.
            player.BonusSkillPoint = mode == TestMode::TestEvoveAndBonusSkillPoint10 ? 10 : 100;
            break;
        default:
            break;
    }
}

}  // namespace

PlayerDebugFunction::PlayerDebugFunction(Player& player, const InitialPlayerParamNetworkObject& playerDeck)
    : player(&player), playerDeck(playerDeck) {}

void PlayerDebugFunction::ApplySetting() {
    Player* owner = player.Get();
    const IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!owner || !manager || !manager->HasDebugSetting() || !owner->IsLocalPlayer()) return;
    const Setting& setting = *manager->DebugSetting;
    const std::optional<int> row = DebugRow(*owner, setting);
    // Without a row or without skills just the skill lists are skipped; the tap items and the test
    // mode still apply.
    if (row && owner->playerSkills) {
        PlayerSkills& skills = *owner->playerSkills;
        if (const Setting::SkillList* list = RowList(setting.debugAttackSkillList, *row))
            ApplyAttackSkills(skills, *list);
        if (const Setting::SkillList* list = RowList(setting.debugSupportSkillList, *row))
            ApplySupportSkills(*owner, skills, *list);
        if (const Setting::SkillList* list = RowList(setting.debugResonanceSkillList, *row))
            ApplyResonanceSkills(skills, *list);
    }
    ApplyTapItems(*owner, setting);
    ApplyTestMode(*owner, setting.debugDropDown);
}
