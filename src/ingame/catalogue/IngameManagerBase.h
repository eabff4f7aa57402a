#pragma once
// The base of the battle's IngameManager: what the libraries below the quest use of it. The
// catalogue is static: it exists without an instance. An instance holds the quest's loaded
// templates and its pool set, and lends the battle's objects: attack kinds from their pools,
// every other kind newly made from its template. Main thread only.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/IngameCommonResources.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameBridgeManager.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

namespace KorvoMasterData {
class MasterQuestAreaResource;
}
class InGameColors;
class InGameStamp;
namespace engine {
template <class T>
class Task;
class ObjectTemplate;
struct Sprite;
class Transform;
}  // namespace engine
class LoadedObjectPairs;  // ingame/catalogue/LoadedObjectPairs.h

class IngameManagerBase : public SingletonScenode<IngameManagerBase> {
  public:
    using LoadedObjects = IngameManagerDefs::LoadedObjects;
    using LoadedTemplate = std::shared_ptr<const engine::ObjectTemplate>;
    // Kind -> capacity, in order of first entry; each kind once.
    using CapacityTable = std::vector<std::pair<LoadedObjects, int>>;
    // The attack-object demand of a quest, registered by InitializePools in this order.
    struct PoolDemand {
        CapacityTable tapSkills;
        CapacityTable mainSkills;
        CapacityTable subSkills;
        CapacityTable resonanceSkills;  // kinds with a pool already keep their capacity
        CapacityTable tapItems;
        CapacityTable equipmentBuffs;
    };

    // A (kind, count) pair of the loading targets.
    using Pair = std::pair<LoadedObjects, int>;
    // The quest's area rows, the selected row of every map of the quest.
    using QuestAreaResourceList = std::span<const KorvoMasterData::MasterQuestAreaResource* const>;
    // The first tutorial quest.
    static constexpr int TutorialQuestId = 10001;
    // Where the skill-object loaders find the catalogue addresses.
    static constexpr std::string_view SkillObjectBasePath = kIngameAssetRoot;

    // The catalogue: kind -> (address, component type, label); 700 entries.
    static const IngameCommonResourceTable& IngameCommonResources();
    // Asset name -> kind, built from the catalogue on the first read (names compared exactly).
    static const std::unordered_map<std::string, LoadedObjects>& LoadedObjectsByAssetName();

    ~IngameManagerBase() override;

    // --- The quest, as the in-game start sets it
    // The four party slots.
    std::vector<InitialPlayerParamNetworkObject> decks;
    // 10001 is the first tutorial quest.
    int startQuestId = 0;
    // The developer start settings; none in every ordinary start.
    std::shared_ptr<const GameManager::IngameDebugSetting> DebugSetting;
    bool HasDebugSetting() const { return DebugSetting != nullptr; }
    // Player number -> pre-set skills of a damage-ranking battle; none when there are none.
    std::shared_ptr<const std::map<int, InGameBridgeManager::PlayerDamageRankingSkillSetting>>
        PlayerDamageRankingSkillDictionary;

    // A damage-ranking event battle (the event's battle manager exists).
    bool isDamageRankingQuest = false;
    bool IsTutoring() const { return startQuestId == TutorialQuestId; }
    bool IsDamageRankingQuest() const { return isDamageRankingQuest; }

