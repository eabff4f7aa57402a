// The quest's audio set: what it loads at the start and unloads at the end.
#include <algorithm>
#include <unordered_set>

#include "audio/AudioManager.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/InGameTutorialProcesser.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/LoadingTarget.h"
#include "ingame/catalogue/ProcessClasses.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SkillTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

using Kind = SkillDefs::Kind;
using Classes = std::vector<std::string_view>;
using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
using KorvoAudioDefinition::AudioManager;

// The tap drop kind of a drop-item lottery row.
constexpr int DropItemKindTapItem = 2;

// The skill, its evolution and its assist evolution where they have rows, each by its process
// class where it has one.
void AddSkillClasses(const MasterDataManager& master, Kind kind, Classes& classes) {
    // None stands for an empty skill field in the equipment or character row and adds nothing.
    if (kind == Kind::None) return;
    const KorvoMasterData::MasterSkill* skill = master.GetSkill(kind, true);
    if (!skill) return;
    // The base skill comes first, then the two evolutions. An evolution kind of None or without
    // its own master row is passed over, so a skill adds from zero to three classes.
    for (Kind each : {skill->Kind(), skill->EvolvedSkillKind(), skill->AssistEvolvedSkillKind()}) {
        if (each == Kind::None || !master.GetSkill(each, true)) continue;
        const std::string_view processClass = SkillProcessClass(each);
        if (!processClass.empty()) classes.push_back(processClass);
    }
}

// The component classes of the objects of the classes that have an attackTable row.
Classes ObjectClassesOf(const Classes& classes) {
    // The list holds views of the catalogue's type names, not copies. Two processes that create
    // the same object put its class in twice; SoundsOf removes the repeated sounds later.
    Classes objects;
    for (std::string_view processClass : classes) {
        // A class without a row creates no objects known to the table, which is an ordinary case
        // and not an error. A pair whose kind has no catalogue template is skipped in the same
        // way.
        const auto row = LoadingTarget::attackTable().find(processClass);
        if (row == LoadingTarget::attackTable().end()) continue;
        for (const auto& pair : row->second)
            if (const IngameCommonResource* entry =
                    IngameManagerBase::IngameCommonResources().Find(pair.kind))
                objects.push_back(entry->componentType);
    }
    return objects;
}

// The sounds of the classes with a sound row, each once, in order.
std::vector<SoundKind> SoundsOf(std::initializer_list<const Classes*> lists) {
    // The vector keeps the order and the set answers whether a sound is already in. Rows {5, 7}
    // and {7, 9} give 5, 7, 9, even when they come from different lists.
    std::vector<SoundKind> sounds;
    std::unordered_set<SoundKind> seen;
    for (const Classes* list : lists)
        for (std::string_view processClass : *list) {
            const auto row = LoadingTarget::seTable().find(processClass);
            if (row == LoadingTarget::seTable().end()) continue;
            for (SoundKind sound : row->second)
                if (seen.insert(sound).second) sounds.push_back(sound);
        }
    return sounds;
}

// Removes later repeats in place and leaves the order of the rest alone: {3, 5, 3, 8} becomes {3,
// 5, 8}.
template <class T>
void KeepFirstOccurrences(std::vector<T>& items) {
    std::unordered_set<T> seen;
    // The set is captured by reference because the algorithm may copy its predicate, and every
    // copy has to see the same set.
    std::erase_if(items, [&seen](const T& item) { return !seen.insert(item).second; });
}

// Turns a missing list into an empty one, so callers can loop over it or pass it on without a
// check. The optional is taken by value, which lets its vector be moved out.
template <class T>
std::vector<T> OrEmpty(std::optional<std::vector<T>> list) {
    return list ? std::move(*list) : std::vector<T>();
}

}  // namespace

