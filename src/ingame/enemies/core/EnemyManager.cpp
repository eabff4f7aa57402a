/*
 * Holds what enemies share during a quest: indexes over the master tables, the slow-down clocks,
 * the loaded templates and the sizes of the pools. Update builds the indexes once the master data
 * is stable and steps the clocks afterwards. LoadEnemyObjectsAsync checks the table rows, loads
 * one template per enemy kind and then checks the templates, throwing at the first unmet rule.
 * CollectEnemyObjectInfomations has to follow that load, because it measures the loaded templates.
 */
#include "ingame/enemies/core/EnemyManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/assets/AssetSystem.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IExpObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/core/BossEnemyCutInImageLoader.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/EnemyObjectNames.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/enemies/core/reactions/EnemyBlowUpStateProcesser.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataListLookups.gen.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BotTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SkillTables.h"
#include "masterdata/tables/SpawnerTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

// Indexes over the master data rows. Apart from the shield rates they hold pointers into the
// lists, so those lists must stay in place as long as the tables are used.
struct EnemyManager::Tables {
    std::map<int, const KorvoMasterData::MasterEnemy*> enemies;
    std::map<int, const KorvoMasterData::MasterEnemyAttack*> attacks;
    // By (zako_ai_kind, action_id), the first row of each pair.
    std::map<std::pair<int, int>, const KorvoMasterData::MasterEnemyAttack*> zakoAttacks;
    // The bosses' rows (process type Boss, no sub-attacks) by enemy kind, then action id, the first
    // row of each pair.
    std::map<EnemyDefs::Kind, EnemyManager::BossAttackTable> bossAttacks;
    std::map<int, const KorvoMasterData::MasterEnemyDamageType*> damageTypes;
    std::map<int, const KorvoMasterData::MasterExpPiece*> expPieces;
    std::map<int, const KorvoMasterData::MasterAdjustBattleBalance*> balances;
    std::map<int, const KorvoMasterData::MasterEnemyShieldLevel*> shieldLevels;
    // Stored as fractions, already divided in SetupMasterTables.
    std::map<int, float> shieldRates;
    std::map<int, const KorvoMasterData::MasterEnemyBlowupParam*> blowups;
};

namespace {

constexpr const char* kEnemyManagerTag = "[EnemyManager] ";
// Below "InGameEnemy/": the bosses' cut-in pictures.
constexpr const char* kCutInImagePath = "CutInImage/";

// Indexes the rows by id; a repeated id throws naming the table.
template <class Row, class Value, class Make>
void IndexUnique(const std::vector<Row>* rows, const char* table, std::map<int, Value>& index, Make make) {
    // An absent table leaves its index empty; later lookups then report the missing id.
    if (!rows) return;
    // emplace does not overwrite, so a false second means that the id is already taken.
    for (const Row& row : *rows)
        if (!index.emplace(row.id, make(row)).second)
            throw std::runtime_error(std::string("The table ") + table + " repeats the id " +
                                     std::to_string(row.id));
}

// For ids that must exist: a missing one throws with the table's name instead of giving null.
template <class Row>
const Row& Lookup(const std::map<int, const Row*>& index, int id, const char* table) {
    const auto found = index.find(id);
    if (found == index.end())
        throw std::out_of_range(std::string("The table ") + table + " has no id " + std::to_string(id));
    return *found->second;
}

}  // namespace

void EnemyManager::Awake() {
    // An instance that fails the singleton check stops here, before it registers itself or adds
    // the sorting layer.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    // The enemies' sprites draw on their own layer, above the field's.
    engine::SortingLayer::Add("InGameEnemy");
}

void EnemyManager::Start() {
    InitializeManager();
}

// The templates are released before the singleton base cleans up.
void EnemyManager::OnDestroy() {
    Unload();
    SingletonScenode<EnemyManager>::OnDestroy();
}

// Returns the manager to its state before a quest: loaded resources, counters, damage queues,
// remembered reports and both stop timers. The master tables are kept, so they need not be built
// again.
void EnemyManager::InitializeManager() {
    Unload();
    // Unload does not cover the cut-in loader, which sits on a scene object of its own, so it is
    // destroyed here.
    if (BossEnemyCutInImageLoader* loader = cutInImageLoader.Get()) engine::Destroy(loader->gameObject());
    cutInImageLoader = nullptr;
    enemyAttackIdCounter = 0;
    damageHistoryManager.Setup(MaxDamageHistories, MaxDamgeHistoryArrayLength);
    StockExpPoint = 0;
    peerQueues = {};
    damageRing.Clear();
    shieldDamages.Clear();
    earlyBatchFrame = -1;
    lostDamages = 0;
    peerRefusals.Clear();
    missingShieldEnemies.clear();
    peerEvents = {};
    missingDamageTypes.clear();
    markOfThunderEnemies.Initialize();
    stopTimer = fixedStopTimer = 0.0f;
    notices.clear();
}

// Can be called repeatedly, since an absent loader is skipped; InitializeManager and OnDestroy
// both rely on that.
void EnemyManager::Unload() {
    if (resourceLoader) resourceLoader->Dispose();
    resourceLoader.reset();
    markOfThunderEnemies.Clear();
}