    // --- Quest preloading (IngameManagerPreload.cpp); each step fails with the first error
    static constexpr std::string_view InGameColorsPath =
        "Assets/ProjectAssets/InGame/Common/Lorestock/InGameColors.asset";
    static constexpr std::string_view InGameStampPath =
        "Assets/ProjectAssets/InGame/Common/Lorestock/InGameStamp.asset";
    // The palette, the stamps, the five atlases, then the quest's object templates.
    engine::Task<void> PreInitializeAsync();
    engine::Task<void> LoadInGameColorsAsync(std::string path);
    engine::Task<void> LoadInGameStampAsync(std::string path);
    // InGameUIImages, InGameEnemyFaceImages, InGameSDCharacterImages, OutgameCharacterIcons,
    // SDWeapnImages, one at a time, into the asset layer's atlas cache.
    engine::Task<void> LoadSpriteAtlasesAsync();
    // The label groups "InGameUI" and "InGameCommon", then "InGameTutorialSkill" in the first
    // tutorial quest; then the tap, main, sub and resonance skill loaders, each loading only the
    // kinds still missing (so the tutorial also gets the deck's objects its pools need).
    engine::Task<void> SetupLoadedObjectAsync();
    // A label's locations grouped by dependency hash, each group's dependencies downloaded in turn
    // (the outcome is left to the load), then the label's templates loaded and registered. A label
    // without locations fails naming it.
    engine::Task<void> LoadLabelGroupAsync(std::string label);
    engine::Task<void> LoadTapSkillObjectsAsync(std::string basePath);
    engine::Task<void> LoadMainSkillObjectsAsync(std::string basePath);
    engine::Task<void> LoadSubSkillObjectsAsync(std::string basePath);
    engine::Task<void> LoadResonanceSkillObjectsAsync(std::string basePath);
    // Set once the templates are in and the palette is there.
    bool IsLoadedCommonResources() const;
    const std::shared_ptr<InGameColors>& inGameColros() const { return inGameColros_; }
    const std::shared_ptr<::InGameStamp>& InGameStamp() const { return inGameStamp_; }
    // The profile frame of the first slot of that player name; 0 when none.
    int GetPlayerFrameId(std::string_view playerName) const;

    // --- The quest's sounds (IngameManagerAudio.cpp)
    using InGameBGM = KorvoAudioDefinition::InGameBGM;
    using InGamePlayerSound = KorvoAudioDefinition::InGamePlayerSound;
    using InGameEnemySound = KorvoAudioDefinition::InGameEnemySound;
    using InGameCharacterVoice = KorvoAudioDefinition::InGameCharacterVoice;
    // The classes whose player sounds a quest loads: A the skill processes of every player's
    // weapon and resonance equipment, B those the current player's character may learn, C and D
    // the object classes those create, E every player's tap-skill process, F the item processes of
    // the tap items the areas' breakable objects can drop.
    struct PlayerSoundClasses {
        std::vector<std::string_view> A, B, C, D, E, F;
    };
    PlayerSoundClasses GetPlayerSoundClasses(QuestAreaResourceList questAreaResourceList,
                                             int currentPlayerId) const;
    // The player sounds the quest loads: the tutorial's reserved ones in the first tutorial quest,
    // else those of GetPlayerSoundKinds.
    std::vector<InGamePlayerSound::Kind> PlayerSoundsOfQuest(QuestAreaResourceList questAreaResourceList,
                                                             int currentPlayerId) const;
    // The sounds of the classes of A-F and of the objects of E and F (the bomb's sounds stand in
    // its object class's row) that have a sound row, each once, in class order.
    std::vector<InGamePlayerSound::Kind> GetPlayerSoundKinds(QuestAreaResourceList questAreaResourceList,
                                                             int currentPlayerId) const;
    // BGM, jingles, common sounds, player sounds (the tutorial's reserved ones in the first tutorial
    // quest), enemy sounds and voices, one after another; the players are the filled deck slots,
    // currentPlayerId the one this device plays.
    engine::Task<void> InitialzeAudioAsync(QuestAreaResourceList questAreaResourceList, int currentPlayerId);
    // The number of normal-area BGM entries + 1.
    engine::Task<int> LoadInGameBgmAsync(QuestAreaResourceList questAreaResourceList);
    // The sounds of the races of the areas' spawners and liches, race by race; an area without
    // enemy spawner rows adds none.
    std::vector<InGameEnemySound::Kind> GetEnemySoundKinds(QuestAreaResourceList questAreaResourceList) const;
    // The number of enemy sound kinds.
    engine::Task<int> LoadEnemySoundAsync(QuestAreaResourceList questAreaResourceList);
    // The current player's voices, those of the other players for a player this device does not
    // control, each once.
    std::vector<InGameCharacterVoice::Kind> GetCharacterVoiceKinds(int currentPlayerId) const;
    // The number of voice kinds.
    engine::Task<int> LoadInGameCharacterVoiceAsync(int currentPlayerId);
    void UnloadInGameBgm();
    void UnloadInGameJingle();
    void UnloadCommmonSound();
    void UnloadPlayerSound();
    void UnloadEnemySound();
    void UnloadCharacterVoice();
    // Area number -> BGM of the normal areas, in order of first entry.
    std::vector<std::pair<int, InGameBGM::Kind>> loadedNormalMapBgmList;
    InGameBGM::Kind loadedBossMapBgm = InGameBGM::Kind::None;
    std::vector<InGameCharacterVoice::Kind> loadedCharacterVoiceList;
    std::vector<InGameEnemySound::Kind> loadedEnemySoundKindList;

