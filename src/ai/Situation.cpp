/*
 * Takes the snapshot of the battle that the partner AI decides on. Situation's update methods each
 * reset their part and let the static collectors fill it: the battle as a whole, one player's
 * state and target, and the enemy threat near that player. The resets are selective, because some
 * values are fetched on the first update only and others are cached or reported from elsewhere. A
 * collector that lacks its manager, player or map returns early and leaves the reset values
 * standing. The first update therefore has to be flagged, or the map and the player's identity are
 * missing from later snapshots.
 */
#include "ai/Situation.h"

#include <cmath>

#include "ai/NPCPlayerProcesser.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/QuestAreaTables.h"

using engine::Vector3;

namespace {

using Common = KorvoMasterData::MasterInGameCommon::CommonParameter;

// Returns 0 while the master data is not ready or lacks the parameter, so a caller cannot tell
// that from a stored 0.
float CommonRate(Common kind) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable() || !master->HasMasterInGameCommon(kind)) return 0.0f;
    return master->GetMasterInGameCommon(kind).ReadRate();
}

Player* PlayerOf(int playerId) {
    const PlayerManager* manager = PlayerManager::Instance();
    return manager ? manager->GetPlayerById(playerId) : nullptr;
}

float MainSkillAttackRange(ClassType classType) {
    const int number = static_cast<int>(classType);
    // Classes 1 to 3 map to the parameters 20 to 22, so class 2 reads 21. A class outside that
    // range has no parameter and gets 0.
    if (number < 1 || number > 3) return 0.0f;
    return CommonRate(static_cast<Common>(number + 19));
}

}  // namespace

void Situation::BattleIno::Reset() {
    // The lists keep their storage; the map, its boss flag and the magnet limit stay.
    BattleIno kept;
    // The map must survive the reset because CollectBattle fetches it on the first update only;
    // without it the wave, time and enemy counts would no longer be read.
    kept.CurrnetMapObject = CurrnetMapObject;
    kept.IsBossMapBattle = IsBossMapBattle;
    kept.ExpMagnetItemCollectThresholdDistance = ExpMagnetItemCollectThresholdDistance;
    for (auto list : {&BattleIno::MostNearHealItemUUIDs, &BattleIno::MostNearTapItemUUIDs,
                      &BattleIno::MostNearExpItemUUIDs, &BattleIno::MostNearExpMagnetItemUUIDs,
                      &BattleIno::MostNearSkillRouletteBoxUUIDs, &BattleIno::MostNearTapItemBoxUUIDs}) {
        // Moving hands over the allocated buffer together with the old ids, so the clear is
        // needed. The buffers are then reused at each update instead of being allocated anew.
        kept.*list = std::move(this->*list);
        (kept.*list).clear();
    }
    kept.WaitingForRevivePlayerIds = std::move(WaitingForRevivePlayerIds);
    kept.WaitingForRevivePlayerIds.clear();
    *this = std::move(kept);
}

// Keeps the two attack ranges, which are read from the master data once, and the last damage
// report, which CollectActorInfo does not fill in. Everything else returns to its default.
void Situation::ActorInfo::Reset() {
    const std::optional<float> main = MainSkillAttackRange;
    const std::optional<float> tap = TapSkillAttackRange;
    const bool damaged = IsDamaged;
    const int rate = LatestDamagedRate;
    const std::optional<Vector3> causer = LatestDamageCauserPosition;
    *this = ActorInfo{};
    MainSkillAttackRange = main;
    TapSkillAttackRange = tap;
    IsDamaged = damaged;
    LatestDamagedRate = rate;
    LatestDamageCauserPosition = causer;
}

// The character id, player id, class and rescue rate in stats are left alone on purpose: the
// collector sets the first three on the first update only and reads the rate just while it is 0.
void Situation::Actor::Reset() {
    stats.CurrentHP = 0;
    stats.MaxHP = 0;
    stats.RemainHPRate = 0.0f;
    skillInfo.Reset();
    actorInfo.Reset();
    targetEnemyInfo.Reset();
}

void Situation::EnemyActionPrediction::Reset() {
    // The sign is set through SetContactAttackSignInfo, not by the collector, so it has to be
    // carried over the reset. The leading colons name the type, which the member of the same name
    // hides.
    const ::AttackSignInfo sign = AttackSignInfo;
    *this = EnemyActionPrediction{};
    AttackSignInfo = sign;
}