void EnemyManager::Update() {
    if (!IsStable()) {
        // After a failed build the flag keeps the same error from being logged on each later
        // frame.
        if (masterSetupFailed) return;
        const MasterDataManager* master = MasterDataManager::Instance();
        if (!master || !master->IsStable()) return;
        try {
            // Any throw from the build ends up in the catch below, leaving the manager unstable
            // and its tables unset.
            SetupMasterTables(*master);
        } catch (const std::exception& error) {
            masterSetupFailed = true;
            engine::Debug::LogError(std::string(kEnemyManagerTag) + error.what());
        }
        // Leaves even after a successful build, so the clock is first stepped on a later frame.
        return;
    }
    if (GetStatus() != Status::InGameRunning) return;
    const GameManager* game = GameManager::Instance();
    // Without a game manager dt is 0, which leaves the timer and the speed factor as they are.
    StepClock(game ? game->GetActionDT() : 0.0f, stopTimer, enemyActionDT, toStopFrame, toNormalSpeedFrame);
}

void EnemyManager::FixedUpdate() {
    if (GetStatus() != Status::InGameRunning) {
        // Forgetting the stamp makes the first step after a break count as one frame rather than
        // the whole gap.
        battleStepStamp.reset();
        return;
    }
    const GameManager* game = GameManager::Instance();
    const float dt = game ? game->GetFixedActionDT() : 0.0f;
    // The fixed-step clock has its own timer and factor but shares the ramp lengths with Update's
    // clock.
    StepClock(dt, fixedStopTimer, enemyFixedActionDT, toStopFrame, toNormalSpeedFrame);
    StepBattleFrames();
    if (game && !game->IsActionPause()) damageHistoryManager.Progress(dt);
}

// Sets how many battle frames this fixed step stands for. Outside network play that is 1. In
// network play it comes from the server time passed since the previous step, so a late step counts
// for more.
void EnemyManager::StepBattleFrames() {
    const PlayerManager* players = PlayerManager::Instance();
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!players || !players->IsNetworkPlay() || !photon) {
        battleFramesOfStep = 1.0f;
        battleStepStamp.reset();
        return;
    }
    const std::int32_t now = photon->GetPhotonServerTimeStamp();
    // The first networked step has no earlier stamp and counts 1. The floor at 0 keeps a server
    // time that went backwards from giving a negative count.
    battleFramesOfStep =
        battleStepStamp ? std::max(0.0f, MathMisc::CalcDiffTimeStamp(now, *battleStepStamp)) : 1.0f;
    battleStepStamp = now;
}

// Fills a local Tables and publishes it at the end, so a throw halfway through leaves no
// half-built indexes for the getters.
void EnemyManager::SetupMasterTables(const KorvoMasterData::MasterDataListLookups& lists) {
    auto built = std::make_shared<Tables>();
    // The row is taken by reference so that the address is that of the list's element; a copy
    // would leave a dangling pointer.
    auto pointer = [](const auto& row) { return &row; };
    IndexUnique(lists.GetEnemies(), "master_enemies", built->enemies, pointer);
    IndexUnique(lists.GetEnemyAttacks(), "master_enemy_attacks", built->attacks, pointer);
    if (const auto* attacks = lists.GetEnemyAttacks())
        for (const KorvoMasterData::MasterEnemyAttack& attack : *attacks) {
            // Sub-attacks stay reachable by id through the attacks index but are kept out of the
            // two lookups by action.
            if (attack.is_sub_attack == 1) continue;
            // Boss rows are grouped by enemy kind and the others by AI kind. A non-boss row with
            // zako_ai_kind 0 is found by its id alone.
            if (attack.AttackProcessType() == KorvoMasterData::MasterEnemyAttack::ProcessType::Boss)
                built->bossAttacks[attack.EnemyKind()].emplace(attack.action_id, &attack);
            else if (attack.zako_ai_kind != 0)
                built->zakoAttacks.emplace(std::pair(attack.zako_ai_kind, attack.action_id), &attack);
        }
    IndexUnique(lists.GetMasterEnemyDamageTypes(), "master_enemy_damage_types", built->damageTypes, pointer);
    IndexUnique(lists.GetExpPieces(), "master_exp_pieces", built->expPieces, pointer);
    // The piece kinds are checked here because GetExpPieceKindByExpPoint may look up each one in
    // turn.
    for (int kind = static_cast<int>(ExpPieceKind::Blue); kind <= static_cast<int>(ExpPieceKind::BigRed);
         ++kind)
        if (!built->expPieces.contains(kind))
            throw std::runtime_error("The table master_exp_pieces has no id " + std::to_string(kind) +
                                     " (an experience-piece kind)");
    IndexUnique(lists.GetAdjustBattleBalances(), "master_adjust_battle_balances", built->balances, pointer);
    IndexUnique(lists.GetEnemyShieldLevels(), "master_enemy_shield_levels", built->shieldLevels, pointer);
    // Rates are written in ten-thousandths: a row of 2500 becomes 0.25.
    IndexUnique(lists.GetEnemyShieldDamageRates(), "master_enemy_shield_damage_rates", built->shieldRates,
                [](const auto& row) { return static_cast<float>(row.rate) / 10000.0f; });
    IndexUnique(lists.GetMasterEnemyBlowupParams(), "master_enemy_blowup_params", built->blowups, pointer);
    // The tables are in place before the manager is marked stable, since stable is what others
    // wait for.
    tables = std::move(built);
    MarkStable();
}

