/*
 * Keeps a set of running process components in step with a player's resonance skill map. AddTo
 * puts one host on the player's object and Setup gives it the two skill maps; Start then ties the
 * begin and end of the following to the player's events. While following, callbacks on the maps
 * lead to ActivateProcesser, which finds the kind's factory and records the new process by kind.
 * The three callback ids are set and cleared together, so one of them tells whether the host is
 * following.
 */
#include "ingame/skills/framework/ResonanceSkillProcesser.h"

#include <string>

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillKindExtensions.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "masterdata/tables/SkillTables.h"

namespace {

constexpr const char* kResonanceSkillProcesserTag = "[ResonanceSkillProcesser] ";

}  // namespace

void ResonanceSkillProcesser::AddTo(Player& player, PlayerSkillProcesser& skillProcesser) {
    if (!player.playerSkills || player.gameObject()->GetComponent<ResonanceSkillProcesser>()) return;
    if (ResonanceSkillProcesser* host = player.gameObject()->AddComponent<ResonanceSkillProcesser>())
        host->Setup(player, skillProcesser, player.playerSkills->AttackSkills(),
                    player.playerSkills->ResonanceSkills());
}

void ResonanceSkillProcesser::Awake() {
    ActionObject::Awake();
    activatedProcessedByKind.clear();
}

// The maps stay owned by the player's skills and are held as raw pointers, so the sync methods
// check the player reference before touching them. Must run before Start, which subscribes nothing
// when the player is unset.
void ResonanceSkillProcesser::Setup(Player& owner, PlayerSkillProcesser&, SkillMap& attacks,
                                    SkillMap& resonances) {
    player = engine::ObjectRef<Player>(&owner);
    attackSkills = &attacks;
    resonanceSkills = &resonances;
}

void ResonanceSkillProcesser::Start() {
    ActionObject::Start();
    if (Player* owner = player.Get())
        hostEvents_.Subscribe(
            *this, GetManagerHolder(), *owner,
            {[this] { BeginProcessorsSync(); }, [this] { RemoveAllSkillProcesserWithEndEndSync(); }});
}

void ResonanceSkillProcesser::FixedUpdate() {
    const Player* owner = player.Get();
    if (!owner || IsPause() || !owner->IsControlState()) return;
    SkillProgress();
}

void ResonanceSkillProcesser::OnDisable() {
    RemoveAllSkillProcesserWithEndEndSync();
}

// The callbacks capture this, so the map callbacks and the host events are both dropped before the
// base tears the component down.
void ResonanceSkillProcesser::OnDestroy() {
    EndProcessorsSync();
    hostEvents_.Dispose();
    ActionObject::OnDestroy();
}

// A begin during the following does nothing; otherwise the callbacks would be added twice and each
// running kind reported as a duplicate. Kinds already in the map are started by hand first,
// because the callbacks report only later changes.
void ResonanceSkillProcesser::BeginProcessorsSync() {
    if (!player.Get() || !attackSkills || !resonanceSkills || IsSyncing()) return;
    for (const auto& [kind, level] : *resonanceSkills)
        ActivateProcesser(kind, level);
    attackChangedId_ = attackSkills->OnCollectionChanged.Add(
        [this](const SkillMap::OptionalPair& added, const SkillMap::OptionalPair& removed) {
            ActivateResonanceSkills(added, removed);
        });
    resonanceChangedId_ = resonanceSkills->OnCollectionChanged.Add(
        [this](const SkillMap::OptionalPair& added, const SkillMap::OptionalPair& removed) {
            ActivateProcesser(added, removed);
        });
    // A clear ends the processes but not the following, so a kind added afterwards gets a new
    // process.
    resonanceClearedId_ = resonanceSkills->OnCollectionCleared.Add([this] { RemoveAllSkillProcesser(); });
}