// Starts from the tutorial's fixed equipment and attack skills and adds the tap skills the caller
// passes. Evolutions are not followed here, unlike in AddSkillClasses.
std::vector<InGameTutorialProcesser::SoundKind> InGameTutorialProcesser::ReservedSounds(
    std::span<const SkillDefs::Kind> tapSkills) {
    Classes classes;
    classes.push_back(SkillProcessClass(TutolialEquipmentSkill));
    for (Kind kind : TutolialAttackSkills)
        classes.push_back(SkillProcessClass(kind));
    for (Kind kind : tapSkills)
        if (const std::string_view tapClass = TapSkillProcessClass(kind); !tapClass.empty())
            classes.push_back(tapClass);
    // Runs after the last class is added, since it reads the finished list. The sounds of the
    // processes come out before those of their objects.
    const Classes objects = ObjectClassesOf(classes);
    return SoundsOf({&classes, &objects});
}

// Gathers class names and leaves repeats in: two players with the same weapon put its classes into
// A twice. Without master data all six lists stay empty, which leads to no player sounds rather
// than a failure.
IngameManagerBase::PlayerSoundClasses IngameManagerBase::GetPlayerSoundClasses(
    QuestAreaResourceList questAreaResourceList, int currentPlayerId) const {
    PlayerSoundClasses lists;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return lists;
    for (const InitialPlayerParamNetworkObject& slot : decks) {
        if (slot.IsEmpty()) continue;
        // The weapon and the resonance equipment go through the same loop, so each piece adds both
        // its own skill and its resonance skill to A, whichever slot it sits in.
        std::vector<int> equipmentIds = {slot.WeaponId};
        for (const auto& resonance : slot.ResonanceEquipmentSlots())
            equipmentIds.push_back(resonance.Id);
        for (int id : equipmentIds) {
            // Id 0 marks an empty equipment slot and is never looked up. An id without a row is
            // skipped as well.
            const KorvoMasterData::MasterEquipment* equipment =
                id != 0 ? master->GetEquipmentByWeaponID(id) : nullptr;
            if (!equipment) continue;
            AddSkillClasses(*master, static_cast<Kind>(equipment->in_game_skill_kind), lists.A);
            AddSkillClasses(*master, static_cast<Kind>(equipment->in_game_resonance_skill_kind), lists.A);
        }
        if (const KorvoMasterData::MasterCharacter* character = master->GetCharacter(slot.CharacterId)) {
            // The attack skills a character may learn are taken for the current player alone,
            // while the tap skill below is taken for every filled slot with a character row.
            if (slot.PlayerId == currentPlayerId)
                for (Kind kind : character->InGamePossibleAttackSkills)
                    AddSkillClasses(*master, kind, lists.B);
            if (const std::string_view tapClass = TapSkillProcessClass(character->TapSkillId());
                !tapClass.empty())
                lists.E.push_back(tapClass);
        }
    }
    // C and D are derived from A and B, so they have to wait until the loop has been through all
    // the slots.
    lists.C = ObjectClassesOf(lists.A);
    lists.D = ObjectClassesOf(lists.B);
    if (const auto* spawners = master->GetMasterBreakableObjectSpawners())
        for (const KorvoMasterData::MasterBreakableObjectSpawner& spawner : *spawners) {
            // Quest and area must match in the same row. With rows for quest 7 areas 1 and 2, a
            // spawner of quest 7 area 3 is left out.
            const bool inQuest = std::any_of(
                questAreaResourceList.begin(), questAreaResourceList.end(), [&](const auto* area) {
                    return area->quest_id == spawner.quest_id && area->area == spawner.area;
                });
            if (!inQuest) continue;
            // The item id is read as a skill kind for tap item rows alone; in a drop of another
            // kind it is not used.
            for (const KorvoMasterData::MasterDropItemLottery* drop :
                 master->GetMasterDropItemLotteries(spawner.drop_item_lottery_id))
                if (drop->kind == DropItemKindTapItem)
                    if (const std::string_view itemClass =
                            ItemSkillProcessClass(static_cast<Kind>(drop->item_id));
                        !itemClass.empty())
                        lists.F.push_back(itemClass);
        }
    return lists;
}

