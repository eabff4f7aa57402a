/*
 * Keeps at most one copied shield for a target player and passes durability reads and writes on to
 * that player's own shield controller. Players are looked up afresh by id on each call, so no
 * player pointer is stored here. A copy is entered in the map once the generator has made it and
 * leaves through the generator's callback, which also clears the owner id on the target. Setup has
 * to come first, since lookups find nobody without the holder, and Dispose ends the copies before
 * it drops the holder.
 */
#include "ingame/player/PlayerMitigationShieldManager.h"

#include <vector>

#include "engine/services/Installed.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

PlayerMitigationShieldManager::~PlayerMitigationShieldManager() = default;

void PlayerMitigationShieldManager::Setup(const ManagerHolder& managerHolder) {
    // The record is emptied without ending the copies in it; ending them is the work of
    // DisappearGeneratedMitigationShields.
    managerHolder_ = managerHolder;
    generatedCopiedMitigationShieldDict.clear();
}

Player* PlayerMitigationShieldManager::FindPlayer(int playerId) const {
    // Before Setup and after Dispose the holder is empty, so the lookup gives null, just as it
    // does without a player manager.
    const PlayerManager* players = managerHolder_ ? managerHolder_->PlayerManager() : nullptr;
    return players ? players->GetPlayerById(playerId) : nullptr;
}

void PlayerMitigationShieldManager::UpdateDurability(int playerId, int durability) {
    const Player* player = FindPlayer(playerId);
    if (MitigationShieldController* shield = player ? player->MitigationShield() : nullptr)
        shield->UpdateMitigationShieldDurability(durability);
}

int PlayerMitigationShieldManager::GetCurrentDurability(int playerId) const {
    const Player* player = FindPlayer(playerId);
    const MitigationShieldController* shield = player ? player->MitigationShield() : nullptr;
    return shield ? shield->GetCurrentMitigationShieldDurability() : 0;
}

void PlayerMitigationShieldManager::CopyMitigationShieldShieldByLocalPlayer(
    int skillOwnerPlayerId, const Skill::LevelParams& originalShieldParam, int targetPlayerId) {
    // The map is tested before any lookup, so a repeated request for the same target costs nothing
    // and makes no second copy.
    if (generatedCopiedMitigationShieldDict.contains(targetPlayerId)) return;
    Player* owner = FindPlayer(skillOwnerPlayerId);
    Player* target = FindPlayer(targetPlayerId);
    if (!owner || !target || !target->IsLocalPlayer()) return;
    MitigationShieldController* targetShield = target->MitigationShield();
    if (!targetShield || targetShield->IsGrantedCopiedMitigationShield() ||
        targetShield->GetCurrentMitigationShieldDurability() > 0)
        return;
    IMitigationShieldGenerator* generator = engine::Installed<IMitigationShieldGenerator>::Get();
    if (!generator) return;
    // The level parameters are looked up for the target; the original contributes just its kind
    // and level.
    const Skill::LevelParams* params =
        generator->GetSkillLevelParams(*target, originalShieldParam.SkillKind(), originalShieldParam.Level());
    if (!params) return;
    generator->GenerateMitigationShieldCopyEffect(target->GetCenterPosition(), *params);
    // The callback holds this manager's address, so the copies must have ended before the manager
    // is destroyed.
    IMitigationShieldGenerator::Generated copy = generator->GenerateMitigationShield(
        *owner, *params, *target, true, [this](int id) { OnDisappearCopiedMitigationShield(id); });
    if (!copy.Get()) return;
    generatedCopiedMitigationShieldDict[targetPlayerId] = copy;
    targetShield->UpdateCopiedMitigationShieldOwnerPlayerId(skillOwnerPlayerId);
}

IMitigationShieldObject* PlayerMitigationShieldManager::GeneratedCopy(int targetPlayerId) const {
    const auto found = generatedCopiedMitigationShieldDict.find(targetPlayerId);
    return found == generatedCopiedMitigationShieldDict.end() ? nullptr : found->second.Get();
}

void PlayerMitigationShieldManager::DisappearGeneratedMitigationShield(int playerId) {
    if (!FindPlayer(playerId)) return;
    const auto found = generatedCopiedMitigationShieldDict.find(playerId);
    if (found == generatedCopiedMitigationShieldDict.end()) return;
    // Its disappearance tells OnDisappearCopiedMitigationShield, which forgets it; a copy already
    // gone is forgotten here.
    if (IMitigationShieldObject* shield = found->second.Get(); shield && !shield->IsReleased())
        shield->Disappear();
    // Erased by key, not through found: the callback may already have removed the entry, which
    // makes that iterator invalid, while erasing a missing key does nothing.
    generatedCopiedMitigationShieldDict.erase(playerId);
}

void PlayerMitigationShieldManager::DisappearGeneratedMitigationShields() {
    std::vector<IMitigationShieldGenerator::Generated> copies;
    for (const auto& [id, copy] : generatedCopiedMitigationShieldDict)
        copies.push_back(copy);
    // Emptied before the copies are told to end. A callback run from Disappear then finds no entry
    // and returns, and the loop walks its own vector, so no erase can disturb it.
    generatedCopiedMitigationShieldDict.clear();
    for (const IMitigationShieldGenerator::Generated& copy : copies)
        if (IMitigationShieldObject* shield = copy.Get(); shield && !shield->IsReleased())
            shield->Disappear();
}

void PlayerMitigationShieldManager::Dispose() {
    // Comes before the reset because a player can no longer be found once the holder is gone.
    DisappearGeneratedMitigationShields();
    managerHolder_.reset();
}

void PlayerMitigationShieldManager::OnDisappearCopiedMitigationShield(int targetPlayerId) {
    const auto found = generatedCopiedMitigationShieldDict.find(targetPlayerId);
    if (found == generatedCopiedMitigationShieldDict.end()) return;
    // The entry goes first, so a second call for the same target stops at the test above.
    generatedCopiedMitigationShieldDict.erase(found);
    const Player* target = FindPlayer(targetPlayerId);
    if (MitigationShieldController* shield = target ? target->MitigationShield() : nullptr)
        shield->UpdateCopiedMitigationShieldOwnerPlayerId(0);
}