// The first valid sign is held: a further one is ignored until a null call clears it.
void Situation::EnemyActionPrediction::SetContactAttackSignInfo(const IAttackSign* attackSignObject) {
    if (!attackSignObject)
        AttackSignInfo.Reset();
    else if (!AttackSignInfo.IsValid())
        AttackSignInfo.SetAttackSignInfo(*attackSignObject);
}

// The reset comes first because the revive list is appended to, and dead players would otherwise
// be listed again at each update.
void Situation::UpdateParameter(bool isFirstUpdate) {
    battleInfo.Reset();
    SituationCollector::CollectBattle(battleInfo, isFirstUpdate);
}

// One reset covers all four collectors. For an unknown player id they all return at once, leaving
// 0 HP and no target.
void Situation::UpdateActorParameter(int playerId, float deltaTime, bool isFirstUpdate) {
    actor.Reset();
    SituationCollector::CollectStats(playerId, actor.stats, isFirstUpdate);
    SituationCollector::CollectSkillInfo(playerId, actor.skillInfo);
    SituationCollector::CollectActorInfo(playerId, actor.actorInfo, deltaTime);
    SituationCollector::CollectTargetEnemyInfo(playerId, actor.targetEnemyInfo);
}

void Situation::UpdateEnemyActionPrediction(int playerId) {
    enemyActionPrediction.Reset();
    SituationCollector::CollectEnemyActionPrediction(playerId, enemyActionPrediction);
}

MapObject* SituationCollector::CurrentMap() {
    const MapManager* maps = MapManager::Instance();
    return maps ? maps->GetCurrentMapObject() : nullptr;
}

// Elite and middle bosses count as bosses here too, so they also trigger the threat check in
// CollectEnemyActionPrediction.
const std::set<EnemyDefs::Category>& SituationCollector::BossEnemyCategories() {
    static const std::set<EnemyDefs::Category> categories{
        EnemyDefs::Category::MapBoss, EnemyDefs::Category::SlaveBoss, EnemyDefs::Category::EliteZako,
        EnemyDefs::Category::MiddleBoss};
    return categories;
}

const std::set<EnemyDefs::EnemyRace>& SituationCollector::FlowerEnemyRaces() {
    static const std::set<EnemyDefs::EnemyRace> races{EnemyDefs::EnemyRace::BloodPlant};
    return races;
}

