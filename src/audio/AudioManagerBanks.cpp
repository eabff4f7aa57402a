// AudioManager: the sound banks, their kind lists and resource paths, the voice tables, and the
// set-up that builds them.
#include <stdexcept>
#include <string>

#include "audio/AudioCategory.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataLists.gen.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataTables.h"

namespace KorvoAudioDefinition {

using namespace KorvoMasterData;

namespace {

// These folder names are compared exactly with folder columns during set-up to choose a row's
// category. They are not used to build paths: a path takes its folder from the row itself.
constexpr std::string_view kJingleFolder = "Jingle";
constexpr std::string_view kInGameCommonSoundFolder = "InGameCommonSound";
constexpr std::string_view kInGamePlayerSoundFolder = "InGamePlayerSound";
constexpr std::string_view kInGameEnemySoundFolder = "InGameEnemySound";

// "<first>/<file>", or "<first>/<folder>/<file>" with a folder.
std::string UnderFolder(std::string_view first, const std::string& folder, const std::string& file) {
    std::string path(first);
    path += '/';
    // An empty folder must skip its slash as well, or the path would hold two in a row. With first
    // "A" and file "C", folder "B" gives "A/B/C" and an empty folder gives "A/C".
    if (!folder.empty()) path += folder + "/";
    return path + file;
}

std::string OutGameBgmPath(const MasterOutGameBGM& row) {
    return UnderFolder(AudioManager::OutGameBgmFolderName, row.FolderName(), row.FileTitle());
}
std::string OutGameSoundPath(const MasterOutGameSound& row) {
    return UnderFolder(AudioManager::OutGameSoundFolderName, row.FolderName(), row.FileTitle());
}
// Voices keep both separators even without a folder.
std::string OutGameVoicePath(const MasterOutGameVoice& row) {
    return std::string(AudioManager::OutGameVoiceFolderName) + "/" + row.FolderName() + "/" + row.FileTitle();
}
std::string InGameVoicePath(const MasterInGameVoice& row) {
    return std::string(AudioManager::InGameVoiceFolderName) + "/" + row.FolderName() + "/" + row.FileTitle();
}
// In-game BGM, jingle and sound rows carry their own top folder, so the first path part comes from
// the row instead of an AudioManager constant. A row with folder "InGameEnemySound", no subfolder
// and file "Hit" gives "InGameEnemySound/Hit".
template <class Row>
std::string InGamePath(const Row& row) {
    return UnderFolder(row.FolderName(), row.SubFolderName(), row.FileTitle());
}

// BGM and jingles share this row type, so the kind is a template parameter and each bank names its
// own instance. The loop flag is fixed at true here, and the last two arguments, which sounds fill
// from MaxSimultaneous and CoolTimeSec, are fixed at 1 and 0.
template <class Kind>
std::shared_ptr<AudioClipInfo> OutGameBgmDescriptor(Kind kind, const MasterOutGameBGM& row) {
    return std::make_shared<AudioClipInfo>(static_cast<int>(kind), true, row.VolumeRate(), 1, 0.0f);
}
// Unlike the out-game version, the loop flag is read from the row, so one table can hold both
// looping and one-shot pieces.
template <class Kind>
std::shared_ptr<AudioClipInfo> InGameBgmDescriptor(Kind kind, const MasterInGameBGM& row) {
    return std::make_shared<AudioClipInfo>(static_cast<int>(kind), row.IsLoopPlay(), row.VolumeRate(), 1,
                                           0.0f);
}
// Of the four descriptor builders this is the only one that takes the simultaneous limit from the
// row. Sounds are created with the loop flag off.
template <class Kind, class Row>
std::shared_ptr<AudioClipInfo> SoundDescriptor(Kind kind, const Row& row) {
    return std::make_shared<AudioClipInfo>(static_cast<int>(kind), false, row.VolumeRate(),
                                           row.MaxSimultaneous(), row.CoolTimeSec());
}
// A voice is limited to one at a time whatever its row says, but its cool time still comes from
// the row.
template <class Kind, class Row>
std::shared_ptr<AudioClipInfo> VoiceDescriptor(Kind kind, const Row& row) {
    return std::make_shared<AudioClipInfo>(static_cast<int>(kind), false, row.VolumeRate(), 1,
                                           row.CoolTimeSec());
}

// The result has two empty forms: nullopt means the bank has not been set up yet, while an empty
// vector means it was set up and no row passed. Kinds keep the order in which entries() gives
// them.
template <class Kind, class Row>
std::optional<std::vector<Kind>> KindsOf(const std::optional<AudioMasterBank<Kind, Row>>& bank,
                                         const std::function<bool(Kind, const Row&)>& keep = {}) {
    if (!bank) return std::nullopt;
    std::vector<Kind> kinds;
    // An empty keep function accepts every row, so it has to be tested before the call: calling an
    // empty std::function throws.
    for (const auto& [kind, row] : bank->entries())
        if (!keep || keep(kind, *row)) kinds.push_back(kind);
    return kinds;
}

// Finds a key without inserting it, which is why it can serve const methods where operator[] could
// not. A missing key gives a value-initialised result: an empty vector for the random tables, the
// kind of value 0 for the single-kind tables. The result is a copy, so it stays valid when set-up
// replaces the tables.
template <class Table, class Key>
auto Lookup(const Table& table, Key key) -> typename Table::mapped_type {
    const auto found = table.find(key);
    return found == table.end() ? typename Table::mapped_type{} : found->second;
}

// The loads of each category (the log name of the one-kind load, its existence check, when it
// skips a registered kind, whether a clip that fails is only logged).
using Test = AudioLoadRule::RegisteredTest;
// The only rule here with logsClipFailure set. Each rule reaches its load through the category
// built by the matching bank function, so a change here affects that one category.
constexpr AudioLoadRule kOutGameBgmLoad{.coreName = "LoadOutGameBgmAsyncCore",
                                        .checksExistence = true,
                                        .registeredTest = Test::AfterPath,
                                        .logsClipFailure = true};
constexpr AudioLoadRule kOutGameJingleLoad{.coreName = "LoadOutGameJingleAsyncCore",
                                           .checksExistence = true,
                                           .registeredTest = Test::AfterPath,
                                           .logsClipFailure = false};
constexpr AudioLoadRule kOutGameSoundLoad{.coreName = "LoadOutGameSoundAsyncCore",
                                          .checksExistence = true,
                                          .registeredTest = Test::AfterPath,
                                          .logsClipFailure = false};
// The only rule that has neither an existence check nor a registered test, so nothing in it asks
// for a kind to be skipped.
constexpr AudioLoadRule kOutGameVoiceLoad{.coreName = "LoadOutGameVoiceAsyncCore",
                                          .checksExistence = false,
                                          .registeredTest = Test::None,
                                          .logsClipFailure = false};
constexpr AudioLoadRule kInGameBgmLoad{.coreName = "LoadInGameBgmAsyncCore",
                                       .checksExistence = true,
                                       .registeredTest = Test::AfterPath,
                                       .logsClipFailure = false};
constexpr AudioLoadRule kInGameJingleLoad{.coreName = "LoadInGameJingleAsyncCore",
                                          .checksExistence = true,
                                          .registeredTest = Test::AfterPath,
                                          .logsClipFailure = false};
constexpr AudioLoadRule kInGameCommonSoundLoad{.coreName = "LoadInGameCommonSoundAsyncCore",
                                               .checksExistence = true,
                                               .registeredTest = Test::AfterPath,
                                               .logsClipFailure = false};
// The only rule that places the registered test after the existence check; the other rules with a
// test place it after the path.
constexpr AudioLoadRule kInGamePlayerSoundLoad{.coreName = "LoadInGamePlayerSoundAsyncCore",
                                               .checksExistence = true,
                                               .registeredTest = Test::AfterExistence,
                                               .logsClipFailure = false};
constexpr AudioLoadRule kInGameEnemySoundLoad{.coreName = "LoadInGameEnemySoundAsyncCore",
                                              .checksExistence = true,
                                              .registeredTest = Test::AfterPath,
                                              .logsClipFailure = false};
// Like the out-game voices this has no existence check, but it does keep the registered test.
constexpr AudioLoadRule kInGameVoiceLoad{.coreName = "LoadInGameVoiceAsyncCore",
                                         .checksExistence = false,
                                         .registeredTest = Test::AfterPath,
                                         .logsClipFailure = false};

}  // namespace

// Bundles what generic code needs to handle one category: master table, clip map, player
// container, path builder, descriptor builder and load rule. The first three must refer to the
// manager's own members, because DisposeSoundBanks empties them through a Category it received by
// value. The order of the values must match the members of Category.
AudioManager::Category<OutGameBGM::Kind, MasterOutGameBGM> AudioManager::OutGameBgmBank() {
    return {outGameBgmMasterTable_, outGameBgmKindToAudioClipInfo_,         outGameBgmPlayerListContainer_,
            OutGameBgmPath,         OutGameBgmDescriptor<OutGameBGM::Kind>, kOutGameBgmLoad};
}

// Jingles use the BGM row type, so they reuse its path builder, and the descriptor builder is
// instantiated with the jingle kind. Table, clip map, container and load rule are their own, which
// keeps a jingle and a BGM with the same number apart.
AudioManager::Category<OutGameJingle::Kind, MasterOutGameBGM> AudioManager::OutGameJingleBank() {
    return {outGameJingleMasterTable_,
            outGameJingleKindToAudioClipInfo_,
            outGameJinglePlayerListContainer_,
            OutGameBgmPath,
            OutGameBgmDescriptor<OutGameJingle::Kind>,
            kOutGameJingleLoad};
}

AudioManager::Category<OutGameSound::Kind, MasterOutGameSound> AudioManager::OutGameSoundBank() {
    return {outGameSoundMasterTable_,
            outGameSoundKindToAudioClipInfo_,
            outGameSoundPlayerListContainer_,
            OutGameSoundPath,
            SoundDescriptor<OutGameSound::Kind, MasterOutGameSound>,
            kOutGameSoundLoad};
}

// Voices need their own path builder because it keeps both separators, unlike the one for out-game
// sounds.
AudioManager::Category<OutGameCharacterVoice::Kind, MasterOutGameVoice> AudioManager::OutGameVoiceBank() {
    return {outGameCharaVoiceMasterTable_,
            outGameVoiceKindToAudioClipInfo_,
            outGameVoicePlayerListContainer_,
            OutGameVoicePath,
            VoiceDescriptor<OutGameCharacterVoice::Kind, MasterOutGameVoice>,
            kOutGameVoiceLoad};
}

// The path builder is the InGamePath template instantiated for the BGM row, so the top folder
// comes from the row and not from a constant as in the out-game bank.
AudioManager::Category<InGameBGM::Kind, MasterInGameBGM> AudioManager::InGameBgmBank() {
    return {inGameBgmMasterTable_,       inGameBgmKindToAudioClipInfo_,        inGameBgmPlayerListContainer_,
            InGamePath<MasterInGameBGM>, InGameBgmDescriptor<InGameBGM::Kind>, kInGameBgmLoad};
}

AudioManager::Category<InGameJingle::Kind, MasterInGameBGM> AudioManager::InGameJingleBank() {
    return {inGameJingleMasterTable_,
            inGameJingleKindToAudioClipInfo_,
            inGameJinglePlayerListContainer_,
            InGamePath<MasterInGameBGM>,
            InGameBgmDescriptor<InGameJingle::Kind>,
            kInGameJingleLoad};
}

// The common, player and enemy sound banks share one row type, one path template and one
// descriptor template. They differ in kind type, member tables and load rule, so their entries
// must be kept in step by hand when one of them changes.
AudioManager::Category<InGameCommonSound::Kind, MasterInGameSound> AudioManager::InGameCommonSoundBank() {
    return {inGameCommonSoundMasterTable_,
            inGameCommonSoundKindToAudioClipInfo_,
            inGameCommonSoundPlayerListContainer_,
            InGamePath<MasterInGameSound>,
            SoundDescriptor<InGameCommonSound::Kind, MasterInGameSound>,
            kInGameCommonSoundLoad};
}

AudioManager::Category<InGamePlayerSound::Kind, MasterInGameSound> AudioManager::InGamePlayerSoundBank() {
    return {inGamePlayerSoundMasterTable_,
            inGamePlayerSoundKindToAudioClipInfo_,
            inGamePlayerSoundPlayerListContainer_,
            InGamePath<MasterInGameSound>,
            SoundDescriptor<InGamePlayerSound::Kind, MasterInGameSound>,
            kInGamePlayerSoundLoad};
}

AudioManager::Category<InGameEnemySound::Kind, MasterInGameSound> AudioManager::InGameEnemySoundBank() {
    return {inGameEnemySoundMasterTable_,
            inGameEnemySoundKindToAudioClipInfo_,
            inGameEnemySoundPlayerListContainer_,
            InGamePath<MasterInGameSound>,
            SoundDescriptor<InGameEnemySound::Kind, MasterInGameSound>,
            kInGameEnemySoundLoad};
}

// In-game voices do not use InGamePath: their path starts with a constant of AudioManager, and the
// row gives only the folder and the file.
AudioManager::Category<InGameCharacterVoice::Kind, MasterInGameVoice> AudioManager::InGameVoiceBank() {
    return {inGameCharaVoiceMasterTable_,
            inGameVoiceKindToAudioClipInfo_,
            inGameVoicePlayerListContainer_,
            InGameVoicePath,
            VoiceDescriptor<InGameCharacterVoice::Kind, MasterInGameVoice>,
            kInGameVoiceLoad};
}

// Each bank has its own Category type, so the visitor must be generic, such as a lambda with an
// auto parameter. A new category has to be added to this list, or DisposeSoundBanks will leave its
// clips and container alone.
template <class Visit>
void AudioManager::ForEachBank(Visit&& visit) {
    visit(OutGameBgmBank());
    visit(OutGameJingleBank());
    visit(OutGameSoundBank());
    visit(OutGameVoiceBank());
    visit(InGameBgmBank());
    visit(InGameJingleBank());
    visit(InGameCommonSoundBank());
    visit(InGamePlayerSoundBank());
    visit(InGameEnemySoundBank());
    visit(InGameVoiceBank());
}

// Eight prefabs serve the ten containers, since each jingle container borrows the BGM prefab of
// its side. The initialiser is positional, so a prefab added to the struct needs one more entry
// here.
AudioManager::AudioPlayerPrefabs AudioManager::AudioPlayerPrefabs::AllOf(const AudioPlayerPrefab& prefab) {
    return {prefab, prefab, prefab, prefab, prefab, prefab, prefab, prefab};
}

void AudioManager::Initialize() {
    MasterDataManager* master = MasterDataManager::Instance();
    // Throwing before the other overload runs leaves the current banks untouched when no manager
    // is there.
    if (!master) throw std::logic_error("[Audio] Initialize needs the MasterDataManager in a loaded scene");
    Initialize(master->Tables());
}

void AudioManager::Initialize(const MasterDataLists& lists) {
    // Every return to the title comes here again: the previous banks go first.
    DisposeSoundBanks();
    // This step can throw when a character has two voices of one timing. No container has been
    // created by then, and initialized_ is still false from the disposal above.
    SetupMasterDataDictionaries(lists);
    InitializeVolumeParameter();
    CreateContainers();
    // Set last, so the flag is true only after every step has finished. A step that throws leaves
    // it false.
    initialized_ = true;
}

// Empties the clip maps and the player containers of the ten categories. The master tables are not
// touched, so kind lists still answer from the old rows until set-up replaces them.
void AudioManager::DisposeSoundBanks() {
    // Cleared before anything is torn down, so the flag does not claim working banks while they
    // are being emptied.
    initialized_ = false;
    ForEachBank([](auto bank) {
        // There may be no container, so each use below is guarded. The clip infos are disposed
        // either way.
        AudioPlayerListContainer* container = bank.container.Get();
        for (const auto& [kind, info] : bank.clips) {
            // The order matters: the container drops the players of a clip while the info is still
            // intact, and only then is the info disposed. The map is cleared after the loop,
            // because erasing inside it would invalidate the iteration.
            if (container) container->RemoveAudioPlayerList(info);
            info->Dispose();
        }
        bank.clips.clear();
        if (container) container->Dispose();
        // Writes to the manager's own field through the category, so no later call can reach the
        // disposed container.
        bank.container = nullptr;
    });
    // With the players gone, neither BGM may still count as playing.
    playingOutGameBGM_ = OutGameBGM::Kind::None;
    playingInGameBGM_ = InGameBGM::Kind::None;
}

void AudioManager::CreateContainers() {
    // Without a dedicated parent object the containers are placed directly under the manager's own
    // transform.
    engine::Transform* parent = audioListContainers_.Get();
    if (!parent) parent = transform();
    // One line of the table below: which field receives the container, its object name, its mixer
    // channel and the prefab for its players. Field and prefab are pointers into the manager, so
    // the first loop writes straight to the members and no prefab is copied into the table.
    struct Made {
        engine::ObjectRef<AudioPlayerListContainer>* field;
        const char* name;
        AudioMixerChannel channel;
        const AudioPlayerPrefab* prefab;
    };
    // Several lines share a value on purpose of the layout: both BGM containers use the BGM
    // channel, both jingle containers the Jingle channel and both voice containers the
    // CharacterVoice channel. Jingles take the BGM prefab but keep their own channel, so they can
    // be mixed apart from the music.
    const Made made[] = {
        {&outGameBgmPlayerListContainer_, "OutGameBgmPlayerContainer", AudioMixerChannel::BGM,
         &prefabs_.outGameBgm},
        {&outGameJinglePlayerListContainer_, "OutGameJinglePlayerContainer", AudioMixerChannel::Jingle,
         &prefabs_.outGameBgm},
        {&outGameSoundPlayerListContainer_, "OutGameSoundPlayerContainer", AudioMixerChannel::OutGameSound,
         &prefabs_.outGameSound},
        {&outGameVoicePlayerListContainer_, "OutGameVoicePlayerContainer", AudioMixerChannel::CharacterVoice,
         &prefabs_.outGameVoice},
        {&inGameBgmPlayerListContainer_, "InGameBgmPlayerContainer", AudioMixerChannel::BGM,
         &prefabs_.inGameBgm},
        {&inGameJinglePlayerListContainer_, "InGameJinglePlayerContainer", AudioMixerChannel::Jingle,
         &prefabs_.inGameBgm},
        {&inGameCommonSoundPlayerListContainer_, "InGameCommonSoundPlayerContainer",
         AudioMixerChannel::InGameCommonSE, &prefabs_.inGameCommonSound},
        {&inGamePlayerSoundPlayerListContainer_, "InGamePlayerSoundPlayerContainer",
         AudioMixerChannel::InGamePlayerSE, &prefabs_.inGamePlayerSound},
        {&inGameEnemySoundPlayerListContainer_, "InGameEnemySoundPlayerContainer",
         AudioMixerChannel::InGameEnemySE, &prefabs_.inGameEnemySound},
        {&inGameVoicePlayerListContainer_, "InGameVoicePlayerContainer", AudioMixerChannel::CharacterVoice,
         &prefabs_.inGameVoice},
    };
    // Creation and set-up are separate passes, so all ten containers exist before the first Setup
    // runs.
    for (const Made& m : made)
        *m.field = AudioPlayerListContainer::CreateInstance(parent, m.name);
    // Relies on the pass above having filled each field, since the container is reached through
    // the field.
    for (const Made& m : made)
        m.field->Get()->Setup(GetAudioMixerGroup(m.channel), *m.prefab);
}

// Each call fills only its own tables, so none needs the result of another. The two voice calls
// can throw on a duplicate timing, and the calls after the failing one are then not made.
void AudioManager::SetupMasterDataDictionaries(const MasterDataLists& lists) {
    SetupOutGameBgmAndJingleMasterDictionary(lists);
    SetupOutGameSoundMasterDictionary(lists);
    SetupOutGameVoiceMasterDictionary(lists);
    SetupInGameBgmAndJingleMasterDictionary(lists);
    SetupInGameSoundMasterDictionary(lists);
    SetupInGameVoiceMasterDictionary(lists);
}

// Each split table: its dictionaries first, then the rows by their folder. Everywhere the first
// row of an id wins.
void AudioManager::SetupOutGameBgmAndJingleMasterDictionary(const MasterDataLists& lists) {
    // Emplacing discards the rows of an earlier set-up and marks the table as present. Doing it
    // before the list is checked means a missing list gives empty kind lists instead of nullopt.
    outGameBgmMasterTable_.emplace();
    outGameJingleMasterTable_.emplace();
    if (!lists.masterOutGameBgmList) return;
    for (const MasterOutGameBGM& row : *lists.masterOutGameBgmList) {
        // The folder decides which kind type the id is cast to. A row with id 7 in folder "Jingle"
        // becomes jingle kind 7; with any other folder it becomes BGM kind 7. The two live in
        // separate tables, so equal ids on either side do not collide.
        if (row.FolderName() == kJingleFolder)
            outGameJingleMasterTable_->Add(static_cast<OutGameJingle::Kind>(row.id), row);
        else
            outGameBgmMasterTable_->Add(static_cast<OutGameBGM::Kind>(row.id), row);
    }
}

// Out-game sounds are not split: each row goes into the one table whatever its folder, which
// matters only for the path.
void AudioManager::SetupOutGameSoundMasterDictionary(const MasterDataLists& lists) {
    outGameSoundMasterTable_.emplace();
    if (!lists.masterOutGameSoundList) return;
    for (const MasterOutGameSound& row : *lists.masterOutGameSoundList)
        outGameSoundMasterTable_->Add(static_cast<OutGameSound::Kind>(row.id), row);
}

void AudioManager::SetupOutGameVoiceMasterDictionary(const MasterDataLists& lists) {
    outGameCharaVoiceMasterTable_.emplace();
    if (lists.masterOutGameVoiceList)
        for (const MasterOutGameVoice& row : *lists.masterOutGameVoiceList)
            outGameCharaVoiceMasterTable_->Add(static_cast<OutGameCharacterVoice::Kind>(row.id), row);
    // Runs even without a list, so that voice tables left from an earlier set-up are replaced by
    // empty ones. It must follow the loop, because it reads the table filled there.
    SetupOutGameVoiceTables();
}

void AudioManager::SetupInGameBgmAndJingleMasterDictionary(const MasterDataLists& lists) {
    inGameBgmMasterTable_.emplace();
    inGameJingleMasterTable_.emplace();
    if (!lists.masterInGameBgmList) return;
    for (const MasterInGameBGM& row : *lists.masterInGameBgmList) {
        // In-game rows are split by the subfolder, not the folder as in the out-game tables,
        // because the folder column already holds the first part of the path. A row with folder
        // "F", subfolder "Jingle" and file "Win" is a jingle with the path "F/Jingle/Win".
        if (row.SubFolderName() == kJingleFolder)
            inGameJingleMasterTable_->Add(static_cast<InGameJingle::Kind>(row.id), row);
        else
            inGameBgmMasterTable_->Add(static_cast<InGameBGM::Kind>(row.id), row);
    }
}

void AudioManager::SetupInGameSoundMasterDictionary(const MasterDataLists& lists) {
    inGameCommonSoundMasterTable_.emplace();
    inGamePlayerSoundMasterTable_.emplace();
    inGameEnemySoundMasterTable_.emplace();
    if (!lists.masterInGameSoundList) return;
    // Rows of any other folder belong to no category.
    for (const MasterInGameSound& row : *lists.masterInGameSoundList) {
        // The same column is the first part of the path in InGamePath, so renaming a folder in the
        // data requires changing the constant too, or its rows drop out of every category.
        if (row.FolderName() == kInGameCommonSoundFolder)
            inGameCommonSoundMasterTable_->Add(static_cast<InGameCommonSound::Kind>(row.id), row);
        else if (row.FolderName() == kInGamePlayerSoundFolder)
            inGamePlayerSoundMasterTable_->Add(static_cast<InGamePlayerSound::Kind>(row.id), row);
        else if (row.FolderName() == kInGameEnemySoundFolder)
            inGameEnemySoundMasterTable_->Add(static_cast<InGameEnemySound::Kind>(row.id), row);
    }
}

void AudioManager::SetupInGameVoiceMasterDictionary(const MasterDataLists& lists) {
    inGameCharaVoiceMasterTable_.emplace();
    if (lists.masterInGameVoiceList)
        for (const MasterInGameVoice& row : *lists.masterInGameVoiceList)
            inGameCharaVoiceMasterTable_->Add(static_cast<InGameCharacterVoice::Kind>(row.id), row);
    // As with the out-game voices, this comes after the rows are in and also runs when the list is
    // missing, so old entries do not survive.
    SetupInGameVoiceTables();
}

namespace {

// Character id to kind of the rows of one timing; a second row of a character fails.
template <class Table, class Bank, class Timing>
Table SingleKindTable(const Bank& bank, Timing timing, const char* tableName) {
    // Built as a local and returned only when complete, so a duplicate that throws leaves the
    // member it was meant for as it was.
    Table table;
    for (const auto& [kind, row] : bank.entries()) {
        if (row->PlayTiming() != timing) continue;
        // emplace does not overwrite, and its second value is false when the character is already
        // present. If character 5 has two kinds with timing Dead, the first is stored and the
        // second throws, naming the table, the character and the timing.
        if (!table.emplace(row->CharacterID(), kind).second)
            throw std::runtime_error(std::string("[Audio] ") + tableName + ": character " +
                                     std::to_string(row->CharacterID()) + " has two voices of timing " +
                                     std::to_string(static_cast<int>(timing)));
    }
    return table;
}

}  // namespace

// Sorts the out-game voice rows by timing into tables keyed by character id, so the getters need
// one lookup instead of a scan. The master table must be present, because it is dereferenced
// without a test; its set-up emplaces it before calling here.
void AudioManager::SetupOutGameVoiceTables() {
    // Collects all kinds of a character for one timing, so several rows are welcome here, unlike
    // in SingleKindTable. operator[] creates the vector at the first match, so a character without
    // a matching row gets no entry.
    const auto randomTable = [this](OutGameVoicePlayTiming timing) {
        OutGameRandomVoiceTable table;
        for (const auto& [kind, row] : outGameCharaVoiceMasterTable_->entries())
            if (row->PlayTiming() == timing) table[row->CharacterID()].push_back(kind);
        return table;
    };
    using T = OutGameVoicePlayTiming;
    const auto& bank = *outGameCharaVoiceMasterTable_;
    characterRandomVoiceKindTable_ = randomTable(T::CharaTapRandom);
    assistCharacterRandomVoiceKindTable_ = randomTable(T::AssistCharaTapRandom);
    deckSetCharacterVoiceKindTable_ =
        SingleKindTable<OutGameVoiceTable>(bank, T::PartyDeck_SetChara, "deckSetCharacterVoiceKindTable");
    characterReleaseVoiceKindTable_ =
        SingleKindTable<OutGameVoiceTable>(bank, T::CharaRelease, "characterReleaseVoiceKindTable");
    characterEvolutionVoiceKindTable_ =
        SingleKindTable<OutGameVoiceTable>(bank, T::CharaEvolution, "characterEvolutionVoiceKindTable");
    assistcharacterGetVoiceKindTable_ =
        SingleKindTable<OutGameVoiceTable>(bank, T::GetAssistCharacter, "assistcharacterGetVoiceKindTable");
    assistCharacterEvolutionVoiceKindTable_ = SingleKindTable<OutGameVoiceTable>(
        bank, T::AssistCharaEvolution, "assistCharacterEvolutionVoiceKindTable");
}

// All ten timings used here allow one voice per character. A row with another timing enters none
// of these tables, but it stays in the master table and so still appears in the kind lists.
void AudioManager::SetupInGameVoiceTables() {
    using T = InGameVoicePlayTiming;
    const auto& bank = *inGameCharaVoiceMasterTable_;
    inGameStartVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::InGameStart, "inGameStartVoiceKindTable");
    activateTapSkillVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::TapSkill, "activateTapSkillVoiceKindTable");
    playerDamagedVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::TakeDamage, "playerDamagedVoiceKindTable");
    playerDamagedLowHpVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::LowHp, "playerDamagedLowHpVoiceKindTable");
    playerDeadVoiceKindTable_ = SingleKindTable<InGameVoiceTable>(bank, T::Dead, "playerDeadVoiceKindTable");
    startBossBattleVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::StartBossBattle, "startBossBattleVoiceKindTable");
    activateBurstVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::BurstAttack, "activateBurstVoiceKindTable");
    areaClearVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::AreaClear, "areaClearVoiceKindTable");
    questClearVoiceKindTable_ =
        SingleKindTable<InGameVoiceTable>(bank, T::QuestClear, "questClearVoiceKindTable");
    gameOverVoiceKindTable_ = SingleKindTable<InGameVoiceTable>(bank, T::GameOver, "gameOverVoiceKindTable");
}

