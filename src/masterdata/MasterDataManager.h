#pragma once
// The scene manager that holds every master table in memory for the life of the process: one load
// at start-up (InitializeAsync) reads all tables of the master-data database in a fixed order, builds
// the indexes the lookups serve and lets the row classes derive their own values; afterwards every
// subsystem reads master data through the lookups below. The readers of the stored parameter forms
// (fixed-point rates, colon lists, pair lists), which need no loaded data, come from
// MasterDataParamReaders.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "masterdata/MasterDataListLookups.gen.h"
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/MasterIndex.h"

namespace engine {
template <class T>
class Task;
}

namespace Orvex {
class LocalDatabaseManager;
struct LocalDatabaseOptions;
}  // namespace Orvex

namespace SkillDefs {
enum class Kind : int;
}
namespace EnemyDefs {
enum class Kind : int;
}
namespace EnemyObjectDefs {
enum class KnockbackType : int;
}
namespace InGameBuffDefs {
enum class Kind : int;
}
namespace InGameStampDefs {
enum class Id : std::uint8_t;
}
namespace KorvoAudioDefinition::AudioManagerDefs {
enum class InGameVoicePlayTiming : int;
}

namespace KorvoMasterData {
struct MasterDataTables;
}  // namespace KorvoMasterData

class MasterDataManager : public SingletonScenode<MasterDataManager>,
                          public MasterDataParamReaders,
                          public KorvoMasterData::MasterDataListLookups {
  public:
    enum class Status : int {
        None = 0,    // not loaded
        Setup = 1,   // loading, or the last load failed
        Stable = 2,  // loaded
    };

    template <class Row>
    using TableList = KorvoMasterData::MasterList<Row>;
    // The rows of one group of a grouped index, in table order: a new list on every call.
    template <class Row>
    using RowGroup = std::vector<const Row*>;

    MasterDataManager();
    ~MasterDataManager() override;

    // The whole load: the database file is brought up to date and opened (LocalDatabaseManager),
    // every table is read and indexed (FetchData), and the database is closed, also when a step
    // fails. An error reaches the caller and leaves the status Setup; the load may then run again,
    // replacing every list and index. The database password is the project configuration's
    // Password (loaded when it is not yet).
    engine::Task<void> InitializeAsync();
    // The same with the database options given.
    engine::Task<void> InitializeAsync(Orvex::LocalDatabaseOptions options);
    // Developer scenes and benchmarks: the whole load from a database file already on the disk
    // (no download), synchronously. Errors as InitializeAsync's, the status left Setup.
    void LoadDatabaseFile(const std::string& path, const std::string& password);
    bool IsStable() const { return status == Status::Stable; }
    Status GetStatus() const { return status; }

    // Reads every table of the open database in load order into a new set of lists and indexes,
    // which replaces the current one. Lists and rows handed out earlier stay valid and unchanged:
    // the rows of a load are never released while the manager lives. A table that cannot be read,
    // a repeated key of a dictionary index or a failing row initialiser stops the load with a
    // MasterDataLoadException naming the table; the tables read before it stay in their fields.
    void FetchData();

    // The lists and indexes of the latest load (all absent or empty before the first one).
    const KorvoMasterData::MasterDataTables& Tables() const { return *loads_.back(); }

    // The first "versions" row of type "android_asset" / "masterdata"; null when there is none or
    // the table was not read.
    const KorvoMasterData::MasterVersions* GetAssetVersion() const;
    const KorvoMasterData::MasterVersions* GetMasterDataVersion() const;

    // The text without its second line: the first line feed and everything after it up to (not
    // including) the second line feed are dropped. A text without a line feed stays whole; a text
    // with one line feed loses everything from it on.
    static std::string DeleteTypeSpecificationLine(std::string_view text);

    // Keyed lookups. The ones returning a reference throw KeyNotFoundException for a key the index
    // does not hold; the ones returning a pointer give null; the grouped ones give an empty list.

    // allowNull: null for a kind without a row; otherwise KeyNotFoundException.
    const KorvoMasterData::MasterSkill* GetSkill(SkillDefs::Kind kind, bool allowNull) const;
    // The main (not sub) effect of the kind at the level.
    const KorvoMasterData::MasterSkillEffect& GetSkillMainEffect(SkillDefs::Kind kind, int level) const;
    const KorvoMasterData::MasterEnemy& GetEnemy(int id) const;
    const KorvoMasterData::MasterCharacter* GetCharacter(int characterId) const;
    // The first quest with the id; null when there is none or the quests were not read.
    const KorvoMasterData::MasterQuest* GetQuest(int questId) const;
    // The party level row whose id is the level.
    const KorvoMasterData::MasterInGamePlayerLevel& GetInGamePlayerLevel(int level) const;
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterInGamePlayerLevel>&
    GetInGamePlayerLevelsByLevel() const;
    const KorvoMasterData::MasterDictionary<int, KorvoMasterData::MasterEnemyRace>& GetEnemyRaceDictionary()
        const;
    const KorvoMasterData::MasterTapItem& GetTapItem(int id) const;
    const KorvoMasterData::MasterEquipmentRarityBuffSkill& GetMasterEquipmentRarityBuffSkill(
        int equipmentId, int rarity) const;
    const KorvoMasterData::MasterBuffSkillEffectMode& GetBuffSkillEffectMode(int id) const;
    // The equipment row whose id is weaponId.
    const KorvoMasterData::MasterEquipment* GetEquipmentByWeaponID(int weaponId) const;
    const KorvoMasterData::MasterEnemyAttack& GetEnemyAttack(int id) const;
    const KorvoMasterData::MasterBossEnemy* GetMasterBossEnemy(EnemyDefs::Kind kind) const;
    RowGroup<KorvoMasterData::MasterTapItemLottery> GetTapItemLotteries(int tapItemLotteryId) const;
    // The list lookups of the same names stay visible beside these grouped ones.
    using MasterDataListLookups::GetMasterDropItemLotteries;
    using MasterDataListLookups::GetMasterQuestAreaResources;
    using MasterDataListLookups::GetTapItemLotteries;
    // kind: a MasterInGameCommon::CommonParameter. (Templates only because that enumeration is
    // declared inside its row class, whose header includes this one.)
    template <class CommonParameter>
    requires std::is_enum_v<CommonParameter>
    const KorvoMasterData::MasterInGameCommon& GetMasterInGameCommon(CommonParameter kind) const;
    template <class CommonParameter>
    requires std::is_enum_v<CommonParameter>
    bool HasMasterInGameCommon(CommonParameter kind) const;
    const KorvoMasterData::MasterKnockback& GetMasterKnockback(EnemyObjectDefs::KnockbackType type) const;
    RowGroup<KorvoMasterData::MasterQuestAreaResource> GetMasterQuestAreaResources(int questId) const;
    RowGroup<KorvoMasterData::MasterDropItemLottery> GetMasterDropItemLotteries(int lotteryId) const;
    // Recovery-item id to its recovery_value.
    const std::unordered_map<int, int>& GetRecoveryHpItemDictionary() const;
    RowGroup<KorvoMasterData::MasterInGameBuffEffectSet> GetMasterInGameBuffEffectSetsByBuffId(
        InGameBuffDefs::Kind kind) const;
    const KorvoMasterData::MasterAssistCharacterEvolutionBuffSkill*
    GetMasterAssistCharacterEvolutionBuffSkill(int characterId, int awakening) const;
    // The ordinary voice of the character at the timing (never a stamp voice).
    const KorvoMasterData::MasterInGameVoice* GetMasterInGameVoice(
        int characterId, KorvoAudioDefinition::AudioManagerDefs::InGameVoicePlayTiming timing) const;
    // The voice of the character for the stamp (timing Stamp).
    const KorvoMasterData::MasterInGameVoice* GetMasterInGameStampVoice(int characterId,
                                                                        InGameStampDefs::Id stampId) const;
    // The stored script lines of the group in table order; null for a group without lines.
    const std::vector<const KorvoMasterData::MasterActorAIScript*>* GetActorAIScript(int targetGroupNo) const;
    const KorvoMasterData::MasterNpcAutoStamp* GetNpcAutoStamp(int autoStampTimingId) const;
    // ignoreStableCheck changes nothing.
    const TableList<KorvoMasterData::MasterWebViewURL>* GetMasterWebViewURLList(bool ignoreStableCheck) const;

    // The list lookups of the tables (GetAppCommons, GetSkills, ...) come from MasterDataListLookups,
    // generated from the get= names of content/masterdata/schema.tables.

  private:
    const KorvoMasterData::MasterDataLists& Lists() const override;

    Status status = Status::None;
    // The database access of the current load; open only while the load runs.
    std::shared_ptr<Orvex::LocalDatabaseManager> sqlite3Accessor;
    // Every load's lists and indexes, the latest last. Earlier ones are kept so that rows and
    // lists handed out before a reload stay valid.
    std::vector<std::unique_ptr<KorvoMasterData::MasterDataTables>> loads_;
};