void SituationCollector::CollectBattle(Situation::BattleIno& battle, bool isFirstUpdate) {
    // The map and what follows from its area row are taken once. Later updates work on the stored
    // pointer, so a new map needs a new first update.
    if (isFirstUpdate) {
        const MapManager* maps = MapManager::Instance();
        battle.CurrnetMapObject = maps ? maps->GetCurrentMapObject() : nullptr;
        const auto* area = battle.CurrnetMapObject
                               ? battle.CurrnetMapObject->GetQuestAreaMapInfo().questAreaResource
                               : nullptr;
        // A map without an area row counts as an ordinary one.
        battle.IsBossMapBattle = area && area->boss_map == 1;
        battle.IsLastMap = battle.CurrnetMapObject && battle.CurrnetMapObject->IsLastMap();
    }
    const PlayerManager* players = PlayerManager::Instance();
    battle.IsNetworkPlay = players && players->IsNetworkPlay();
    if (MapObject* map = battle.CurrnetMapObject) {
        battle.BattleRemainTime = map->GetRemainTimeSecond();
        battle.IsLastWave = map->IsLastWave();
        battle.BossEnemyCount = map->GetBoosEnemyObjectCount();
        battle.CommonEnemyCount = map->GetCommonEnemyCount();
        battle.EliteZakoCount = map->GetEliteZakoCount();
        battle.MiddleBossCount = map->GetMiddleBossCount();
        battle.MapBossCount = map->GetMapBossCount();
        battle.TotalEnemyCount = map->GetEnemyObjectCount();
    }
    // Without a player manager the map counts above are still valid, while the item, revive and
    // heal field values keep their reset state.
    if (!players) return;
    if (const Player* user = players->CurrentPlayer()) {
        using Kind = IDropItemRegistry::Kind;
        // Items are measured from the user's character, not from the partner, so the lists hold
        // what lies around the user and are the same for all partners.
        const Vector3 centre = user->GetCenterPosition();
        battle.MostNearHealItemCount =
            GetMostNearItemCount(Kind::HealItem, centre, battle.MostNearHealItemUUIDs,
                                 ActorAISetting::HealItemCollectThresholdDistance);
        // A limit of 0 switches the distance test off, so tap items are listed wherever they lie.
        battle.MostNearTapItemCount =
            GetMostNearItemCount(Kind::TapItem, centre, battle.MostNearTapItemUUIDs, 0.0f);
        battle.MostNearExpItemCount = GetMostNearItemCount(Kind::ExpItem, centre, battle.MostNearExpItemUUIDs,
                                                           ActorAISetting::ExpItemCollectThresholdDistance);
        battle.MostNearSkillRouletteBoxCount =
            GetMostNearItemCount(Kind::SkillRouletteBox, centre, battle.MostNearSkillRouletteBoxUUIDs, 0.0f);
        battle.MostNearTapItemBoxCount =
            GetMostNearItemCount(Kind::TapItemBox, centre, battle.MostNearTapItemBoxUUIDs, 0.0f);
        // The limit is looked up once and then survives the resets, which saves a master data
        // access per update.
        if (!battle.ExpMagnetItemCollectThresholdDistance)
            battle.ExpMagnetItemCollectThresholdDistance =
                CommonRate(Common::NpcExpMagnetItemCollectThresholdDistance);
        battle.MostNearExpMagnetItemCount =
            GetMostNearItemCount(Kind::ExpMagnetItem, centre, battle.MostNearExpMagnetItemUUIDs,
                                 *battle.ExpMagnetItemCollectThresholdDistance);
    }
    // The player reference can be empty, so it is tested before its state is read.
    for (const auto& [id, ref] : players->Players())
        if (const Player* player = ref.Get(); player && player->IsDead())
            battle.WaitingForRevivePlayerIds.push_back(id);
    battle.IsExistHealField = players->PlayerHealFieldObjectTracker &&
                              players->PlayerHealFieldObjectTracker->GetHealFieldCount() > 0;
    battle.LowestHPRemainRatePlayer = FindLowestHPRemainRatePlayer();
}

// Replaces ids with the items of the kind inside the limit and returns their number. The ids stay
// in the registry's order and are not sorted by distance, so the first one need not be the
// nearest.
int SituationCollector::GetMostNearItemCount(IDropItemRegistry::Kind kind, Vector3 centre,
                                             std::vector<std::uint16_t>& ids, float limitDistance) {
    ids.clear();
    const DropItemObjecctManager* drops = DropItemObjecctManager::Instance();
    if (!drops) return 0;
    for (const std::uint16_t id : drops->GetObjectUUIDs(kind, 0)) {
        const IDropItemObject* item = drops->GetObject(kind, id);
        if (!item) continue;
        // Squared lengths avoid the root. The limit is inclusive: with 15, an item exactly 15 away
        // gives 225 against 225 and is kept.
        if (limitDistance > 0.0f &&
            (item->GetWorldPosition() - centre).sqrMagnitude() > limitDistance * limitDistance)
            continue;
        ids.push_back(id);
    }
    return static_cast<int>(ids.size());
}

// The identity fields are written on the first update only, while the HP values are refreshed at
// each call.
void SituationCollector::CollectStats(int playerId, Situation::Stats& stats, bool isFirstUpdate) {
    const Player* player = PlayerOf(playerId);
    if (!player) return;
    if (isFirstUpdate) {
        stats.CharacterID = player->CharacterId;
        stats.PlayerID = player->PlayerId;
        stats.ClassType = player->ClassType;
    }
    stats.CurrentHP = player->GetStatuses().CurrentHp();
    stats.MaxHP = player->GetStatuses().MaxHp;
    stats.RemainHPRate = 1.0f;
    // The rate is a percentage with a floor of 1: 45 of 300 HP gives 15, and 1 of 500 gives 0.2,
    // raised to 1. A maximum below 1 skips the division and leaves 1.
    if (stats.MaxHP >= 1)
        stats.RemainHPRate = std::max(1.0f, static_cast<float>(stats.CurrentHP) / stats.MaxHP * 100.0f);
    // A 0 means not read yet, so the lookup is repeated until the master data delivers a value. It
    // is scaled to percent to compare with RemainHPRate: 0.3 becomes 30.
    if (stats.PlayerRescueRemainHpRate == 0.0f)
        stats.PlayerRescueRemainHpRate = CommonRate(Common::NpcPlayerRescuesRemainingHpRate) * 100.0f;
}

