#pragma once
// The registry of the quest's enemies: the enemy master tables (built once master data is
// stable; a repeated id or a missing piece kind is logged as an error naming table and id, and the
// manager stays not stable), the templates of the quest's enemy kinds with the facts read from
// them (trigger hashes, collider radius), the experience pieces, the attack id counter, the two
// enemy clock factors and the damage-history pool. Fills its ManagerHolder slot in its Awake.
//
// The peer queues (damage, shield damage, heals) are appended only in network play; in solo play
// the Register calls do nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/collections/SlotDictionary.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IndividualPathResourcesLoader.h"
#include "ingame/core/IEnemyAttackAreaClock.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyDamageHistories.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"
#include "ingame/enemies/core/EnemyRunStatus.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/player/PeerValueRefusals.h"
#include "ingame/player/buffs/InGameBuffInterfaces.h"
#include "ingame/player/buffs/InGameBuffMarkOfThunderEnemies.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/EnemyDefs.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/definitions/EnemyZakoProcessDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace KorvoMasterData {
class MasterDataListLookups;
class MasterEnemy;
class MasterEnemyAttack;
class MasterEnemyDamageType;
class MasterExpPiece;
class MasterAdjustBattleBalance;
class MasterEnemyShieldLevel;
class MasterQuestAreaResource;
class MasterEnemyDamageType;
class MasterEnemyBlowupParam;
class MasterSkillEffect;
}  // namespace KorvoMasterData
namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
class BossEnemyCutInImageLoader;
class EnemyObject;
class IEnemyMapDirectory;
class IEnemySpawnerMapHost;
class IExpObject;
class MapObject;