void ResonanceSkillProcesser::EndProcessorsSync() {
    // The lists die with the player's skills; once the player is gone there is nothing to leave.
    if (attackSkills && resonanceSkills && player.Get()) {
        if (attackChangedId_) attackSkills->OnCollectionChanged.Remove(*attackChangedId_);
        if (resonanceChangedId_) resonanceSkills->OnCollectionChanged.Remove(*resonanceChangedId_);
        if (resonanceClearedId_) resonanceSkills->OnCollectionCleared.Remove(*resonanceClearedId_);
    }
    // Reset even when the player is gone, so that IsSyncing turns false and a repeated end, as
    // from OnDisable and then OnDestroy, finds no id to remove.
    attackChangedId_.reset();
    resonanceChangedId_.reset();
    resonanceClearedId_.reset();
}

void ResonanceSkillProcesser::ActivateProcesser(Kind kind, int level) {
    Player* owner = player.Get();
    if (!owner) return;
    const auto& types = PlayerSkillProcesser::ProcessTypesByKind();
    const auto found = types.find(kind);
    if (found == types.end()) {
        engine::Debug::LogError(std::string(kResonanceSkillProcesserTag) + "resonance kind " + NameOf(kind) +
                                " of player " + std::to_string(owner->PlayerId) +
                                " has no process class; it does not run");
        return;
    }
    // The test is on the recorded entry, not on whether its process still lives, so a kind must be
    // erased from the map before it can start again.
    if (activatedProcessedByKind.contains(kind)) {
        engine::Debug::LogError(std::string(kResonanceSkillProcesserTag) + "resonance kind " + NameOf(kind) +
                                " of player " + std::to_string(owner->PlayerId) +
                                " runs already; the second is not made");
        return;
    }
    PlayerSkillProcessBase* process = found->second->factory(*gameObject());
    // A refused component leaves no entry, so a later add of the kind can try again.
    if (!process) return;
    process->Setup(*owner, kind, level);
    activatedProcessedByKind[kind] = engine::ObjectRef<PlayerSkillProcessBase>(process);
}

void ResonanceSkillProcesser::ActivateProcesser(const SkillMap::OptionalPair& added,
                                                const SkillMap::OptionalPair&) {
    if (added) ActivateProcesser(added->first, added->second);
}

// Only an equipment skill in an evolved form passes. Kinds that the call then adds to the
// resonance map come back through its changed callback and get their process there.
void ResonanceSkillProcesser::ActivateResonanceSkills(const SkillMap::OptionalPair& added,
                                                      const SkillMap::OptionalPair&) {
    Player* owner = player.Get();
    if (!added || !owner || !owner->playerSkills) return;
    const KorvoMasterData::MasterSkill* row = SkillKindExtensions::ToMaster(added->first, GetManagerHolder());
    if (row && row->IsEquipment() && row->IsEvolvedAny()) owner->playerSkills->ActivateResonanceSkills();
}

void ResonanceSkillProcesser::RemoveSkillProcesser(Kind kind) {
    const auto found = activatedProcessedByKind.find(kind);
    if (found == activatedProcessedByKind.end()) return;
    if (PlayerSkillProcessBase* process = found->second.Get()) process->RequestDestroy();
    activatedProcessedByKind.erase(found);
}

void ResonanceSkillProcesser::RemoveAllSkillProcesser() {
    for (auto& [kind, ref] : activatedProcessedByKind)
        if (PlayerSkillProcessBase* process = ref.Get()) process->RequestDestroy();
    // RequestDestroy leaves the components until the end of the frame, while the map empties at
    // once, so a begin in the same frame meets no duplicates.
    activatedProcessedByKind.clear();
}

// The callbacks go first, so that no map change can start a process while the others are being
// ended.
void ResonanceSkillProcesser::RemoveAllSkillProcesserWithEndEndSync() {
    EndProcessorsSync();
    RemoveAllSkillProcesser();
}

void ResonanceSkillProcesser::SkillProgress() {
    const Player* owner = player.Get();
    if (owner && owner->IsZeroHp()) RemoveAllSkillProcesserWithEndEndSync();
}

PlayerSkillProcessBase* ResonanceSkillProcesser::GetProcess(Kind kind) const {
    const auto found = activatedProcessedByKind.find(kind);
    return found == activatedProcessedByKind.end() ? nullptr : found->second.Get();
}