// Order matters here: SoundsOf keeps a sound at its first place, so the argument order of the
// lists sets the order in which the sounds are handed to the loader.
std::vector<IngameManagerBase::InGamePlayerSound::Kind> IngameManagerBase::GetPlayerSoundKinds(
    QuestAreaResourceList questAreaResourceList, int currentPlayerId) const {
    const PlayerSoundClasses lists = GetPlayerSoundClasses(questAreaResourceList, currentPlayerId);
    // The object classes of the tap skills and tap items too: the bomb's sounds stand in the row of
    // its object class, not of its process.
    Classes tapClasses = lists.E;
    // E and F are joined in a copy, so the process classes still go into SoundsOf as their own
    // lists and the objects found from them follow last.
    tapClasses.insert(tapClasses.end(), lists.F.begin(), lists.F.end());
    const Classes tapObjects = ObjectClassesOf(tapClasses);
    return SoundsOf({&lists.A, &lists.B, &lists.C, &lists.D, &lists.E, &lists.F, &tapObjects});
}

std::vector<IngameManagerBase::InGamePlayerSound::Kind> IngameManagerBase::PlayerSoundsOfQuest(
    QuestAreaResourceList questAreaResourceList, int currentPlayerId) const {
    // The tutorial does not use the deck's weapons or learnable skills for its sounds; from the
    // deck it takes the characters' tap skills.
    if (!IsTutoring()) return GetPlayerSoundKinds(questAreaResourceList, currentPlayerId);
    std::vector<Kind> tapSkills;
    // Without master data the tap skills stay empty and the tutorial's fixed sounds are still
    // returned.
    if (const MasterDataManager* master = MasterDataManager::Instance())
        for (const InitialPlayerParamNetworkObject& slot : decks)
            if (const KorvoMasterData::MasterCharacter* character =
                    slot.IsEmpty() ? nullptr : master->GetCharacter(slot.CharacterId))
                tapSkills.push_back(character->TapSkillId());
    return InGameTutorialProcesser::ReservedSounds(tapSkills);
}

// The span does not own its rows and is read again after several suspensions, so the caller must
// keep the rows and their array alive until the task has finished. The same holds for the BGM and
// enemy steps, which get the span passed on.
engine::Task<void> IngameManagerBase::InitialzeAudioAsync(QuestAreaResourceList questAreaResourceList,
                                                          int currentPlayerId) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return;
    // Clearing both records keeps UnloadInGameBgm from unloading tracks that this quest did not
    // load through here.
    if (IsDamageRankingQuest()) {
        // The event's battle manager loads its own BGM.
        loadedNormalMapBgmList.clear();
        loadedBossMapBgm = InGameBGM::Kind::None;
    } else {
        co_await LoadInGameBgmAsync(questAreaResourceList);
    }
    co_await audio->LoadInGameJingleBatchAsync(OrEmpty(audio->GetInGameJingleKindList()));
    co_await audio->LoadInGameCommonSoundBatchAsync(OrEmpty(audio->GetInGameCommonSoundKindList()));
    std::vector<InGamePlayerSound::Kind> playerSounds =
        PlayerSoundsOfQuest(questAreaResourceList, currentPlayerId);
    co_await audio->LoadInGamePlayerSoundBatchAsync(std::move(playerSounds));
    co_await LoadEnemySoundAsync(questAreaResourceList);
    co_await LoadInGameCharacterVoiceAsync(currentPlayerId);
}