// --- Kind lists ---

std::optional<std::vector<OutGameBGM::Kind>> AudioManager::GetOutGameBgmKindList() const {
    // The template arguments are written out because the compiler cannot deduce them for a
    // std::function parameter from a lambda. The calls without a filter can leave them out.
    return KindsOf<OutGameBGM::Kind, MasterOutGameBGM>(outGameBgmMasterTable_,
                                                       [](OutGameBGM::Kind kind, const MasterOutGameBGM&) {
                                                           // The opening movie's music is the built-in one.
                                                           return kind != OutGameBGM::Kind::OpeningMovie;
                                                       });
}
std::optional<std::vector<OutGameJingle::Kind>> AudioManager::GetOutGameJingleKindList() const {
    return KindsOf(outGameJingleMasterTable_);
}
std::optional<std::vector<OutGameSound::Kind>> AudioManager::GetOutGameSoundKindList() const {
    return KindsOf(outGameSoundMasterTable_);
}
std::optional<std::vector<OutGameCharacterVoice::Kind>> AudioManager::GetOutGameCharaVoiceKindList(
    int targetCharacterId) const {
    // Scans the whole table on each call. An id without voices gives an empty vector, and nullopt
    // only means that the table is not set up.
    return KindsOf<OutGameCharacterVoice::Kind, MasterOutGameVoice>(
        outGameCharaVoiceMasterTable_,
        [targetCharacterId](OutGameCharacterVoice::Kind, const MasterOutGameVoice& row) {
            return row.CharacterID() == targetCharacterId;
        });
}
std::optional<std::vector<InGameBGM::Kind>> AudioManager::GetInGameBgmKindList() const {
    return KindsOf(inGameBgmMasterTable_);
}
std::optional<std::vector<InGameJingle::Kind>> AudioManager::GetInGameJingleKindList() const {
    return KindsOf(inGameJingleMasterTable_);
}
std::optional<std::vector<InGameCommonSound::Kind>> AudioManager::GetInGameCommonSoundKindList() const {
    return KindsOf(inGameCommonSoundMasterTable_);
}
std::optional<std::vector<InGamePlayerSound::Kind>> AudioManager::GetInGamePlayerSoundKindList() const {
    return KindsOf(inGamePlayerSoundMasterTable_);
}
std::optional<std::vector<InGameEnemySound::Kind>> AudioManager::GetInGameEnemySoundKindList() const {
    return KindsOf(inGameEnemySoundMasterTable_);
}
std::optional<std::vector<InGameEnemySound::Kind>> AudioManager::GetInGameEnemysoundKindList(
    EnemyDefs::EnemyRace targetEnemyRace) const {
    // Its name differs from the unfiltered getter above only by the small "s" in "Enemysound".
    // This one keeps only the rows whose race number equals the given race.
    return KindsOf<InGameEnemySound::Kind, MasterInGameSound>(
        inGameEnemySoundMasterTable_,
        [targetEnemyRace](InGameEnemySound::Kind, const MasterInGameSound& row) {
            return row.EnemyRaceID() == static_cast<int>(targetEnemyRace);
        });
}
std::optional<std::vector<InGameCharacterVoice::Kind>> AudioManager::GetInGameCharaVoiceKindList(
    int targetCharacterId) const {
    return KindsOf<InGameCharacterVoice::Kind, MasterInGameVoice>(
        inGameCharaVoiceMasterTable_,
        [targetCharacterId](InGameCharacterVoice::Kind, const MasterInGameVoice& row) {
            return row.CharacterID() == targetCharacterId;
        });
}
std::optional<std::vector<InGameCharacterVoice::Kind>>
AudioManager::GetInGameCharaVoiceKindListForUncontrolPlayer(int targetCharacterId) const {
    // Narrows the character's list further to the kinds that CanUseVoiceAsUncontrolPlayer accepts,
    // so the result is a subset of GetInGameCharaVoiceKindList for the same id.
    return KindsOf<InGameCharacterVoice::Kind, MasterInGameVoice>(
        inGameCharaVoiceMasterTable_,
        [targetCharacterId](InGameCharacterVoice::Kind kind, const MasterInGameVoice& row) {
            return row.CharacterID() == targetCharacterId &&
                   InGameCharacterVoice::CanUseVoiceAsUncontrolPlayer(kind);
        });
}