// For ids that must exist. FindEnemyData is the variant that answers null for an unknown id or
// unbuilt tables.
const KorvoMasterData::MasterEnemy& EnemyManager::GetEnemyData(int id) const {
    if (!tables) throw std::out_of_range("The enemy tables are not built");
    return Lookup(tables->enemies, id, "master_enemies");
}

const KorvoMasterData::MasterEnemyAttack* EnemyManager::GetEnemyAttackDictionaryByZakoAIKind(
    EnemyZakoProcessDefs::Kind kind, int actionId) const {
    if (!tables) return nullptr;
    const auto found = tables->zakoAttacks.find(std::pair(static_cast<int>(kind), actionId));
    return found == tables->zakoAttacks.end() ? nullptr : found->second;
}

// The pointer leads into the shared tables and is valid as long as they are. Null means that the
// kind has no boss attacks.
const EnemyManager::BossAttackTable* EnemyManager::GetEnemyAttackDictionaryByKind(
    EnemyDefs::Kind kind) const {
    if (!tables) return nullptr;
    const auto found = tables->bossAttacks.find(kind);
    return found == tables->bossAttacks.end() ? nullptr : &found->second;
}

const KorvoMasterData::MasterEnemyAttack& EnemyManager::GetEnemyAttack(EnemyDefs::Kind kind,
                                                                       int actionId) const {
    const BossAttackTable* attacks = GetEnemyAttackDictionaryByKind(kind);
    // Without attacks the iterator is a mere placeholder; the test below checks attacks first and
    // so never compares it.
    const auto found = attacks ? attacks->find(actionId) : BossAttackTable::const_iterator{};
    if (!attacks || found == attacks->end())
        throw std::out_of_range("The table master_enemy_attacks has no boss row of " + NameOf(kind) +
                                " with action_id " + std::to_string(actionId));
    return *found->second;
}

const KorvoMasterData::MasterEnemyDamageType* EnemyManager::GetEnemyDamageType(DamageDefs::Enemy type) const {
    if (!tables) return nullptr;
    const auto found = tables->damageTypes.find(static_cast<int>(type));
    return found == tables->damageTypes.end() ? nullptr : found->second;
}

// Reads the main camera once per step and serves later calls from the cache. Both frame number and
// time are compared, so a step with the same frame number but a new time reads the camera again.
// The absence of a camera is cached as well.
const std::optional<engine::Bounds>& EnemyManager::MainCameraViewOfStep() {
    const long frame = engine::Time::frameCount();
    const double time = engine::Time::timeAsDouble();
    if (frame != cameraViewFrame || time != cameraViewTime) {
        cameraViewFrame = frame;
        cameraViewTime = time;
        const engine::Camera* camera = engine::Camera::main();
        cameraView = camera ? std::optional<engine::Bounds>(camera->ViewBounds()) : std::nullopt;
    }
    return cameraView;
}

const KorvoMasterData::MasterEnemy* EnemyManager::FindEnemyData(int id) const {
    if (!tables) return nullptr;
    const auto found = tables->enemies.find(id);
    return found == tables->enemies.end() ? nullptr : found->second;
}

const KorvoMasterData::MasterEnemyAttack* EnemyManager::GetEnemyAttack(int id) const {
    if (!tables) return nullptr;
    const auto found = tables->attacks.find(id);
    return found == tables->attacks.end() ? nullptr : found->second;
}

// The rows are keyed by the number of players, so a count without a row throws.
const KorvoMasterData::MasterAdjustBattleBalance& EnemyManager::GetAdjustBattleBalance(
    int playerCount) const {
    if (!tables) throw std::out_of_range("The enemy tables are not built");
    return Lookup(tables->balances, playerCount, "master_adjust_battle_balances");
}

const KorvoMasterData::MasterEnemyShieldLevel& EnemyManager::GetEnemyShiedLevel(int level) const {
    if (!tables) throw std::out_of_range("The enemy tables are not built");
    return Lookup(tables->shieldLevels, level, "master_enemy_shield_levels");
}

float EnemyManager::GetEnemyShiedDamageRate(int damageRateType) const {
    if (!tables) throw std::out_of_range("The enemy tables are not built");
    const auto found = tables->shieldRates.find(damageRateType);
    if (found == tables->shieldRates.end())
        throw std::out_of_range("The table master_enemy_shield_damage_rates has no id " +
                                std::to_string(damageRateType));
    return found->second;
}

const KorvoMasterData::MasterEnemyBlowupParam* EnemyManager::GetEnemyBlowupParam(int id) const {
    if (!tables) return nullptr;
    const auto found = tables->blowups.find(id);
    return found == tables->blowups.end() ? nullptr : found->second;
}