    // --- Object demand of the quest (IngameManagerSkillDemand.cpp, IngameManagerTapDemand.cpp)
    // The skill kinds expanded by their evolutions run in other process classes, then their pairs
    // (kind 0 dropped). A kind without a master skill row, or whose evolution needs a process class
    // it has not, throws naming the kind and where it came from.
    std::vector<Pair> GetEvolutionFixedLoadedAndMaxPairs(
        std::span<const SkillDefs::Kind> initialKind, bool ignoreAlreadyLoaded, bool onlyAttack,
        bool allowMultiKind, std::string_view origin = "developer settings") const;
    CapacityTable CalcWillUseMainSkillLoadedObject(
        std::span<const InitialPlayerParamNetworkObject> decks) const;
    CapacityTable CalcWillUseSubSkillLoadedObject(
        std::span<const InitialPlayerParamNetworkObject> decks) const;
    CapacityTable CalcWillUseResonanceSkillLoadedObject(
        std::span<const InitialPlayerParamNetworkObject> decks) const;
    CapacityTable DamageRankingMainSkillLoadedAndMaxPairs(bool onlyAttack) const;
    CapacityTable DamageRankingSubSkillLoadedAndMaxPairs(bool onlyAttack) const;
    CapacityTable DamageRankingResonanceSkillLoadedAndMaxPairs(bool onlyAttack) const;
    CapacityTable TutorialMainSkillLoadedAndMaxPairs() const;
    CapacityTable TutorialSubSkillLoadedAndMaxPairs() const;
    // The tutorial's, the damage ranking's or the deck's table, in that order of precedence.
    CapacityTable GetMainSkillLoadedAndMaxPairs() const;
    CapacityTable GetSubSkillLoadedAndMaxPairs() const;
    CapacityTable GetResonanceSkillLoadedAndMaxPairs() const;
    // basePath + "/" + catalogue address of every object still to load, in pair order.
    std::vector<std::string> DeckMainSkillObjectPaths(std::string_view basePath) const;
    std::vector<std::string> DeckSubSkillObjectPaths(std::string_view basePath) const;
    std::vector<std::string> DeckResonanceSkillPaths(std::string_view basePath) const;
    std::vector<std::string> DamageRankingMainSkillObjectPaths(std::string_view basePath) const;
    std::vector<std::string> DamageRankingSubSkillObjectPaths(std::string_view basePath) const;
    std::vector<std::string> DamageRankingResonanceSkillObjectPaths(std::string_view basePath) const;