void SituationCollector::CollectSkillInfo(int playerId, Situation::Skills& skills) {
    Player* player = PlayerOf(playerId);
    if (!player) return;
    skills.tapSkillInfo.SkillKind = player->GetTapSkillKind();
    if (const ChargeStocker* stocker = player->GetTapSkillChargeStocker())
        skills.tapSkillInfo.StockCount = stocker->CurrentStock();
    skills.tapItems.clear();
    // Slots are numbered from 1 and empty ones are listed too, so entry i of the list is slot i +
    // 1.
    for (int slot = 1; slot <= player->playerTapItems.GetSlotCount(); ++slot) {
        const PlayerTapItems::Slot item = player->playerTapItems.GetSlot(slot);
        Situation::SkillInfo info;
        info.SlotNo = slot;
        info.SkillKind = item.Kind;
        // A count below 0 is shown as 0, and an empty slot keeps the default count.
        if (item.Kind != SkillDefs::Kind::None) info.StockCount = std::max(0, item.Num);
        skills.tapItems.push_back(info);
    }
}

// Fills the player's own state. It is not a pure read: it also advances the tap item recast timer,
// so it should run once per step and player.
void SituationCollector::CollectActorInfo(int playerId, Situation::ActorInfo& actor, float deltaTime) {
    Player* player = PlayerOf(playerId);
    if (!player) return;
    actor.ActorPosition = player->GetCenterPosition();
    actor.ActorDamageRadius = player->GetDamageRadius();
    actor.MoveSpeed = player->GetMoveSpeed();
    actor.ActorTransform = player->transform();
    const PlayerManager* players = PlayerManager::Instance();
    if (const Player* user = players ? players->CurrentPlayer() : nullptr)
        actor.DistanceFromPlayer = Vector3::Distance(actor.ActorPosition, user->GetCenterPosition());
    actor.ActorCurrentFocus = PartnerFocusOf(*player);
    actor.IsInvincible = player->CheckInvincibleState();
    actor.CanMove = player->CanUserControl();
    // The ranges are optional so that the lookup happens on the first call only; the reset keeps
    // them.
    if (!actor.MainSkillAttackRange) actor.MainSkillAttackRange = MainSkillAttackRange(player->ClassType);
    if (!actor.TapSkillAttackRange) actor.TapSkillAttackRange = MainSkillAttackRange(player->ClassType);
    if (const ChargeStocker* burst = player->GetBurstChargeStocker()) {
        actor.currentBurstStockCount = burst->CurrentStock();
        // The energy fraction is cut, not rounded, to a whole percent: 0.756 gives 75.
        actor.currentBurstChargePercent = static_cast<int>(burst->CurrentEnergy() * 100.0f);
    }
    if (const ChargeStocker* tap = player->GetTapSkillChargeStocker()) {
        actor.currentTapSkillStockCount = tap->CurrentStock();
        actor.currentTapSkillChargePercent = static_cast<int>(tap->CurrentEnergy() * 100.0f);
    }
    actor.IsPossibleCollectTapItem = player->playerTapItems.IsPossibleToAddItem();
    // The timer has to advance by this step's time before it is tested, or the item would become
    // usable one update later.
    player->playerTapItems.UpdateUseTapItemRecastFrame(deltaTime);
    actor.IsPossibleUseTapItem = player->playerTapItems.UseTapItemRecastFrame() <= 0.0f;
    actor.IsPossibleCollectHealItem = player->GetStatuses().CurrentHp() < player->GetStatuses().MaxHp;
    actor.IsOverlappedOtherPlayer =
        CheckOverlappedOtherPlayer(playerId, actor.ActorDamageRadius, actor.ActorPosition);
}

void SituationCollector::CollectTargetEnemyInfo(int playerId, Situation::TargetEnemyInfo& target) {
    const Player* player = PlayerOf(playerId);
    if (!player) return;
    // A lost focus, a dead enemy and an enemy of another map all end here as null, and the target
    // info then stays at its reset values.
    EnemyObject* enemy = GetMapEnemy(PartnerFocusOf(*player));
    if (!enemy) return;
    target.EnemyName = enemy->gameObject()->name();
    target.EnemyPosition = enemy->GetCenterPosition();
    target.EnemyTransform = enemy->transform();
    target.EnemyRadius = enemy->GetEnemyRadius();
    target.actorDirection = CalcPlayerDirection(*enemy->transform(), player->GetCenterPosition());
}