// Stops at the first blow-up or damage-type row that breaks a rule of its reaction, logging it and
// then throwing. Without tables there is nothing to check.
void EnemyManager::ValidateReactionRows() const {
    if (!tables) return;
    auto refuse = [](const std::string& unmet) {
        engine::Debug::LogError(kEnemyManagerTag + unmet);
        throw std::runtime_error(unmet);
    };
    for (const auto& [id, row] : tables->blowups)
        if (const std::optional<std::string> unmet = EnemyBlowUpStateProcesser::CheckBlowUpRow(*row))
            refuse("master_enemy_blowup_params row " + std::to_string(id) +
                   " (EnemyBlowUpStateProcesser): " + *unmet);
    for (const auto& [id, row] : tables->damageTypes) {
        // A row that refers to another damage type is checked against that type's reaction,
        // otherwise against its own: reference None on a row of type T checks T.
        const DamageDefs::Enemy reference = row->ReferenceDamageType() != DamageDefs::Enemy::None
                                                ? row->ReferenceDamageType()
                                                : row->DamageType();
        const std::optional<EnemyDamageReactionFactory::Reaction> reaction =
            EnemyDamageReactionFactory::RecordedReactionOf(reference);
        // Damage types without a recorded reaction have no rules to meet.
        if (!reaction) continue;
        if (const std::optional<std::string> unmet =
                EnemyDamageReactionFactory::CheckDamageTypeRow(*reaction, *row))
            refuse("master_enemy_damage_types row " + std::to_string(id) + " (" +
                   EnemyDamageReactionFactory::NameOf(*reaction) + "): " + *unmet);
    }
}

// Needs the tables: before they are built each typed row would count as missing and throw. Type
// None is allowed, as such an effect needs no row.
void EnemyManager::CheckSkillDamageTypes(
    const std::vector<const KorvoMasterData::MasterSkillEffect*>& rows) const {
    for (const KorvoMasterData::MasterSkillEffect* row : rows) {
        const DamageDefs::Enemy type = static_cast<DamageDefs::Enemy>(row->damage_type);
        if (type == DamageDefs::Enemy::None || GetEnemyDamageType(type)) continue;
        throw std::runtime_error("The skill effect row " + std::to_string(row->id) + " has the damage type " +
                                 std::to_string(row->damage_type) +
                                 ", which has no row in master_enemy_damage_types");
    }
}

bool EnemyManager::NoteMissingDamageType(DamageDefs::Enemy type, int skillKind) {
    // True just for the first report of a type and skill kind pair, so a caller can warn once.
    // InitializeManager clears the memory.
    return missingDamageTypes.emplace(static_cast<int>(type), skillKind).second;
}

int EnemyManager::GetExpPointByKind(ExpPieceKind kind) const {
    if (!tables) throw std::out_of_range("The enemy tables are not built");
    return Lookup(tables->expPieces, static_cast<int>(kind), "master_exp_pieces").exp;
}

const EnemyManager::ExpPieceInfo& EnemyManager::GetExpPieceInfo(ExpPieceKind kind) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    using Common = KorvoMasterData::MasterInGameCommon::CommonParameter;
    // One entry per ExpPieceKind, in enum order from Blue on. The normal and big piece of a colour
    // share an object and differ in scale, so reordering the enum means reordering this list.
    static constexpr ExpPieceInfo infos[] = {
        {Loaded::ExpBlue, Common::ExpPieceBlueScale},     {Loaded::ExpBlue, Common::ExpPieceBigBlueScale},
        {Loaded::ExpPurple, Common::ExpPiecePurpleScale}, {Loaded::ExpPurple, Common::ExpPieceBigPurpleScale},
        {Loaded::ExpRed, Common::ExpPieceRedScale},       {Loaded::ExpRed, Common::ExpPieceBigRedScale},
    };
    // Turns the kind into a list position, with Blue at 0. Values on either side of the range
    // throw below.
    const int index = static_cast<int>(kind) - static_cast<int>(ExpPieceKind::Blue);
    if (index < 0 || index >= static_cast<int>(std::size(infos)))
        throw std::out_of_range("No experience piece of kind " + std::to_string(static_cast<int>(kind)));
    return infos[index];
}

// Lends a piece from the pool and sets it up with its points, scale and the kind to return it
// under. Throws without pools; gives null when the template has no IExpObject.
IExpObject* EnemyManager::InstantiateExpObject(MapObject* mapObject, ExpPieceKind kind, int additionalPoint) {
    int exp = GetExpPointByKind(kind);
    // Extra points are added to the kind's own, and the total chooses the look: a kind worth 5
    // with 7 extra carries 12 points and the piece chosen for 12. Zero or negative extras change
    // nothing.
    if (additionalPoint >= 1) {
        exp += additionalPoint;
        kind = GetExpPieceKindByExpPoint(exp);
    }
    const ExpPieceInfo& info = GetExpPieceInfo(kind);
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    ObjectPools* pools = ingame ? ingame->Pool() : nullptr;
    if (!pools) throw InvalidOperationException("InstantiateExpObject before the in-game pools exist");
    const MasterDataManager* master = MasterDataManager::Instance();
    const float scale = master ? master->GetMasterInGameCommon(info.scale).ReadRate() : 1.0f;
    engine::GameObject* object = pools->GetObject(info.loadedObjectsKind);
    IExpObject* piece = object ? object->GetComponent<IExpObject>() : nullptr;
    if (!piece) {
        engine::Debug::LogError(std::string(kEnemyManagerTag) + "the template of " +
                                NameOf(info.loadedObjectsKind) + " carries no experience piece");
        // The unusable object goes back to its pool instead of staying lent.
        pools->ReleaseObject(info.loadedObjectsKind, object);
        return nullptr;
    }
    piece->Setup(mapObject, exp, scale, info.loadedObjectsKind);
    return piece;
}