    CapacityTable CalcWillUseTapSkillLoadedObject(
        std::span<const InitialPlayerParamNetworkObject> decks) const;
    std::vector<std::string> TapSkillObjectPaths(std::string_view basePath) const;
    std::vector<Pair> GetItemSkillLoadedAndMaxPairs(std::span<const SkillDefs::Kind> initialKind,
                                                    bool ignoreAlreadyLoaded, bool onlyAttack,
                                                    bool allowMultiKind) const;
    CapacityTable CalcWillUseTapItemLoadedObject(std::span<const InitialPlayerParamNetworkObject> decks,
                                                 QuestAreaResourceList questAreaResourceList) const;
    // The tap items the areas' lotteries and their breakable objects' drops can give, each once.
    static std::vector<SkillDefs::Kind> QuestTapItemKinds(QuestAreaResourceList questAreaResourceList);
    // The tap skill of every filled slot whose character has one, in slot order.
    static std::vector<SkillDefs::Kind> DeckTapSkillKinds(
        std::span<const InitialPlayerParamNetworkObject> decks);
    // Every skill kind the battle's players may be given, before their evolutions: each filled
    // slot's weapon, roulette, support, resonance and tap skills, the tutorial's while tutoring and
    // the damage-ranking settings' main, attack and support skills.
    std::vector<SkillDefs::Kind> BattleSkillKinds() const;
    CapacityTable CalcWillUseEquipmentBuffLoadedObjecgt(
        std::span<const InitialPlayerParamNetworkObject> decks) const;

    // The demand of the quest as InitializePools registers it, the developer settings' extra
    // tables merged in.
    PoolDemand CalcPoolDemand(QuestAreaResourceList questAreaResourceList) const;

    // --- Templates, pools and lending
    // The quest's pool set; null until InitializePools.
    ObjectPools* Pool() const { return pool_.get(); }
    // Creates the pool set (the experience pools keep maxInGameMapExpObjects) and registers the
    // attack pools of the demand, then the two burst pools (4 PlayerBurstAttack, 15
    // PlayerBurstAttackIndirect). A resonance kind that has a pool already keeps it silently; a
    // kind that two other tables share gets one pool of the larger capacity and one warning.
    // Runs once per quest.
    void InitializePools(const PoolDemand& demand, int maxInGameMapExpObjects);
    // The attack pools the last InitializePools registered.
    std::size_t AttackPoolCount() const { return attackPoolCount_; }
    // The same for the quest's own demand (CalcPoolDemand).
    void InitializePools(QuestAreaResourceList questAreaResourceList, int maxInGameMapExpObjects);
    // The first step of InitializePools alone: the pool set with its loaded-object pools and no
    // attack pool (the developer sweep over the stand-in templates, which carry no attack object).
    void CreatePoolSet(int maxInGameMapExpObjects);

    // An attack object lent from its pool when the kind has one, else a new object of the
    // loaded template at that world placement under parent (null: the scene root). Before
    // InitializePools it throws InvalidOperationException; a kind without a loaded template
    // throws KeyNotFoundException naming it.
    engine::GameObject* LendOrInstantiate(LoadedObjects kind, engine::Vector3 position,
                                          engine::Quaternion quaternion, engine::Transform* parent);
    // The T component of the lent or made object, or null (the object is made all the same).
    template <class T>
    T* LendOrInstantiate(LoadedObjects kind, engine::Vector3 position, engine::Quaternion quaternion,
                         engine::Transform* parent) {
        return ComponentOf<T>(LendOrInstantiate(kind, position, quaternion, parent));
    }
    // Always a new object of the loaded template; works before InitializePools.
    engine::GameObject* InstantiateLoadedObject(LoadedObjects kind, engine::Vector3 position,
                                                engine::Quaternion quaternion, engine::Transform* parent);
    template <class T>
    T* InstantiateLoadedObject(LoadedObjects kind, engine::Vector3 position, engine::Quaternion quaternion,
                               engine::Transform* parent) {
        return ComponentOf<T>(InstantiateLoadedObject(kind, position, quaternion, parent));
    }
    // A null object is ignored; without a pool set the object is destroyed.
    void ReleasePoolObject(LoadedObjects loaded, engine::GameObject* obj);
    // Back to the kind's attack pool (ignored when already returned); an object of a kind without
    // a pool is destroyed, with one warning per kind; without a pool set it is destroyed.
    void ReleaseAttackSkillToPool(LoadedObjects loaded, ObjectPools::IPoolableAttackSkill* attack);