void SituationCollector::CollectEnemyActionPrediction(int playerId,
                                                      Situation::EnemyActionPrediction& prediction) {
    const Player* player = PlayerOf(playerId);
    const MapManager* maps = MapManager::Instance();
    MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    if (!player || !map) return;
    const Vector3 position = player->GetCenterPosition();
    // The nearest boss-kind enemy within 3 counts as one chasing the partner.
    const EnemyObject* boss = map->GetMostNearObject(nullptr, nullptr, &BossEnemyCategories(), nullptr,
                                                     nullptr, nullptr, false, position, 3.0f, true);
    // The distance is tested again against 3 squared, and strictly, so a boss exactly 3 away does
    // not count.
    if (boss && (boss->GetCenterPosition() - position).sqrMagnitude() < 9.0f) {
        prediction.TargettingEnemyPosition = boss->GetCenterPosition();
        prediction.IsTargetting = true;
    }
    prediction.IsAttacking = false;
}

Azimuth SituationCollector::CalcPlayerDirection(const engine::Transform& enemyTransform,
                                                Vector3 playerPosition) {
    const Vector3 d = (enemyTransform.position() - playerPosition).normalized();
    const Vector3 f = (enemyTransform.rotation() * Vector3(0.0f, 0.0f, 1.0f)).normalized();
    const Vector3 r = (enemyTransform.rotation() * Vector3(1.0f, 0.0f, 0.0f)).normalized();
    const float a = Vector3::Dot(d, f);
    // The sign against the enemy's right axis picks the side. Exactly 0 counts as right.
    const bool left = Vector3::Dot(d, r) < 0.0f;
    // The limits are cosines of the angle between the two directions: 0.9 is about 26 degrees, 0
    // is 90 and -0.5 is 120. With a at 0.3 and a negative side value the result is LeftFowrad.
    if (a >= 0.9f) return left ? Azimuth::FowradLeft : Azimuth::FowradRight;
    if (a >= 0.0f) return left ? Azimuth::LeftFowrad : Azimuth::RightFowrad;
    if (a >= -0.5f) return left ? Azimuth::LeftBack : Azimuth::RightBack;
    return left ? Azimuth::BackLeft : Azimuth::BackRight;
}

// Scans the living players for the lowest HP percentage. An excludeId of 0 excludes nobody, and a
// maximum of 0 or less is skipped, which also protects the division below.
SituationCollector::LowestHp SituationCollector::FindLowestHpRatePlayer(int excludeId) {
    LowestHp lowest;
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return lowest;
    for (const auto& [id, ref] : manager->Players()) {
        Player* player = ref.Get();
        if (!player || player->IsDead() || (excludeId != 0 && id == excludeId) ||
            player->GetStatuses().MaxHp <= 0)
            continue;
        const float rate =
            static_cast<float>(player->GetStatuses().CurrentHp()) / player->GetStatuses().MaxHp * 100.0f;
        // The strict comparison leaves a tie with the player that comes first in the manager's
        // order.
        if (rate < lowest.rate) lowest = {player, rate};
    }
    return lowest;
}

Player* SituationCollector::FindLowestHPRemainRatePlayer() {
    const LowestHp lowest = FindLowestHpRatePlayer(0);
    // If even the lowest rate is full, nobody is hurt and the answer is none. The tolerance is
    // 0.0001 percent, so a player at 99.9 is still returned.
    if (lowest.player && std::fabs(lowest.rate - 100.0f) <= 1e-6f * 100.0f) return nullptr;
    return lowest.player;
}

bool SituationCollector::CheckOverlappedOtherPlayer(int playerId, float radius, Vector3 position) {
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager) return false;
    for (const auto& [id, ref] : manager->Players()) {
        const Player* player = ref.Get();
        if (!player || id == playerId) continue;
        // The given radius stands for both players, so with 0.5 they overlap when their centres
        // are less than 1 apart. Dead players count as well.
        if (Vector3::Distance(player->GetCenterPosition(), position) < 2.0f * radius) return true;
    }
    return false;
}