// Gives the first kind in enum order worth strictly more than the points, so an equal value moves
// on to the next kind. A total that no kind exceeds gives BigRed.
EnemyManager::ExpPieceKind EnemyManager::GetExpPieceKindByExpPoint(int point) const {
    for (int kind = static_cast<int>(ExpPieceKind::Blue); kind <= static_cast<int>(ExpPieceKind::BigRed);
         ++kind)
        if (GetExpPointByKind(static_cast<ExpPieceKind>(kind)) > point)
            return static_cast<ExpPieceKind>(kind);
    return ExpPieceKind::BigRed;
}

int EnemyManager::NextEnemyAttackId(std::uint32_t& counter) {
    ++counter;
    // Skips 0 when the counter wraps: after 4294967295 the next id is 1, so no attack gets the id
    // 0.
    if (counter == 0) ++counter;
    return static_cast<int>(counter);
}

// Moves the speed factor towards 0 while the timer runs and back towards 1 afterwards. With toStop
// 0.5 and dt 0.1 it falls by 0.2 a step, from 1 to 0 in five steps. The timer is lowered first, so
// recovery begins in the very step that uses it up. Both ramp lengths must be above 0.
void EnemyManager::StepClock(float dt, float& timer, float& factor, float toStop, float toNormal) {
    timer = std::max(0.0f, timer - dt);
    if (timer > 0.0f)
        factor = std::max(0.0f, factor - dt / toStop);
    else
        factor = std::min(1.0f, factor + dt / toNormal);
}

void EnemyManager::StopEnemyByPlayerLevelUp(float toStopTime, float stoppingTime, float recoveryTime) {
    // StepClock divides by these lengths, so requests of 0 are raised to MinimumSlowFrame.
    toStopFrame = std::max(MinimumSlowFrame, toStopTime);
    toNormalSpeedFrame = std::max(MinimumSlowFrame, recoveryTime);
    // The timer spans the slowing and the standstill, not the recovery: 0.2 to stop and 1.0
    // stopped gives 1.2. Both clocks get the same value, and a new call replaces what was left of
    // the old one.
    stopTimer = fixedStopTimer = toStopFrame + stoppingTime;
}

// Lists each enemy kind of the areas once, in the order first met, so that one template is loaded
// per kind.
std::vector<EnemyDefs::Kind> EnemyManager::BuildLoadEnemyList(const AreaRows& areas,
                                                              const IEnemyMapDirectory& maps,
                                                              const EnemyManager& manager) {
    std::vector<EnemyDefs::Kind> list;
    list.reserve(32);
    auto add = [&](int enemyId) {
        // An enemy id without a row throws here, so a bad spawner row ends the load early.
        const EnemyDefs::Kind kind = manager.GetEnemyData(enemyId).EnemyKind();
        if (std::find(list.begin(), list.end(), kind) == list.end()) list.push_back(kind);
    };
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas) {
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(area->quest_id, area->area))
            add(spawner->enemy_id);
        // A lich is not among the spawner rows and must be added by itself; 0 means that the area
        // has none.
        if (area->lich_id != 0) add(area->lich_id);
    }
    return list;
}

float EnemyManager::GetEnemyAttackAreaPopupScaleCurve(float t) const {
    return enemyAttackAreaPopupScaleCurve.Evaluate(t);
}

// Unlike BuildLoadEnemyList this removes repeats by enemy id, not by kind. Two rows sharing a kind
// are both kept, because the validators have to check each row's own values.
std::vector<const KorvoMasterData::MasterEnemy*> EnemyManager::EnemyRowsOf(
    const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    std::vector<int> ids;
    auto add = [&](int enemyId) {
        if (std::find(ids.begin(), ids.end(), enemyId) == ids.end()) ids.push_back(enemyId);
    };
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas) {
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(area->quest_id, area->area))
            add(spawner->enemy_id);
        if (area->lich_id != 0) add(area->lich_id);
    }
    std::vector<const KorvoMasterData::MasterEnemy*> rows;
    for (int id : ids)
        rows.push_back(&GetEnemyData(id));
    return rows;
}

std::vector<const KorvoMasterData::MasterEnemy*> EnemyManager::ZakoRowsOf(
    const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    std::vector<const KorvoMasterData::MasterEnemy*> rows = EnemyRowsOf(areas, maps);
    // Keeps the Common and EliteZako categories and drops the rest.
    std::erase_if(rows, [](const KorvoMasterData::MasterEnemy* row) {
        return row->Category() != EnemyDefs::Category::Common &&
               row->Category() != EnemyDefs::Category::EliteZako;
    });
    return rows;
}

std::vector<const KorvoMasterData::MasterEnemy*> EnemyManager::BossRowsOf(
    const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    std::vector<const KorvoMasterData::MasterEnemy*> rows = EnemyRowsOf(areas, maps);
    std::erase_if(rows,
                  [](const KorvoMasterData::MasterEnemy* row) { return !BossEnemyTable::IsBossRow(*row); });
    return rows;
}

std::vector<EnemyZakoLentKind> EnemyManager::GetZakoLentKinds(const AreaRows& areas,
                                                              const IEnemyMapDirectory& maps) const {
    std::vector<const EnemyZakoProcessEntry*> entries;
    for (const KorvoMasterData::MasterEnemy* row : ZakoRowsOf(areas, maps))
        entries.push_back(EnemyZakoProcess::FindEntry(row->ZakoAIKind()));
    return EnemyZakoProcess::CollectLentKinds(entries);
}