class EnemyManager : public SingletonScenode<EnemyManager>,
                     public EnemyRunStatus,
                     public IInGameBuffEnemyManager,
                     public IEnemyAttackAreaClock {
  public:
    using ExpPieceKind = EnemyManagerDefs::ExpPieceKind;
    using SpawnerActivateType = EnemyManagerDefs::SpawnerActivateType;
    using AreaRows = std::vector<const KorvoMasterData::MasterQuestAreaResource*>;
    // By kind, in order of first appearance.
    using KindCounts = SlotDictionary<EnemyDefs::Kind, int>;
    // A boss kind's attack rows by action id.
    using BossAttackTable = std::map<int, const KorvoMasterData::MasterEnemyAttack*>;

    static constexpr int MaxDamageHistories = 640;
    static constexpr int MaxDamgeHistoryArrayLength = 160;
    static constexpr int InvalidEnemyAttackId = 0;
    static constexpr float MinimumSlowFrame = 1.0f;

    // --- Life cycle.
    // Attack ids from 0, a fresh damage-history pool, no stocked experience, the thunder marks.
    void InitializeManager();
    // Builds the master tables from the lists; throws std::runtime_error naming table and id on a
    // repeated id of the enemy, attack, experience-piece, balance, shield-level or shield-rate
    // table, or on a missing experience-piece kind (the tables built so far are dropped).
    void SetupMasterTables(const KorvoMasterData::MasterDataListLookups& lists);
    void Unload();

    // --- Master lookups (those answering a reference throw std::out_of_range naming the key).
    const KorvoMasterData::MasterEnemy& GetEnemyData(int id) const;
    // The enemy's row, or nullptr when it has none (or the tables are not built).
    const KorvoMasterData::MasterEnemy* FindEnemyData(int id) const;
    const KorvoMasterData::MasterEnemyAttack* GetEnemyAttack(int id) const;
    // The attack row of a regular-monster behaviour: the first row (in table order) of that
    // zako_ai_kind and action_id; none when there is none or the kind is 0.
    const KorvoMasterData::MasterEnemyAttack* GetEnemyAttackDictionaryByZakoAIKind(
        EnemyZakoProcessDefs::Kind kind, int actionId) const;
    // The attack rows of a boss kind (process type Boss, no sub-attacks, the first row of each
    // action id); none when the kind has none.
    const BossAttackTable* GetEnemyAttackDictionaryByKind(EnemyDefs::Kind kind) const;
    // Throws std::out_of_range naming kind and action id when the kind has no such row.
    const KorvoMasterData::MasterEnemyAttack& GetEnemyAttack(EnemyDefs::Kind kind, int actionId) const;
    // The damage-type row of a type; none when it has none.
    const KorvoMasterData::MasterEnemyDamageType* GetEnemyDamageType(DamageDefs::Enemy type) const;
    const KorvoMasterData::MasterAdjustBattleBalance& GetAdjustBattleBalance(int playerCount) const;
    const KorvoMasterData::MasterEnemyShieldLevel& GetEnemyShiedLevel(int level) const;
    float GetEnemyShiedDamageRate(int damageRateType) const;
    int GetExpPointByKind(ExpPieceKind kind) const;
    // nullptr when the table has no row of the id.
    const KorvoMasterData::MasterEnemyBlowupParam* GetEnemyBlowupParam(int id) const;
    // The rows the damage reactions read: a blow-up row whose arc cannot fly (jump_frame below 1)
    // and a damage-type row without the colon entries its reaction reads are logged as an error
    // naming table, row and field and thrown (std::runtime_error): the battle start is refused.
    void ValidateReactionRows() const;
    // The effect rows' damage types: a type other than None without a damage-type row throws
    // std::runtime_error naming the effect row and the type (the battle start is refused).
    void CheckSkillDamageTypes(const std::vector<const KorvoMasterData::MasterSkillEffect*>& rows) const;
    // True the first time in the battle a hit of the skill kind names the type without a row.
    bool NoteMissingDamageType(DamageDefs::Enemy type, int skillKind);
    // The first kind of Blue..BigRed whose exp is greater than point; BigRed when none is.
    ExpPieceKind GetExpPieceKindByExpPoint(int point) const;

    // --- Attack ids: 1, 2, ... 2147483647, -2147483648, ... -1, 1: never 0.
    int GetNewEnemyAttackId() { return NextEnemyAttackId(enemyAttackIdCounter); }
    // One step of a counter in unsigned arithmetic (the step past the largest int is defined).
    static int NextEnemyAttackId(std::uint32_t& counter);

    // --- Damage histories.
    EnemyDamageHistories* LendEnemyDamageHistories() { return damageHistoryManager.Lend(); }
    void TakeBackEnemyDamageHistories(EnemyDamageHistories* histories) {
        damageHistoryManager.TakeBack(histories);
    }
    const EnemyDamageHistoryManager& DamageHistoryPool() const { return damageHistoryManager; }

    // --- Clocks: both factors 0 at creation, rising to 1 over the first frame unit in game.
    float EnemyActionDT() const override { return enemyActionDT; }
    // The attack areas' pop-up curve (enemyAttackAreaPopupScaleCurve; 0 to 1 over [0, 1] by
    // default, the template may set its own).
    float GetEnemyAttackAreaPopupScaleCurve(float t) const override;
    engine::AnimationCurve enemyAttackAreaPopupScaleCurve{
        {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    float EnemyFixedActionDT() const { return enemyFixedActionDT; }
    // The battle-clock frames of this fixed step: 1 in solo play; in network play the room's
    // server time since the last step, so a device whose steps stood still (in the background)
    // catches the others up at once.
    float BattleFramesOfStep() const { return battleFramesOfStep; }
    void StopEnemyByPlayerLevelUp(float toStopTime, float stoppingTime, float recoveryTime);
    bool IsEnemyStoppedByPlayerLevelUp() const { return stopTimer > 0.0f; }
    bool IsEnemyStoppedByPlayerLevelUpFixedUpdated() const { return fixedStopTimer > 0.0f; }
    // One step of a factor: timer down by dt; falling while it runs, else rising, within [0, 1].
    static void StepClock(float dt, float& timer, float& factor, float toStopFrame, float toNormalSpeedFrame);

    // --- Quest loading.
    // The kinds the quest's spawners and liches name, each once, in area and spawner order.
    static std::vector<EnemyDefs::Kind> BuildLoadEnemyList(const AreaRows& areas,
                                                           const IEnemyMapDirectory& maps,
                                                           const EnemyManager& tables);
    engine::Task<void> LoadEnemyObjectsAsync(const AreaRows& areas, const IEnemyMapDirectory& maps);
    // Loads the templates of the listed kinds (the request list becomes `kinds`); fails naming kind
    // and address when a kind has no template, before anything is requested.
    engine::Task<void> LoadEnemyKindsAsync(std::vector<EnemyDefs::Kind> kinds);
    // Reads the trigger hashes and the collider radius of one copy of each loaded template.
    void CollectEnemyObjectInfomations();
    // Per kind, the spawners' spawnable maximum summed, capped by the map's enemy cap.
    KindCounts GetEnemiesSpawnableMaxNum(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    // Per lich kind, the most lich appearances of one area.
    KindCounts GetLichEnemiesMaxNumByQuestAreaResources(const AreaRows& areas) const;
    // The capacity of each kind's pool: spawnable maximum + lich count; the spawners' kinds first,
    // then the liches' own.
    KindCounts GetEnemyPoolCapacities(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    const std::vector<EnemyDefs::Kind>& LoadEnemyList() const { return loadEnemyList; }
    std::shared_ptr<engine::ObjectTemplate> GetLoadedEnemyObject(EnemyDefs::Kind kind) const;
    bool IsLoadingObjects() const { return resourceLoader && resourceLoader->IsLoading(); }
    // The cut-in pictures of the quest's bosses: each spawner's kind whose boss row names a
    // cut_in_image_name, from "InGameEnemy/CutInImage/" + that name, on the child
    // "CutInImageLoader" (none made when no boss names one). A picture that does not load fails
    // the task, naming kind and address.
    engine::Task<void> LoadCutInImageAsync(const AreaRows& areas, const IEnemyMapDirectory& maps);
    bool IsLoadingCutInImage() const;
    // The loaded cut-in picture of a boss kind; none without one.
    std::shared_ptr<const engine::Sprite> GetMapBossCutInSprite(EnemyDefs::Kind kind) const;
    // The face-icon name of a boss kind's row; empty without the row or the name.
    static std::string GetMapBossEnemyIconName(EnemyDefs::Kind kind);
    // Throws std::out_of_range for a kind not collected.
    float GetEnemyCollsionRadiusOnUnitScale(EnemyDefs::Kind kind) const;
    bool HasTriggerHash(EnemyDefs::Kind kind, int hash) const;
    // 0.5 without a collider; a circle's radius; half the diagonal of a box.
    static float ColliderRadiusOnUnitScale(const engine::GameObject& object);

    // --- Culling.
    // The main camera's view for the current fixed step (none without a main camera), read once a
    // step for every enemy: the camera moves in LateUpdate, not during the fixed steps.
    const std::optional<engine::Bounds>& MainCameraViewOfStep();

    // Experience of pieces not created (too many on the map); the next piece takes it.
    int StockExpPoint = 0;
    // The pool kind of a piece kind and the common parameter of its scale.
    struct ExpPieceInfo {
        IngameManagerDefs::LoadedObjects loadedObjectsKind;
        KorvoMasterData::MasterInGameCommon::CommonParameter scale;
    };
    // Blue..BigRed; throws std::out_of_range for another kind.
    static const ExpPieceInfo& GetExpPieceInfo(ExpPieceKind kind);
    // A piece from the in-game pools, set up on the map: worth exp(kind) when additionalPoint is
    // below 1, else additionalPoint + exp(kind) as the kind that sum selects; at its kind's scale.
    // Throws std::out_of_range for a kind without a row and InvalidOperationException before the
    // pools exist; a template without a piece is logged, given back, and answers null.
    IExpObject* InstantiateExpObject(MapObject* mapObject, ExpPieceKind kind, int additionalPoint);

    InGameBuffMarkOfThunderEnemies& MarkOfThunderEnemies() override { return markOfThunderEnemies; }

    // --- Peer queues (network play only; drained by the room's batch sender).
    // A hit this device decided. A full ring first asks the early-batch sender (once a frame) to
    // send a batch now; a hit that still finds no slot is lost, counted and warned once a battle.
    void RegisterDamageInfo(const EnemyDamageInfo& info);
    bool CanTakeDamage() const { return damageRing.CanTakeDamage(); }
    // Sends a batch at once (the room's remote-call manager of this device); none outside a room.
    void SetEarlyBatchSender(std::function<void()> sender) { earlyBatchSender = std::move(sender); }
    // What the pools hold goes to the peers now: before the host stamps a wave's end, so that a peer
    // applies the wave's last hits before it ends the wave.
    void SendPendingBatch() {
        if (earlyBatchSender) earlyBatchSender();
    }
    // This device's own changes of an enemy's HP as they happen (the enemy after the change, and
    // the HP it had before), for whoever follows what the peers do not hold yet.
    using OwnHpChangeObserver = std::function<void(const EnemyObject& enemy, std::int64_t hpBefore)>;
    void SetOwnHpChangeObserver(OwnHpChangeObserver observer) { ownHpChangeObserver = std::move(observer); }
    void NoteOwnHpChange(const EnemyObject& enemy, std::int64_t hpBefore) {
        if (ownHpChangeObserver) ownHpChangeObserver(enemy, hpBefore);
    }
    const EnemyDamageRing& DamageRing() const { return damageRing; }
    int LostDamageCount() const { return lostDamages; }
    // EnemyDamageRing::PullOut.
    std::vector<EnemyDamageInfo> PullOutRPCEnemyDamageInfos();
    void AddShieldDamage(int mapId, int spawnerId, std::uint16_t enemyId, int damage, bool isBroken);
    std::vector<EnemyShieldDamageInfo> GetEnemyShieldDamageInfos(int mapId) const;
    void ClearShieldDamageInfo() { shieldDamages.Clear(); }
    const EnemyShieldDamageTable& ShieldDamages() const { return shieldDamages; }
    void RegisterEnemyHealInfo(int mapId, int spawnerId, std::uint16_t enemyId, std::int64_t healHp);
    void RegisterRPCBurstDamage(int mapId, int spawnerId, std::uint16_t enemyId, int playerId,
                                float damageAngle);
    // A boss's attack-process event decided here: stamped with the room's server time, applied on
    // this device first (SendEnemyAttackProcessInfo) and then queued with the same stamp.
    void RPCEnemyAttackProcessInfo(int mapId, int spawnerId, std::uint16_t enemyId, std::uint16_t sequenceId,
                                   std::int32_t kind, std::int32_t versatileId);
    void RegisterRPCEnemyAttackProcessInfo(const EnemyAttackProcessInfo& info);
    // A spawn the host ordered (MapObject::AppearEnemyFromSpecifiedSpawnerByHost).
    void RegisterRPCEnemyAppear(int mapId, int spawnerUid, engine::Vector3 position);
    // A big boss's special-attack start cut-in (record RPCBossEnemySpecialAttackCutIn).
    void RegisterBossEnemySpecialAttackCutIn(int mapId, int spawnerId, std::uint16_t enemyId,
                                             EnemyDefs::Kind targetEnemyKind);
    const EnemyPeerQueues& PeerQueues() const { return peerQueues; }
    // Hands the plain queues over and empties them.
    EnemyPeerQueues PullOutPeerQueues();
    std::vector<EnemyBurstDamageInfo> PullOutRPCBurstDamageInfos();
    std::vector<EnemyAttackProcessInfo> PulloutRPCEnemyAttackProcessInfos();
    std::vector<EnemyAppearInfo> PulloutRPCEnamyAppearArray();
    std::vector<EnemyHealInfo> PulloutRPCEnamyHealInfoArray();
    std::vector<EnemyBossCutInInfo> PulloutRPCBossEnemySpecialAttackCutInInfoArray();

    // --- Receivers of the records of actor `senderActorId`. A malformed record (MalformedField)
    // is skipped with one warning per call, field and sender naming its index; a record whose
    // map, spawner or enemy is absent here, or whose enemy is dead, is skipped silently; the rest
    // of the array applies. Each answers the count applied.
    // The well-formed records of the array.
    template <class Info>
    std::vector<Info> WellFormedRecords(const char* call, const std::vector<Info>& infos, int senderActorId);
    // On the record's own map, current or not (none: skipped).
    int ReflectEnemyDamageInfos(const std::vector<EnemyDamageInfo>& infos,
                                const std::function<IEnemySpawnerMapHost*(int mapId)>& mapById,
                                int senderActorId);
    // On the current map; an enemy not there is logged once per enemy and map.
    int ReflectRPCShieldDamage(const std::vector<EnemyShieldDamageInfo>& infos, IEnemySpawnerMapHost& map,
                               int senderActorId);
    int ReflectRPCEnemyHeal(const std::vector<EnemyHealInfo>& infos, IEnemySpawnerMapHost& map,
                            int senderActorId);
    int ReflectRPCEnemyAttackProcessInfos(const std::vector<EnemyAttackProcessInfo>& infos,
                                          IEnemySpawnerMapHost& map, int senderActorId);
    // Applies one attack-process event: to a live boss of the current map (IBossPeerEvents); any
    // other enemy or none does nothing. Whether it reached a boss.
    bool SendEnemyAttackProcessInfo(const EnemyAttackProcessInfo& info, IEnemySpawnerMapHost* map);
    // The events of this battle, for its end line.
    struct PeerEventCounts {
        int damageSent = 0;
        int damageApplied = 0;
        int shieldsSent = 0;
        int shieldsApplied = 0;
        int healsSent = 0;
        int healsApplied = 0;
        int appearancesSent = 0;
        int appearancesApplied = 0;
        // Enemies this device spawned and counted killed (regular monsters; a boss where its
        // device counts it).
        int enemiesSpawned = 0;
        int enemiesKilled = 0;
    };
    PeerEventCounts& PeerEvents() { return peerEvents; }
    PeerValueRefusals& PeerRefusals() { return peerRefusals; }
    // "[EnemyManager] Peer events: damage sent S applied A, shields sent … applied …, heals …,
    // appearances …; enemies spawned N, killed K; hits lost L".
    void ReportPeerEvents() const;
    const PeerEventCounts& PeerEvents() const { return peerEvents; }

    // True the first time a notice is asked for in this battle (since InitializeManager): soft
    // problems the enemies log once per battle.
    bool IsFirstNotice(const std::string& notice) { return notices.insert(notice).second; }

    // --- Regular-monster rows.
    // Checks the rows of the regular monsters (Common, EliteZako) the quest's spawners and liches
    // name against their behaviour kinds: one warning per row whose monster stands still; the
    // first unmet requirement is logged as an error and thrown (std::runtime_error).
    void ValidateZakoRows(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    // The same for the components their loaded templates must carry (EnemyZakoProcess::CheckTemplate).
    void ValidateZakoTemplates(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    // The catalogue kinds the behaviours of the quest's regular-monster rows (Common, EliteZako) lend,
    // with their pool counts (EnemyZakoProcess::CollectLentKinds).
    std::vector<EnemyZakoLentKind> GetZakoLentKinds(const AreaRows& areas,
                                                    const IEnemyMapDirectory& maps) const;

    // --- Boss rows (BossEnemyTable, EnemyAttack).
    // Checks the quest's boss rows (every category but Common and EliteZako) and their attack rows
    // against the boss and attack tables and the loaded templates: the first unmet requirement is
    // logged as an error and thrown (std::runtime_error).
    void ValidateBossRows(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    // The catalogue kinds the attack rows of the quest's bosses lend, each once with its largest
    // count.
    std::vector<EnemyZakoLentKind> GetBossLentKinds(const AreaRows& areas,
                                                    const IEnemyMapDirectory& maps) const;
    // The pooled bullets of the quest's bosses whose boss row asks for them (using_bullet_pool 1):
    // for the first row of each attack kind of such a boss, an unbound process of the kind pre-creates
    // its pools; a kind without a process is skipped.
    void InitializeEnemyBulletPool(const AreaRows& areas, const IEnemyMapDirectory& maps) const;
    // The same for the boss kinds given (each kind's first row of each attack kind).
    void InitializeEnemyBulletPoolOfKinds(const std::vector<EnemyDefs::Kind>& kinds) const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void StepBattleFrames();
    // The quest's regular-monster rows (Common, EliteZako) of its spawners and liches, each once.
    std::vector<const KorvoMasterData::MasterEnemy*> ZakoRowsOf(const AreaRows& areas,
                                                                const IEnemyMapDirectory& maps) const;
    // The quest's rows of its spawners and liches, each once, in area and spawner order.
    std::vector<const KorvoMasterData::MasterEnemy*> EnemyRowsOf(const AreaRows& areas,
                                                                 const IEnemyMapDirectory& maps) const;
    // The quest's boss rows.
    std::vector<const KorvoMasterData::MasterEnemy*> BossRowsOf(const AreaRows& areas,
                                                                const IEnemyMapDirectory& maps) const;
    struct Tables;
    std::shared_ptr<const Tables> tables;
    bool masterSetupFailed = false;
    std::uint32_t enemyAttackIdCounter = 0;
    EnemyDamageHistoryManager damageHistoryManager;
    InGameBuffMarkOfThunderEnemies markOfThunderEnemies;
    EnemyPeerQueues peerQueues;
    EnemyDamageRing damageRing;
    EnemyShieldDamageTable shieldDamages;
    std::function<void()> earlyBatchSender;
    OwnHpChangeObserver ownHpChangeObserver;
    // The frame of the last early batch asked for.
    long earlyBatchFrame = -1;
    int lostDamages = 0;
    PeerValueRefusals peerRefusals;
    std::set<std::tuple<int, int, int>> missingShieldEnemies;
    PeerEventCounts peerEvents;
    std::set<std::pair<int, int>> missingDamageTypes;
    float enemyActionDT = 0.0f;
    float enemyFixedActionDT = 0.0f;
    float battleFramesOfStep = 1.0f;
    std::optional<std::int32_t> battleStepStamp;
    float stopTimer = 0.0f;
    float fixedStopTimer = 0.0f;
    float toStopFrame = 1.0f;
    float toNormalSpeedFrame = 1.0f;
    std::vector<EnemyDefs::Kind> loadEnemyList;
    std::unordered_set<std::string> notices;
    std::unique_ptr<IndividualPathResourcesLoader<EnemyDefs::Kind>> resourceLoader;
    engine::ObjectRef<BossEnemyCutInImageLoader> cutInImageLoader;
    std::unordered_map<EnemyDefs::Kind, std::vector<int>> triggerHashes;
    std::unordered_map<EnemyDefs::Kind, float> colliderRadius;
    // The step (frame count and fixed time) the view was read at.
    long cameraViewFrame = -1;
    double cameraViewTime = -1.0;
    std::optional<engine::Bounds> cameraView;
};

template <>
struct ManagerSlot<EnemyManager> {
    static constexpr ManagerId id = ManagerId::EnemyManager;
};