// Returns a pointer to one static vector shared by all callers. The caller must not delete it, and
// a change made through it is seen by every later call. The two kinds are fixed in code; the sound
// table only decides whether the pointer is null, not what the list holds.
std::vector<OutGameSound::Kind>* AudioManager::GetQuestResultSoundKindList() const {
    static std::vector<OutGameSound::Kind> questResultSoundLindTable = {
        OutGameSound::Kind::RewardItemAcquisition, OutGameSound::Kind::UserRankUp};
    return outGameSoundMasterTable_ ? &questResultSoundLindTable : nullptr;
}

// --- Resource paths ---

std::optional<std::string> AudioManager::GetOutGameBgmResourcePath(OutGameBGM::Kind kind) const {
    // The bank functions are not const, so a const getter passes a member pointer through Const
    // instead of calling the bank itself. The path builder is part of the category, which is why
    // the ten path getters differ only in the bank they name.
    return ResourcePath(Const(&AudioManager::OutGameBgmBank), kind);
}
std::optional<std::string> AudioManager::GetOutGameJingleResourcePath(OutGameJingle::Kind kind) const {
    return ResourcePath(Const(&AudioManager::OutGameJingleBank), kind);
}
std::optional<std::string> AudioManager::GetOutGameSoundResourcePath(OutGameSound::Kind kind) const {
    return ResourcePath(Const(&AudioManager::OutGameSoundBank), kind);
}
std::optional<std::string> AudioManager::GetOutGameVoiceResourcePath(OutGameCharacterVoice::Kind kind) const {
    return ResourcePath(Const(&AudioManager::OutGameVoiceBank), kind);
}
std::optional<std::string> AudioManager::GetInGameBgmResourcePath(InGameBGM::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGameBgmBank), kind);
}
std::optional<std::string> AudioManager::GetInGameJingleResourcePath(InGameJingle::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGameJingleBank), kind);
}
std::optional<std::string> AudioManager::GetInGameCommonSoundResourcePath(
    InGameCommonSound::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGameCommonSoundBank), kind);
}
std::optional<std::string> AudioManager::GetInGamePlayerSoundResourcePath(
    InGamePlayerSound::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGamePlayerSoundBank), kind);
}
std::optional<std::string> AudioManager::GetInGameEnemySoundResourcePath(InGameEnemySound::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGameEnemySoundBank), kind);
}
std::optional<std::string> AudioManager::GetInGameVoiceResourcePath(InGameCharacterVoice::Kind kind) const {
    return ResourcePath(Const(&AudioManager::InGameVoiceBank), kind);
}