// Checks each zako row before anything is loaded. Standing still is worth a warning and the check
// goes on; an unmet rule is logged and thrown.
void EnemyManager::ValidateZakoRows(const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    for (const KorvoMasterData::MasterEnemy* zako : ZakoRowsOf(areas, maps)) {
        const KorvoMasterData::MasterEnemy& row = *zako;
        if (const std::optional<std::string> warning = EnemyZakoProcess::StandStillWarning(row))
            engine::Debug::LogWarning(kEnemyManagerTag + *warning);
        const KorvoMasterData::MasterEnemyAttack* attack =
            GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        // The attack may be null, and Check is given it even so to judge the row. Its sub-attacks
        // are examined just when the row itself has passed.
        std::optional<std::string> unmet = EnemyZakoProcess::Check(row, attack);
        if (!unmet && attack) unmet = EnemyAttackObjectTable::CheckWithSubAttacks(*attack);
        if (!unmet) continue;
        engine::Debug::LogError(kEnemyManagerTag + *unmet);
        throw std::runtime_error(*unmet);
    }
}

// Rows are checked first because that needs no assets, so bad data fails before a load starts. The
// areas and the directory are held by reference across the wait and must outlive the task.
engine::Task<void> EnemyManager::LoadEnemyObjectsAsync(const AreaRows& areas,
                                                       const IEnemyMapDirectory& maps) {
    ValidateZakoRows(areas, maps);
    ValidateReactionRows();
    co_await LoadEnemyKindsAsync(BuildLoadEnemyList(areas, maps, *this));
    // The boss classes and the components the monsters' behaviours need are read from the loaded
    // templates.
    ValidateBossRows(areas, maps);
    ValidateZakoTemplates(areas, maps);
}

void EnemyManager::ValidateZakoTemplates(const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    for (const KorvoMasterData::MasterEnemy* row : ZakoRowsOf(areas, maps)) {
        const EnemyZakoProcessEntry* entry = EnemyZakoProcess::FindEntry(row->ZakoAIKind());
        // Behaviours without a component requirement are skipped, which saves making a copy of
        // their template.
        if (!entry || !entry->requirements.templateComponent.has) continue;
        const std::shared_ptr<engine::ObjectTemplate> loaded = GetLoadedEnemyObject(row->EnemyKind());
        // The components are read from a temporary copy. It is null when the template or the
        // registry is absent, and CheckTemplate is called either way.
        engine::GameObject* copy = loaded && registry ? loaded->Instantiate(*registry, nullptr) : nullptr;
        std::optional<std::string> unmet = EnemyZakoProcess::CheckTemplate(*row, copy);
        // Destroyed before the result is acted on, so a throw leaves no stray enemy in the scene.
        if (copy) engine::Destroy(copy);
        if (!unmet) continue;
        engine::Debug::LogError(kEnemyManagerTag + *unmet);
        throw std::runtime_error(*unmet);
    }
}

// Two passes: each boss row against a temporary copy of its template, then the spawner rows of
// each area. Both stop at the first unmet rule.
void EnemyManager::ValidateBossRows(const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    for (const KorvoMasterData::MasterEnemy* row : BossRowsOf(areas, maps)) {
        const std::shared_ptr<engine::ObjectTemplate> loaded = GetLoadedEnemyObject(row->EnemyKind());
        engine::GameObject* copy = loaded && registry ? loaded->Instantiate(*registry, nullptr) : nullptr;
        std::optional<std::string> unmet = BossEnemyTable::Check(*row, *this, copy);
        if (copy) engine::Destroy(copy);
        if (!unmet) continue;
        engine::Debug::LogError(kEnemyManagerTag + *unmet);
        throw std::runtime_error(*unmet);
    }
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas) {
        const std::optional<std::string> unmet =
            BossEnemyTable::CheckSpawners(maps.GetEnemySpawnRows(area->quest_id, area->area), *this);
        if (!unmet) continue;
        engine::Debug::LogError(kEnemyManagerTag + *unmet);
        throw std::runtime_error(*unmet);
    }
}

// Gathers the objects that the bosses' attacks borrow, with one entry per lent kind.
std::vector<EnemyZakoLentKind> EnemyManager::GetBossLentKinds(const AreaRows& areas,
                                                              const IEnemyMapDirectory& maps) const {
    std::vector<EnemyZakoLentKind> kinds;
    for (const KorvoMasterData::MasterEnemy* row : BossRowsOf(areas, maps)) {
        const BossAttackTable* attacks = GetEnemyAttackDictionaryByKind(row->EnemyKind());
        if (!attacks) continue;
        for (const auto& [actionId, attack] : *attacks)
            for (const EnemyZakoLentKind& lent : EnemyAttack::LentKinds(*attack)) {
                const auto found =
                    std::find_if(kinds.begin(), kinds.end(),
                                 [&lent](const EnemyZakoLentKind& k) { return k.kind == lent.kind; });
                // A kind wanted by several attacks keeps the largest count, not the sum: 3 and 5
                // give 5. Boss rows sharing an enemy kind visit the same attacks again without
                // changing the result.
                if (found == kinds.end())
                    kinds.push_back(lent);
                else
                    found->defaultCount = std::max(found->defaultCount, lent.defaultCount);
            }
    }
    return kinds;
}