// First records which tracks the quest needs, then loads them from that record. UnloadInGameBgm
// later works from the same record, so a track must be entered there to be unloaded.
engine::Task<int> IngameManagerBase::LoadInGameBgmAsync(QuestAreaResourceList questAreaResourceList) {
    loadedNormalMapBgmList.clear();
    loadedBossMapBgm = InGameBGM::Kind::None;
    for (const KorvoMasterData::MasterQuestAreaResource* area : questAreaResourceList) {
        // The first usable row of an area wins: rows (area 1, track 5) and (area 1, track 6)
        // record track 5. The check is by area and not by track, so two areas sharing a track give
        // two entries.
        const bool known = std::any_of(loadedNormalMapBgmList.begin(), loadedNormalMapBgmList.end(),
                                       [&](const auto& entry) { return entry.first == area->area; });
        if (area->normal_map_bgm_id >= 1 && area->boss_map == 0 && !known)
            loadedNormalMapBgmList.emplace_back(area->area,
                                                static_cast<InGameBGM::Kind>(area->normal_map_bgm_id));
        // There is a single boss track, so with several boss rows the last one with a track id
        // above 0 replaces the earlier ones.
        if (area->boss_map_bgm_id > 0 && area->boss_map == 1)
            loadedBossMapBgm = static_cast<InGameBGM::Kind>(area->boss_map_bgm_id);
    }
    AudioManager* audio = AudioManager::Instance();
    if (audio) {
        // One load is made per entry, even for a track shared by two areas; the unload makes the
        // same number of calls.
        for (const auto& [area, kind] : loadedNormalMapBgmList) {
            co_await audio->LoadInGameBgmSingleAsync(kind);
            co_await engine::Yield();
        }
        co_await audio->LoadInGameBgmSingleAsync(loadedBossMapBgm);
    }
    // The 1 stands for the boss track and is added whether or not there is one: three normal areas
    // give 4, none gives 1.
    co_return static_cast<int>(loadedNormalMapBgmList.size()) + 1;
}

// Works in two stages, from the areas to enemy races and from the races to their sounds.
std::vector<IngameManagerBase::InGameEnemySound::Kind> IngameManagerBase::GetEnemySoundKinds(
    QuestAreaResourceList questAreaResourceList) const {
    std::vector<InGameEnemySound::Kind> kinds;
    const MasterDataManager* master = MasterDataManager::Instance();
    const AudioManager* audio = AudioManager::Instance();
    if (!master || !audio) return kinds;
    std::vector<EnemyDefs::EnemyRace> races;
    const auto* spawners = master->GetEnemySpawners();
    for (const KorvoMasterData::MasterQuestAreaResource* area : questAreaResourceList) {
        // A missing spawner table does not end the search, because an area's lich can still supply
        // a race.
        if (spawners)
            for (const KorvoMasterData::MasterEnemySpawner& spawner : *spawners)
                if (spawner.quest_id == area->quest_id && spawner.area == area->area)
                    races.push_back(master->GetEnemy(spawner.enemy_id).RaceID());
        if (area->IsExistLich()) races.push_back(master->GetEnemy(area->lich_id).RaceID());
    }
    // Many spawners share a race, so repeats are removed before the audio manager is asked and
    // each race's list is added once. The sound kinds themselves are not filtered: a kind listed
    // under two races appears twice.
    KeepFirstOccurrences(races);
    for (EnemyDefs::EnemyRace race : races)
        for (InGameEnemySound::Kind kind : OrEmpty(audio->GetInGameEnemysoundKindList(race)))
            kinds.push_back(kind);
    return kinds;
}

engine::Task<int> IngameManagerBase::LoadEnemySoundAsync(QuestAreaResourceList questAreaResourceList) {
    // The list is kept because UnloadEnemySound needs exactly the kinds loaded here, after the
    // area rows may be gone.
    loadedEnemySoundKindList = GetEnemySoundKinds(questAreaResourceList);
    AudioManager* audio = AudioManager::Instance();
    if (!audio) co_return 0;
    co_await audio->LoadInGameEnemySoundBatchAsync(loadedEnemySoundKindList);
    co_return static_cast<int>(loadedEnemySoundKindList.size());
}