    // Files each template under its kind by asset name; a name the catalogue does not know is
    // skipped, a kind registered twice throws ArgumentException naming it.
    void RegisterActualLoadedObjects(std::span<const LoadedTemplate> targets);
    void RegisterActualLoadedObject(const LoadedTemplate& target);
    // The loaded template of a kind, or null.
    LoadedTemplate LoadedObject(LoadedObjects kind) const;
    bool IsLoaded(LoadedObjects kind) const { return loadedObjects.contains(kind); }
    // One error per loaded template of the kind that lacks what a reader needs of it: "<tag>The
    // template <kind> lacks <field>; <consequence>". The reader goes on without it.
    void ReportTemplateLacks(LoadedObjects kind, std::string_view tag, std::string_view field,
                             std::string_view consequence);
    std::size_t LoadedObjectCount() const { return loadedObjects.size(); }

    // The sprite of a digit (0-9) or suffix (10-12 for K, M, B) of a number type
    // (DamageNumberSprites::DamageNumberType; any other: the plain sprites); null without a sheet.
    std::shared_ptr<const engine::Sprite> GetDamageNumberSprite(int number, int type) const;

  protected:
    IngameManagerBase();
    // Registers, then fills the IngameManager slot of ManagerHolder for the libraries that know
    // only this base.
    void Awake() override;

    // --- The skill lookups of the demand calculations (static data only)
    // The objects of a tap skill's process class (Player.tapSkillTypesByKind): its attackTable row
    // itself, the same array on every call; with onlyAttack a new array of the row's pairs whose
    // kind's component type is an AttackSkillObject, in row order. Null for a kind without a
    // process class or a class without a row.
    LoadedObjectPairs GetLoadedObjectsByTapSkillKind(SkillDefs::Kind skillKind, bool onlyAttack) const;
    // The same through ItemSkillProcesser's process table when isItemSkill, else
    // PlayerSkillProcesser's.
    LoadedObjectPairs GetLoadedObjects(SkillDefs::Kind skillKind, bool onlyAttack, bool isItemSkill) const;

    // The pairs of the kinds' process classes in kind order, kind 0 dropped, and with
    // ignoreAlreadyLoaded the kinds already loaded.
    std::vector<Pair> PairsOfKinds(std::span<const SkillDefs::Kind> kinds, bool ignoreAlreadyLoaded,
                                   bool onlyAttack, bool isItemSkill) const;
    CapacityTable TutorialSkillTable(std::span<const SkillDefs::Kind> kinds) const;
    static std::vector<std::string> PathsOfPairs(std::span<const Pair> pairs, std::string_view basePath);

    template <class T>
    static T* ComponentOf(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The digit sprite sheet, set by the HUD set-up.
    engine::ObjectRef<DamageNumberSprites> loadedDamageNumberSprites;

  private:
    // One load request of the paths (none when empty), its templates registered.
    engine::Task<void> LoadObjectsByPathAsync(std::vector<std::string> paths);

    std::shared_ptr<InGameColors> inGameColros_;
    std::shared_ptr<::InGameStamp> inGameStamp_;
    bool isLoadedCommonResource = false;
    std::unordered_map<LoadedObjects, LoadedTemplate> loadedObjects;
    // The templates ReportTemplateLacks has named.
    std::vector<std::weak_ptr<const engine::ObjectTemplate>> reportedTemplates_;
    std::unique_ptr<ObjectPools> pool_;
    std::size_t attackPoolCount_ = 0;
};