void EnemyManager::InitializeEnemyBulletPool(const AreaRows& areas, const IEnemyMapDirectory& maps) const {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return;
    std::vector<EnemyDefs::Kind> kinds;
    for (const KorvoMasterData::MasterEnemy* row : EnemyRowsOf(areas, maps)) {
        // A kind takes part when its boss row sets using_bullet_pool to 1. It is listed once even
        // when several enemy rows share it, so its pools are not created twice.
        const KorvoMasterData::MasterBossEnemy* boss = master->GetMasterBossEnemy(row->EnemyKind());
        if (boss && boss->using_bullet_pool == 1 &&
            std::find(kinds.begin(), kinds.end(), row->EnemyKind()) == kinds.end())
            kinds.push_back(row->EnemyKind());
    }
    InitializeEnemyBulletPoolOfKinds(kinds);
}

void EnemyManager::InitializeEnemyBulletPoolOfKinds(const std::vector<EnemyDefs::Kind>& kinds) const {
    for (EnemyDefs::Kind kind : kinds) {
        const BossAttackTable* attacks = GetEnemyAttackDictionaryByKind(kind);
        if (!attacks) continue;
        std::vector<EnemyAttackDefs::Kind> seen;
        // The first row of each attack kind in table order (by id).
        std::vector<const KorvoMasterData::MasterEnemyAttack*> rows;
        for (const auto& [actionId, attack] : *attacks)
            rows.push_back(attack);
        // The attack table is ordered by action id, so the rows are sorted by id before the first
        // of each kind is chosen.
        std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
        for (const KorvoMasterData::MasterEnemyAttack* attack : rows) {
            // With rows 12 and 30 of one attack kind, only row 12 sets up the pool.
            if (std::find(seen.begin(), seen.end(), attack->AttackKind()) != seen.end()) continue;
            seen.push_back(attack->AttackKind());
            // Attack kinds without a processer have nothing to create and are passed over.
            if (const std::shared_ptr<EnemyAttackProcessSpineBossBase> process =
                    EnemyAttack::CreateProcesser(attack->AttackKind()))
                process->PreCreatePool(*attack);
        }
    }
}

// The kinds are taken by value, as the coroutine needs them after the caller has moved on. The
// list is kept in loadEnemyList, which CollectEnemyObjectInfomations walks later.
engine::Task<void> EnemyManager::LoadEnemyKindsAsync(std::vector<EnemyDefs::Kind> kinds) {
    // A kind whose address names no template refuses the load before anything is requested.
    for (EnemyDefs::Kind kind : kinds) {
        const std::string address =
            std::string(EnemyObjectNames::enemyResoucesPathPrefix) + EnemyObjectNames::PathOf(kind);
        if (engine::AssetSystem::Locate({address}, std::nullopt).empty())
            throw std::runtime_error("The enemy " + NameOf(kind) + " has no template at " + address);
    }
    loadEnemyList = std::move(kinds);
    // The previous loader is disposed before it is replaced, so templates of an earlier load are
    // not available after this point.
    if (resourceLoader) resourceLoader->Dispose();
    resourceLoader = std::make_unique<IndividualPathResourcesLoader<EnemyDefs::Kind>>();
    co_await resourceLoader->LoadResourcesAsync(EnemyObjectNames::Table(), loadEnemyList,
                                                EnemyObjectNames::enemyResoucesPathPrefix, "");
}

// Loads the cut-in pictures of the bosses among the spawners. The loader sits on a child object of
// the manager, and none is created when no boss has a picture.
engine::Task<void> EnemyManager::LoadCutInImageAsync(const AreaRows& areas, const IEnemyMapDirectory& maps) {
    const MasterDataManager* master = MasterDataManager::Instance();
    std::vector<EnemyDefs::Kind> requests;
    std::unordered_map<EnemyDefs::Kind, std::string> paths;
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas)
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(area->quest_id, area->area)) {
            const EnemyDefs::Kind kind = GetEnemyData(spawner->enemy_id).EnemyKind();
            const KorvoMasterData::MasterBossEnemy* boss =
                master ? master->GetMasterBossEnemy(kind) : nullptr;
            // Ordinary enemies have no boss row, and a boss may have no picture; neither is
            // requested.
            if (!boss || boss->CutInImageName().empty()) continue;
            requests.push_back(kind);
            // The path is recorded once per kind, while requests gets an entry for each spawner
            // and so may repeat a kind.
            paths.try_emplace(kind, std::string(kCutInImagePath) + boss->CutInImageName());
        }
    if (requests.empty()) co_return;
    engine::GameObject* holder = engine::GameObject::Create("CutInImageLoader");
    holder->transform()->SetParent(transform(), false);
    BossEnemyCutInImageLoader* loader = holder->AddComponent<BossEnemyCutInImageLoader>();
    // Stored before the wait, so that IsLoadingCutInImage can see the load in progress.
    cutInImageLoader = loader;
    co_await loader->LoadResourcesAsync(std::move(paths), std::move(requests),
                                        EnemyObjectNames::enemyResoucesPathPrefix, "");
}

bool EnemyManager::IsLoadingCutInImage() const {
    const BossEnemyCutInImageLoader* loader = cutInImageLoader.Get();
    return loader && loader->IsLoading();
}