// The order is the current player's full voice set, then the reduced sets of the others, then
// player 2's full set in a damage-ranking battle.
std::vector<IngameManagerBase::InGameCharacterVoice::Kind> IngameManagerBase::GetCharacterVoiceKinds(
    int currentPlayerId) const {
    std::vector<InGameCharacterVoice::Kind> kinds;
    const AudioManager* audio = AudioManager::Instance();
    if (!audio) return kinds;
    const auto append = [&kinds](std::optional<std::vector<InGameCharacterVoice::Kind>> list) {
        for (InGameCharacterVoice::Kind kind : OrEmpty(std::move(list)))
            kinds.push_back(kind);
    };
    for (const InitialPlayerParamNetworkObject& slot : decks)
        if (!slot.IsEmpty() && slot.PlayerId == currentPlayerId)
            append(audio->GetInGameCharaVoiceKindList(slot.CharacterId));
    for (const InitialPlayerParamNetworkObject& slot : decks)
        if (!slot.IsEmpty() && slot.PlayerId != currentPlayerId)
            append(audio->GetInGameCharaVoiceKindListForUncontrolPlayer(slot.CharacterId));
    // The local player can switch to player 2's character in the damage-ranking battle.
    if (IsDamageRankingQuest())
        for (const InitialPlayerParamNetworkObject& slot : decks)
            if (!slot.IsEmpty() && slot.PlayerId == 2)
                append(audio->GetInGameCharaVoiceKindList(slot.CharacterId));
    // The passes can overlap: player 2's full set may repeat voices already added from the reduced
    // set, or the whole set when player 2 is the current player. The first place is kept.
    KeepFirstOccurrences(kinds);
    return kinds;
}

engine::Task<int> IngameManagerBase::LoadInGameCharacterVoiceAsync(int currentPlayerId) {
    // Replaces the record of an earlier load, so the earlier voices must be unloaded first or
    // UnloadCharacterVoice no longer knows them.
    loadedCharacterVoiceList = GetCharacterVoiceKinds(currentPlayerId);
    AudioManager* audio = AudioManager::Instance();
    if (!audio || loadedCharacterVoiceList.empty()) co_return 0;
    co_await audio->LoadInGameVoiceBatchAsync(loadedCharacterVoiceList);
    co_return static_cast<int>(loadedCharacterVoiceList.size());
}

// Without an audio manager the records stay as they are, so a later call can still unload them.
void IngameManagerBase::UnloadInGameBgm() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    for (const auto& [area, kind] : loadedNormalMapBgmList)
        audio->UnloadInGameBgmSingle(kind);
    // Emptying the record makes a second call do nothing.
    loadedNormalMapBgmList.clear();
    // None means no boss track was recorded, so there is nothing to hand back.
    if (loadedBossMapBgm != InGameBGM::Kind::None) {
        audio->UnloadInGameBgmSingle(loadedBossMapBgm);
        loadedBossMapBgm = InGameBGM::Kind::None;
    }
}

void IngameManagerBase::UnloadInGameJingle() {
    // The jingles loaded are not recorded; the list is asked for again, so it has to match the one
    // used at loading. The common sounds below work the same way.
    if (AudioManager* audio = AudioManager::Instance())
        audio->UnloadInGameJingleBatch(OrEmpty(audio->GetInGameJingleKindList()));
}

void IngameManagerBase::UnloadCommmonSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->UnloadInGameCommonSoundBatch(OrEmpty(audio->GetInGameCommonSoundKindList()));
}

void IngameManagerBase::UnloadPlayerSound() {
    // The quest's own selection is not stored at loading, so the audio manager's player sound list
    // is passed here instead.
    if (AudioManager* audio = AudioManager::Instance())
        audio->UnloadInGamePlayerSoundBatch(OrEmpty(audio->GetInGamePlayerSoundKindList()));
}

void IngameManagerBase::UnloadEnemySound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || loadedEnemySoundKindList.empty()) return;
    // The kinds are cleared after this call because it still reads them.
    audio->UnloadInGameEnemySoundBatch(loadedEnemySoundKindList);
    loadedEnemySoundKindList.clear();
}

void IngameManagerBase::UnloadCharacterVoice() {
    AudioManager* audio = AudioManager::Instance();
    // An empty record means no voice batch was loaded or it is already unloaded, so a repeated
    // call is harmless.
    if (!audio || loadedCharacterVoiceList.empty()) return;
    audio->UnloadInGameVoiceBatch(loadedCharacterVoiceList);
    loadedCharacterVoiceList.clear();
}