// The path is taken by value so that the coroutine frame owns it; a reference could outlive the
// caller's string if the task runs later. The answer is true when the catalogue gives at least one
// location for the key.
engine::Task<bool> AudioManager::IsExistAsset(std::string pathToAsset) {
    // A catalogue lookup: no download, no handle left open.
    co_return !engine::AssetSystem::Locate({pathToAsset}, std::nullopt).empty();
}

// --- Voice tables ---

std::vector<OutGameCharacterVoice::Kind> AudioManager::GetOutGameCharaRandomVoiceKindList(
    int targetCharacterId) const {
    // Returns a copy of all kinds of the character for this timing, empty when there are none.
    // Choosing one of them is left to the caller, which must allow for the empty case.
    return Lookup(characterRandomVoiceKindTable_, targetCharacterId);
}
std::vector<OutGameCharacterVoice::Kind> AudioManager::GetOutGameAssistCharaRandomVoiceKindList(
    int targetCharacterId) const {
    return Lookup(assistCharacterRandomVoiceKindTable_, targetCharacterId);
}
OutGameCharacterVoice::Kind AudioManager::GetOutGameDeckSetCharacterVoiceKind(int targetCharacterId) const {
    // A character without a voice for this timing gives the kind of value 0, not an error. The
    // same holds for the other single-kind getters below.
    return Lookup(deckSetCharacterVoiceKindTable_, targetCharacterId);
}
OutGameCharacterVoice::Kind AudioManager::GetOutGameCharacterReleaseVoiceKind(int targetCharacterId) const {
    return Lookup(characterReleaseVoiceKindTable_, targetCharacterId);
}
OutGameCharacterVoice::Kind AudioManager::GetOutGameCharacterEvolutionVoiceKind(int targetCharacterId) const {
    return Lookup(characterEvolutionVoiceKindTable_, targetCharacterId);
}
OutGameCharacterVoice::Kind AudioManager::GetOutGameAssistCharacterGetVoiceKind(int targetCharacterId) const {
    return Lookup(assistcharacterGetVoiceKindTable_, targetCharacterId);
}
OutGameCharacterVoice::Kind AudioManager::GetOutGameAssistCharacterEvolutionVoiceKind(
    int targetCharacterId) const {
    return Lookup(assistCharacterEvolutionVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetStartInGameVoiceKind(int targetCharacterId) const {
    // The in-game tables are kept apart from the out-game ones and filled by
    // SetupInGameVoiceTables. Before that has run they are empty, and a lookup gives the kind of
    // value 0.
    return Lookup(inGameStartVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetTapSkillActivateVoiceKind(int targetCharacterId) const {
    return Lookup(activateTapSkillVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetPlayerDamagedVoiceKind(int targetCharacterId) const {
    return Lookup(playerDamagedVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetPlayerDamagedLowHpVoiceKind(int targetCharacterId) const {
    return Lookup(playerDamagedLowHpVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetPlayerDeadVoiceKind(int targetCharacterId) const {
    return Lookup(playerDeadVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetStartBossBattleVoiceKind(int targetCharacterId) const {
    return Lookup(startBossBattleVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetBurstActivateVoiceKind(int targetCharacterId) const {
    return Lookup(activateBurstVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetAreaClearVoiceKind(int targetCharacterId) const {
    return Lookup(areaClearVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetQuestClearVoiceKind(int targetCharacterId) const {
    return Lookup(questClearVoiceKindTable_, targetCharacterId);
}
InGameCharacterVoice::Kind AudioManager::GetGameOverVoiceKind(int targetCharacterId) const {
    return Lookup(gameOverVoiceKindTable_, targetCharacterId);
}

// Asks the master data directly instead of the tables built at set-up, so it does not depend on
// Initialize and takes the timing as an argument. With no manager or no matching row it gives
// None.
InGameCharacterVoice::Kind AudioManager::GetVoiceKind(int characterId, InGameVoicePlayTiming timing) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const MasterInGameVoice* row = master ? master->GetMasterInGameVoice(characterId, timing) : nullptr;
    return row ? row->Kind() : InGameCharacterVoice::Kind::None;
}

// Stamp voices are found by character and stamp id. None of the voice tables above is keyed by
// stamp, so the master data is the only source used here.
InGameCharacterVoice::Kind AudioManager::GetVoiceKind(int characterId, InGameStampDefs::Id stampId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const MasterInGameVoice* row = master ? master->GetMasterInGameStampVoice(characterId, stampId) : nullptr;
    return row ? row->Kind() : InGameCharacterVoice::Kind::None;
}

// Reads the clip map, not the master table: a kind that has a row but no registered clip gives -1.
// A caller has to test for a negative value before using the result as a duration. After
// DisposeSoundBanks every kind gives -1.
float AudioManager::GetOutGameVoiceLength(OutGameCharacterVoice::Kind kind) const {
    const auto found = outGameVoiceKindToAudioClipInfo_.find(kind);
    return found == outGameVoiceKindToAudioClipInfo_.end() ? -1.0f : found->second->length();
}
float AudioManager::GetInGameVoiceLength(InGameCharacterVoice::Kind kind) const {
    const auto found = inGameVoiceKindToAudioClipInfo_.find(kind);
    return found == inGameVoiceKindToAudioClipInfo_.end() ? -1.0f : found->second->length();
}
// Uses another convention than the two voice lengths: an unregistered kind and an info without a
// clip both give 0, so a test for a negative value does not detect a missing sound. The clip is
// checked first because the length is read from the clip itself.
float AudioManager::GetOutgameSoundLength(OutGameSound::Kind kind) const {
    const auto found = outGameSoundKindToAudioClipInfo_.find(kind);
    if (found == outGameSoundKindToAudioClipInfo_.end() || !found->second->audioClip()) return 0.0f;
    return found->second->audioClip()->length();
}

}  // namespace KorvoAudioDefinition