std::shared_ptr<const engine::Sprite> EnemyManager::GetMapBossCutInSprite(EnemyDefs::Kind kind) const {
    const BossEnemyCutInImageLoader* loader = cutInImageLoader.Get();
    // Null before the loader exists and for a kind it does not contain, so callers must cope
    // without a picture.
    return loader && loader->ContainsKey(kind) ? loader->GetSpriteObject(kind) : nullptr;
}

std::string EnemyManager::GetMapBossEnemyIconName(EnemyDefs::Kind kind) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterBossEnemy* boss = master ? master->GetMasterBossEnemy(kind) : nullptr;
    // An empty name means that there is no master data or no boss row for the kind.
    return boss ? boss->FaceIconName() : std::string();
}

std::shared_ptr<engine::ObjectTemplate> EnemyManager::GetLoadedEnemyObject(EnemyDefs::Kind kind) const {
    // Null until LoadEnemyKindsAsync has created a loader.
    return resourceLoader ? resourceLoader->GetGameObject(kind) : nullptr;
}

// A circle collider gives its radius. A box gives half its diagonal, the circle around it: 3 by 4
// has a diagonal of 5 and gives 2.5. With neither the answer is 0.5.
float EnemyManager::ColliderRadiusOnUnitScale(const engine::GameObject& object) {
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>()) return circle->radius();
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
        const engine::Vector2 size = box->size();
        return std::sqrt(size.x * size.x + size.y * size.y) / 2.0f;
    }
    return 0.5f;
}

// Reads the animation triggers and the collider radius of each loaded kind from a temporary copy,
// so that later questions need no instance. Earlier results are dropped first.
void EnemyManager::CollectEnemyObjectInfomations() {
    triggerHashes.clear();
    colliderRadius.clear();
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    for (EnemyDefs::Kind kind : loadEnemyList) {
        const std::shared_ptr<engine::ObjectTemplate> loaded = GetLoadedEnemyObject(kind);
        // A kind skipped here has no entry, so HasTriggerHash answers false for it and
        // GetEnemyCollsionRadiusOnUnitScale throws.
        if (!loaded || !registry) continue;
        engine::GameObject* copy = loaded->Instantiate(*registry, nullptr);
        // The entry is made even without an animator; its empty list simply matches no trigger.
        std::vector<int>& hashes = triggerHashes[kind];
        if (const auto* animator = copy->GetComponentInChildren<engine::SpriteAnimator>(true))
            for (const std::string& name : animator->TriggerNames())
                hashes.push_back(engine::SpriteAnimator::StringToHash(name));
        colliderRadius[kind] = ColliderRadiusOnUnitScale(*copy);
        engine::Destroy(copy);
    }
}

// Throws for a kind that was not collected, since a made-up radius would go unnoticed.
float EnemyManager::GetEnemyCollsionRadiusOnUnitScale(EnemyDefs::Kind kind) const {
    const auto found = colliderRadius.find(kind);
    if (found == colliderRadius.end())
        throw std::out_of_range("No collider radius of the enemy " + NameOf(kind));
    return found->second;
}

bool EnemyManager::HasTriggerHash(EnemyDefs::Kind kind, int hash) const {
    const auto found = triggerHashes.find(kind);
    return found != triggerHashes.end() &&
           std::find(found->second.begin(), found->second.end(), hash) != found->second.end();
}

// Adds up, per enemy kind, how many enemies the spawners of all the given areas can have out.
EnemyManager::KindCounts EnemyManager::GetEnemiesSpawnableMaxNum(const AreaRows& areas,
                                                                 const IEnemyMapDirectory& maps) const {
    KindCounts counts;
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas)
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(area->quest_id, area->area)) {
            int& count = counts.GetOrAdd(GetEnemyData(spawner->enemy_id).EnemyKind());
            // The cap is applied at each addition and per kind: with a limit of 100, spawners of
            // 60 and 70 give 100, not 130.
            count = std::min(count + spawner->SpawnableMaxNum(), maps.MaxInGameMapEnemies());
        }
    return counts;
}

EnemyManager::KindCounts EnemyManager::GetLichEnemiesMaxNumByQuestAreaResources(const AreaRows& areas) const {
    KindCounts counts;
    for (const KorvoMasterData::MasterQuestAreaResource* area : areas) {
        if (area->lich_id == 0) continue;
        int& count = counts.GetOrAdd(GetEnemyData(area->lich_id).EnemyKind());
        // The list has one entry per lich appearance. Areas are compared, not added: 2 in one area
        // and 4 in another give 4.
        count = std::max(count, static_cast<int>(area->LichAppearSecondAtLastWaveList().size()));
    }
    return counts;
}

// The lich count is added after the spawner count was capped, so a kind can exceed the map limit:
// 100 from spawners and 4 as a lich give 104.
EnemyManager::KindCounts EnemyManager::GetEnemyPoolCapacities(const AreaRows& areas,
                                                              const IEnemyMapDirectory& maps) const {
    KindCounts capacities = GetEnemiesSpawnableMaxNum(areas, maps);
    for (const auto& [kind, count] : GetLichEnemiesMaxNumByQuestAreaResources(areas))
        capacities.GetOrAdd(kind) += count;
    return capacities;
}
