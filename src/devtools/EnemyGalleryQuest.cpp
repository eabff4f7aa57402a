/*
 * Puts two of each wave 1 monster of a quest on the map, lets them act, kills the placed ones at a
 * fixed frame and logs what was seen. RunAsync loads the quest's rows, sizes the pools and fills
 * monsters_; while that list is empty, both update methods return at once. FixedUpdate changes the
 * battle (player HP, dog buff, kill), while LateUpdate only watches it through the Follow methods
 * and compares each frame with the remembered one. OnDestroy prints the last totals.
 */
#include "devtools/EnemyGalleryQuest.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "devtools/DevVirtualStick.h"
#include "devtools/EnemyFieldScene.h"
#include "devtools/PlayerMapScene.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/enemies/attacks/bodies/EnemyAttackEvilStarWallBouns.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"
#include "ingame/enemies/core/EnemyDogifyVisualManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/EvilStar/EnemyZakoProcessEvilStar.h"
#include "ingame/enemies/zako/GiantMummy/EnemyZakoProcessGiantMummy.h"
#include "ingame/enemies/zako/LuckyMonster/EnemyZakoProcessLuckyMonster.h"
#include "ingame/enemies/zako/ViciousPudding/EnemyZakoProcessViciousPudding.h"
#include "ingame/enemies/zako/WildBoar/EnemyZakoProcessWildBoar.h"
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/EnemyManagerDefs.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "masterdata/tables/SpawnerTables.h"

using namespace engine;

namespace {

constexpr const char* kGalleryQuestTag = "[EnemyGallery] ";
using Loaded = IngameManagerDefs::LoadedObjects;
using ZakoKind = EnemyZakoProcessDefs::Kind;
// Copies of each row on the map. The pool sizes are multiplied by it as well, so they grow with
// it.
constexpr int kGalleryQuestEachRow = 2;
// The frame when the placed monsters are killed. Escapes are reported only before it and splits
// only from it on.
constexpr long kGalleryQuestKillFrame = 2400;
// The width of the view in map units.
constexpr float kGalleryQuestViewWidth = 20.0f;
// The developer dog buff and when it lands on the first monster of its row, for its duration.
constexpr auto kGalleryDogBuff = static_cast<InGameBuffDefs::Kind>(90);
// Well before the kill at 2400, because the buff goes only on a living monster.
constexpr long kGalleryDogFrame = 1200;
constexpr int kGalleryDogRow = 141;

// The spot of monster `index` as an offset from player 1 at the map's start, on open ground of
// Map00001: seven columns of four rows above and beside it.
Vector3 GalleryQuestSpot(int index) {
    // Index 16 gives column 2 and row 2, hence the offset (0.5, 6.5). The row wraps after four, so
    // index 28 falls on spot 0 again.
    const int column = index % 7;
    const int row = (index / 7) % 4;
    return Vector3(-3.5f + 2.0f * static_cast<float>(column), 1.5f + 2.5f * static_cast<float>(row), 0.0f);
}

// The players' hurt box, the boar's dust, the experience pieces the kill of a monster with its
// spawner row drops, the lucky monster's aura, the dog costume with its smoke and every attack
// object's template.
std::vector<Loaded> GalleryQuestPieces() {
    std::vector<Loaded> pieces = {Loaded::PlayerDamageCollision,
                                  Loaded::EnemyBoarDashEffect,
                                  Loaded::ExpRed,
                                  Loaded::ExpBlue,
                                  Loaded::ExpPurple,
                                  Loaded::EnemyLuckyMonsterAuraEffect,
                                  Loaded::TapSkillPetRifyDogCostume,
                                  Loaded::TapSkillPetRifySmokeEffect};
    // Templates of all attack objects are loaded whatever the quest, since this list is needed
    // before the quest's own rows are read.
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries())
        pieces.push_back(entry.kind);
    return pieces;
}

// An object whose kind is not in the table is logged under the general name.
const char* AttackClassOf(const EnemyAttackObject& object) {
    const EnemyAttackObjectEntry* entry = EnemyAttackObjectTable::Find(object.LoadedObjects());
    return entry ? entry->className : "EnemyAttackObject";
}

// The behaviour kind whose monster made the object: its owner's, or, once the owner has left (a
// boomer's pool lent as it dies), its attack row's.
std::optional<ZakoKind> KindOf(const EnemyAttackObject& object) {
    // The owner is asked first; the attack row serves only for simple bullets that have one. Other
    // ownerless objects give no kind, and the caller then counts them without naming an act.
    if (const EnemyObject* owner = object.Owner()) return owner->EnemyData()->ZakoAIKind();
    const auto* shot = dynamic_cast<const EnemyAttackSimpleBulletBaseObject*>(&object);
    if (shot && shot->Master()) return static_cast<ZakoKind>(shot->Master()->zako_ai_kind);
    return std::nullopt;
}

// Gives the flow a type of its own to find the catalogue by; the behaviour is all the base's.
class EnemyGalleryQuestIngameManager final : public IngameManagerBase {};

class EnemyGalleryQuestFlow final : public Behaviour {
  public:
    explicit EnemyGalleryQuestFlow(int questId) : questId_(questId) {}

  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    Task<void> RunAsync();
    // The quest's rows checked and loaded as a quest start does, a pool of two of each kind and the
    // pools of what they lend.
    Task<void> LoadQuestEnemiesAsync(MapManager& maps);
    // The first spawner row of each monster row of wave 1 whose spawner starts by itself (a spawner
    // that only others start, the pudding's split, stays out), in spawner order.
    std::vector<const KorvoMasterData::MasterEnemySpawner*> WaveOneRows(const MapManager& maps) const;
    // The quest's spawner rows that those name as their spawn targets, each once.
    std::vector<const KorvoMasterData::MasterEnemySpawner*> SplitTargetRows(const MapManager& maps) const;
    void FollowAttackObjects();
    void FollowArrivalsAndDashes();
    // The monsters new on the map after the kill, each the child of the nearest pudding that has
    // died and not yet split; one line per split.
    void FollowSplits();
    void NoteFirstAct(EnemyZakoProcessDefs::Kind kind, const std::string& what);
    // The dog buff on the first monster of its row with its costume request, and its end after the
    // buff's duration (the scene has no skill manager to count it down).
    void DogifyAtItsFrame();
    void FollowDogCostume();
    // A lucky monster gone from the map after its escape started and before the kill.
    void FollowLuckyEscapes();

    // A placed pudding, kept with what a split needs after its death: centre is the place where it
    // was last seen alive, and split is set once its children have been reported, which bars it
    // from getting more.
    struct Pudding {
        ObjectRef<EnemyObject> monster;
        int row = 0;
        Vector3 centre;
        bool split = false;
    };

    int questId_;
    // Only the monsters placed by RunAsync; children of splits are not added, so the kill does not
    // touch them. The first entry also switches the update methods on.
    std::vector<ObjectRef<EnemyObject>> monsters_;
    // The attack objects in use, each counted as lent when it came into use.
    std::vector<ObjectRef<EnemyAttackObject>> inUse_;
    // Grows with each entry added to inUse_ as ended_ does with each one removed, so the
    // difference of the two is the number of objects in use.
    int lent_ = 0;
    int ended_ = 0;
    // Kinds whose first act is already in the log.
    std::set<ZakoKind> acted_;
    // The arrivals seen falling.
    std::set<const EnemyObject*> falling_;
    std::vector<Pudding> puddings_;
    struct Lucky {
        ObjectRef<EnemyObject> monster;
        int row = 0;
        bool escaping = false;
    };
    // Placed lucky monsters; escaping remembers that the escape was seen to start, as the
    // behaviour can't be asked once the monster is gone.
    std::vector<Lucky> luckies_;
    // Set up in RunAsync before the monsters are placed and disposed in OnDestroy.
    EnemyDogifyVisualManager costumes_;
    // The first placed monster of row 141; stays empty if the quest's wave 1 has none.
    ObjectRef<EnemyObject> dogged_;
    ObjectRef<EnemyDogifyBuffViewer> costume_;
    // The frame when the buff is taken off again, 0 while no dog buff is being followed.
    long dogEndFrame_ = 0;
    // Every monster seen on the map: the stood-in ones and the children of splits.
    std::set<const EnemyObject*> seen_;
    std::string endLine_;
};

// Keeps the first spawner for each enemy id and drops later ones, so spawners with enemies 101,
// 141 and 101 give two rows. The scan over the rows collected so far keeps spawner order, which
// decides ids and spots later.
std::vector<const KorvoMasterData::MasterEnemySpawner*> EnemyGalleryQuestFlow::WaveOneRows(
    const MapManager& maps) const {
    std::vector<const KorvoMasterData::MasterEnemySpawner*> rows;
    for (const KorvoMasterData::MasterQuestAreaResource* area : maps.GetSelectedQuestAreaResourceList())
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(questId_, area->area))
            if (spawner->wave == 1 &&
                static_cast<EnemyManagerDefs::SpawnerActivateType>(spawner->activate_type) !=
                    EnemyManagerDefs::SpawnerActivateType::None &&
                std::none_of(rows.begin(), rows.end(),
                             [spawner](const auto* row) { return row->enemy_id == spawner->enemy_id; }))
                rows.push_back(spawner);
    return rows;
}

// Gathers the uids named by the wave 1 rows, then walks the quest's spawners and picks those whose
// uid was named. The result follows the order of the spawner list, not that of the naming.
std::vector<const KorvoMasterData::MasterEnemySpawner*> EnemyGalleryQuestFlow::SplitTargetRows(
    const MapManager& maps) const {
    std::set<int> named;
    for (const KorvoMasterData::MasterEnemySpawner* row : WaveOneRows(maps))
        if (row->SpawnTargetQuestAreaUIDs)
            named.insert(row->SpawnTargetQuestAreaUIDs->begin(), row->SpawnTargetQuestAreaUIDs->end());
    std::vector<const KorvoMasterData::MasterEnemySpawner*> targets;
    for (const KorvoMasterData::MasterQuestAreaResource* area : maps.GetSelectedQuestAreaResourceList())
        for (const KorvoMasterData::MasterEnemySpawner* spawner :
             maps.GetEnemySpawnRows(questId_, area->area))
            if (spawner->quest_area_uid != 0 && named.erase(spawner->quest_area_uid) > 0)
                targets.push_back(spawner);
    return targets;
}

Task<void> EnemyGalleryQuestFlow::LoadQuestEnemiesAsync(MapManager& maps) {
    EnemyManager* enemies = EnemyManager::Instance();
    IngameManagerBase* catalogue = gameObject()->GetComponent<EnemyGalleryQuestIngameManager>();
    const EnemyManager::AreaRows& areas = maps.GetSelectedQuestAreaResourceList();
    co_await enemies->LoadEnemyObjectsAsync(areas, maps);
    enemies->CollectEnemyObjectInfomations();
    // Sums the need per kind first, because several rows can share a kind while each kind is
    // registered once. Two wave 1 rows of one kind need 4, and a split target of the same kind
    // with num_max_enemy 3 adds 6, which makes a pool of 10.
    std::map<EnemyDefs::Kind, int> kinds;
    for (const KorvoMasterData::MasterEnemySpawner* row : WaveOneRows(maps))
        kinds[enemies->GetEnemyData(row->enemy_id).EnemyKind()] += kGalleryQuestEachRow;
    // Room for the children of every split of the two of each row.
    for (const KorvoMasterData::MasterEnemySpawner* row : SplitTargetRows(maps))
        kinds[enemies->GetEnemyData(row->enemy_id).EnemyKind()] += kGalleryQuestEachRow * row->num_max_enemy;
    for (const auto& [kind, count] : kinds)
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(kind), kind, count);
    // A kind that already has a pool keeps it at its size. The others get the default count once
    // for each of the two copies.
    for (const EnemyZakoLentKind& kind : enemies->GetZakoLentKinds(areas, maps))
        if (!catalogue->Pool()->IsRegisterAttackPool(kind.kind))
            catalogue->Pool()->RegisterAttackPool(kind.kind, kGalleryQuestEachRow * kind.defaultCount);
}

// The enemies are loaded in two steps: the common pieces before the map start, the quest's own
// kinds after it, as those depend on the areas selected for the quest.
Task<void> EnemyGalleryQuestFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        LoadSampleMasterData();
        auto* catalogue = gameObject()->GetComponent<EnemyGalleryQuestIngameManager>();
        const std::vector<Loaded> pieces = GalleryQuestPieces();
        // No kinds and a capacity of 0: this call makes the pool set but no pools, and
        // LoadQuestEnemiesAsync fills it later with sizes that fit the quest.
        co_await LoadEnemyFieldAsync(*catalogue, {}, 0, token, pieces);
        const bool started = co_await StartSampleDeckOnMapAsync(1, token, questId_);
        if (!started) co_return;
        MapManager* maps = MapManager::Instance();
        co_await LoadQuestEnemiesAsync(*maps);
        co_await BringPlayersInAsync(token);
        SetMapViewWidth(kGalleryQuestViewWidth);
        EnemyManager::Instance()->StartIngame();
        costumes_.Initialize();
        MapObject* map = maps->GetMapObject(kPlayerMapId);
        // The spawners that a split calls on are put on the map before the first pudding, so they
        // are there when one dies.
        for (const KorvoMasterData::MasterEnemySpawner* row : SplitTargetRows(*maps))
            map->InstanceSpecifiedEnemySpawner(*row);
        const Vector3 playerPosition = PlayerManager::Instance()->GetPlayerById(1)->transform()->position();
        std::uint16_t id = 0;
        // Counts rows, not monsters, since both copies use the same value. Spot 3 gives index 3
        // for the first copy and 17 for the second: the same column, two rows of spots apart. Spot
        // 14 starts over at the first place.
        int spot = 0;
        // Nothing in this loop suspends, so all monsters are placed before an update method sees
        // the list filled.
        for (const KorvoMasterData::MasterEnemySpawner* row : WaveOneRows(*maps))
            for (int copy = 0; copy < kGalleryQuestEachRow; ++copy) {
                // The two of a row stand apart: one in the first two rows of spots, one in the last two.
                const int index = (spot % 14) + (copy == 0 ? 0 : 14);
                // A row that starts others (the pudding's split) keeps its spawner row.
                EnemyObject* enemy =
                    PlaceStandInEnemy(*map, row->enemy_id, ++id, playerPosition + GalleryQuestSpot(index),
                                      row->SpawnTargetQuestAreaUIDs ? row : nullptr);
                // A refused monster joins none of the lists below, though its id stays used.
                if (!enemy) continue;
                enemy->Play();
                monsters_.emplace_back(enemy);
                // Marks it as known, or FollowSplits would take it for a child.
                seen_.insert(enemy);
                const auto* small = dynamic_cast<const EnemySpriteSmallObject*>(enemy);
                // Puddings and lucky monsters are told by the class of their behaviour, not by
                // enemy id, so this holds for any quest.
                if (small && dynamic_cast<const EnemyZakoProcessViciousPudding*>(small->ActionProcesser()))
                    puddings_.push_back(
                        {ObjectRef<EnemyObject>(enemy), row->enemy_id, enemy->GetCenterPosition()});
                if (small && dynamic_cast<const EnemyZakoProcessLuckyMonster*>(small->ActionProcesser()))
                    luckies_.push_back({ObjectRef<EnemyObject>(enemy), row->enemy_id});
                // The test for an empty reference leaves the buff to the first monster of the row;
                // its second copy stays as it is.
                if (row->enemy_id == kGalleryDogRow && !dogged_) dogged_ = enemy;
                if (copy == kGalleryQuestEachRow - 1) ++spot;
            }
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(kGalleryQuestTag) + "Quest " + std::to_string(questId_) + ": " +
                        error.what());
    }
}

void EnemyGalleryQuestFlow::NoteFirstAct(ZakoKind kind, const std::string& what) {
    // insert reports whether the kind is new, so each kind gets one line in the whole run, for
    // whichever act is noted first.
    if (!acted_.insert(kind).second) return;
    Debug::Log(std::string(kGalleryQuestTag) + NameOf(kind) + " first act at frame " +
               std::to_string(Time::frameCount()) + ": " + what);
}

// Compares the objects now in use with those of the last frame. Entries that were destroyed,
// released or switched off are counted as ended and dropped first; what is then found in use and
// not on the list is counted as lent. An object dropped here is counted anew when it is lent
// again.
void EnemyGalleryQuestFlow::FollowAttackObjects() {
    for (auto it = inUse_.begin(); it != inUse_.end();) {
        const EnemyAttackObject* object = it->Get();
        if (object && !object->IsReleased() && object->gameObject()->activeInHierarchy()) {
            ++it;
            continue;
        }
        ++ended_;
        it = inUse_.erase(it);
    }
    for (EnemyAttackObject* object : FindObjectsByType<EnemyAttackObject>()) {
        // The evil star's charge is part of the monster, not an object it lends.
        if (object->IsReleased() || dynamic_cast<const EnemyAttackEvilStarWallBouns*>(object)) continue;
        const bool known = std::any_of(inUse_.begin(), inUse_.end(),
                                       [object](const auto& ref) { return ref.Get() == object; });
        // Already counted when it came into use.
        if (known) continue;
        inUse_.emplace_back(object);
        ++lent_;
        // The object counts as lent even if its kind can't be told; only the first-act line needs
        // the kind.
        if (const std::optional<ZakoKind> kind = KindOf(*object)) NoteFirstAct(*kind, AttackClassOf(*object));
    }
}

// Looks for acts that lend no attack object. Each check asks for one behaviour class, and the cast
// yields null for the others, also when the monster itself is gone.
void EnemyGalleryQuestFlow::FollowArrivalsAndDashes() {
    for (const ObjectRef<EnemyObject>& ref : monsters_) {
        const auto* monster = dynamic_cast<const EnemySpriteSmallObject*>(ref.Get());
        if (!monster) continue;
        if (const auto* arrival =
                dynamic_cast<const EnemyZakoProcessFallingBase*>(monster->ActionProcesser())) {
            // A landing is the change from falling to not falling: the monster is remembered while
            // it falls, and erase succeeds once, in the first frame after. One never seen falling
            // is not reported as landed.
            if (arrival->Arrival().Falling())
                falling_.insert(monster);
            else if (falling_.erase(monster) > 0)
                NoteFirstAct(monster->EnemyData()->ZakoAIKind(), "landed");
        }
        // The boar's dust object stands for its dash.
        if (const auto* boar = dynamic_cast<const EnemyZakoProcessWildBoar*>(monster->ActionProcesser()))
            if (boar->Dust())
                NoteFirstAct(monster->EnemyData()->ZakoAIKind(), EnemyBoarDashEffect::kTypeName);
        if (const auto* mummy = dynamic_cast<const EnemyZakoProcessGiantMummy*>(monster->ActionProcesser()))
            if (mummy->IsDashing()) NoteFirstAct(monster->EnemyData()->ZakoAIKind(), "dash");
        // The charge belongs to the star itself and is switched on and off, so being enabled is
        // the sign, not being there.
        if (const auto* star = dynamic_cast<const EnemyZakoProcessEvilStar*>(monster->ActionProcesser()))
            if (star->WallBouns() && star->WallBouns()->enabled())
                NoteFirstAct(monster->EnemyData()->ZakoAIKind(), "charge");
    }
}

// Acts on two frames only: at 1200 it adds the buff and asks for the costume, at the computed end
// it clears the buff. If the monster is dead or gone, neither happens.
void EnemyGalleryQuestFlow::DogifyAtItsFrame() {
    EnemyObject* monster = dogged_.Get();
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!monster || monster->isDead || !master) return;
    if (Time::frameCount() == kGalleryDogFrame) {
        const KorvoMasterData::MasterInGameBuff* buff = nullptr;
        if (const auto* buffs = master->GetMasterInGameBuffs())
            for (const KorvoMasterData::MasterInGameBuff& row : *buffs)
                if (row.ID() == kGalleryDogBuff) buff = &row;
        // Without the buff's row dogEndFrame_ stays 0, so neither the end nor the costume is
        // waited for.
        if (!buff) return;
        // A buff is made of effect rows, and each one is added by itself.
        for (const KorvoMasterData::MasterInGameBuffEffectSet* effect :
             master->GetMasterInGameBuffEffectSetsByBuffId(kGalleryDogBuff))
            monster->BuffProcesser().AddInGameBuffEffect(nullptr, *buff, *effect, false, nullptr);
        // Counted from the frame the buff lands: a duration of 300 frames would end it at 1500.
        dogEndFrame_ = kGalleryDogFrame + static_cast<long>(buff->DurationFrame());
        costumes_.RequestCheckDogfiEnemy(1, *monster, nullptr);
    } else if (dogEndFrame_ != 0 && Time::frameCount() == dogEndFrame_) {
        monster->BuffProcesser().ClearInGameBuff(kGalleryDogBuff, InGameBuffEffectDetailDefs::Kind::Dogify);
    }
}

// Has two states. With no costume held it looks for one in use, but only after the buff has
// landed; with one held it waits for the release and then logs the span.
void EnemyGalleryQuestFlow::FollowDogCostume() {
    if (!costume_) {
        if (dogEndFrame_ == 0 || !dogged_) return;
        for (EnemyDogifyBuffViewer* costume : FindObjectsByType<EnemyDogifyBuffViewer>())
            if (!costume->IsReleased()) costume_ = costume;
        return;
    }
    if (!costume_->IsReleased()) return;
    Debug::Log(std::string(kGalleryQuestTag) + "Dog costume on enemy " + std::to_string(kGalleryDogRow) +
               " from frame " + std::to_string(kGalleryDogFrame) + " to " +
               std::to_string(Time::frameCount()));
    // Clearing both the reference and the end frame returns to the idle state, so the search does
    // not start again and the line appears once.
    costume_.Reset();
    dogEndFrame_ = 0;
}

// The escape is noticed while the monster is still on the map and confirmed when it is gone. A
// monster that vanishes without having started one is dropped silently.
void EnemyGalleryQuestFlow::FollowLuckyEscapes() {
    for (Lucky& lucky : luckies_) {
        const auto* monster = dynamic_cast<const EnemySpriteSmallObject*>(lucky.monster.Get());
        if (monster && !monster->IsReleased()) {
            const auto* behaviour =
                dynamic_cast<const EnemyZakoProcessLuckyMonster*>(monster->ActionProcesser());
            if (behaviour && behaviour->IsAlreadyStartWithdrawl()) {
                if (!lucky.escaping) NoteFirstAct(ZakoKind::LuckyMonster, "escape");
                lucky.escaping = true;
            }
            continue;
        }
        // From the kill frame on, a monster that goes may have been killed, so it is no longer
        // reported as escaped.
        if (lucky.escaping && Time::frameCount() < kGalleryQuestKillFrame)
            Debug::Log(std::string(kGalleryQuestTag) + NameOf(ZakoKind::LuckyMonster) + " " +
                       std::to_string(lucky.row) + " escaped at frame " + std::to_string(Time::frameCount()));
        lucky.escaping = false;
        // Lets go of the monster, so that a pooled object lent again is not followed as this one,
        // and with the flag cleared the line can't repeat.
        lucky.monster.Reset();
    }
}

// Runs every frame for the sake of the centres, though children are looked for only from the kill
// frame on. Each new monster goes to the nearest dead pudding that has not split: with puddings at
// x 0 and 10, a child at x 3 compares 9 with 49 and belongs to the first.
void EnemyGalleryQuestFlow::FollowSplits() {
    for (Pudding& pudding : puddings_)
        if (const EnemyObject* monster = pudding.monster.Get(); monster && !monster->isDead)
            pudding.centre = monster->GetCenterPosition();
    if (Time::frameCount() < kGalleryQuestKillFrame) return;
    std::map<Pudding*, int> children;
    for (EnemyObject* monster : FindObjectsByType<EnemyObject>()) {
        // The active check comes first on purpose: a pooled monster still waiting is not entered
        // in seen_ and can count as new when it is switched on.
        if (!monster->gameObject()->activeInHierarchy() || !seen_.insert(monster).second) continue;
        Pudding* parent = nullptr;
        for (Pudding& pudding : puddings_) {
            const EnemyObject* dead = pudding.monster.Get();
            // A pudding whose reference is empty counts as dead, because its object may be gone
            // before the children show up.
            if (pudding.split || (dead && !dead->isDead)) continue;
            const Vector3 at = monster->GetCenterPosition();
            // Squared distances order the same way as real ones and need no root.
            if (!parent || (at - pudding.centre).sqrMagnitude() < (at - parent->centre).sqrMagnitude())
                parent = &pudding;
        }
        if (parent) ++children[parent];
    }
    for (const auto& [pudding, count] : children) {
        // Set only after all new monsters have been assigned; set any earlier, it would shut out
        // the siblings that appear in the same frame.
        pudding->split = true;
        Debug::Log(std::string(kGalleryQuestTag) + NameOf(ZakoKind::ViciousPudding) + " " +
                   std::to_string(pudding->row) + " split into " + std::to_string(count) + " at frame " +
                   std::to_string(Time::frameCount()));
    }
}

// Puts player 1 back to full HP at each step, so that damage does not add up over the long run.
void EnemyGalleryQuestFlow::FixedUpdate() {
    if (monsters_.empty()) return;
    if (Player* player = PlayerManager::Instance()->GetPlayerById(1))
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
    DogifyAtItsFrame();
    if (Time::frameCount() != kGalleryQuestKillFrame) return;
    // Deals each living monster its current HP as damage, so it goes through the usual damage path
    // instead of being removed.
    for (const ObjectRef<EnemyObject>& ref : monsters_)
        if (EnemyObject* monster = ref.Get(); monster && !monster->isDead)
            monster->ReduceHpByDamage(static_cast<int>(monster->GetHp()), 0.0f, false);
}

// The order settles ties: arrivals and dashes are checked before attack objects, so when a kind
// shows both for the first time in one frame, the landing or dash is logged as its first act.
void EnemyGalleryQuestFlow::LateUpdate() {
    if (monsters_.empty()) return;
    DrawPlayerStandIns();
    FollowArrivalsAndDashes();
    FollowSplits();
    FollowAttackObjects();
    FollowLuckyEscapes();
    FollowDogCostume();
    // Rebuilt each frame, as the totals must be at hand when the scene is torn down.
    endLine_ = std::string(kGalleryQuestTag) + "Frame " + std::to_string(Time::frameCount()) +
               ": attack objects lent " + std::to_string(lent_) + ", ended " + std::to_string(ended_);
}

void EnemyGalleryQuestFlow::OnDestroy() {
    costumes_.Dispose();
    // Still empty if LateUpdate never ran with a monster placed, which is reported as an error
    // rather than as zero totals.
    if (endLine_.empty())
        Debug::LogError(std::string(kGalleryQuestTag) + "The monsters of quest " + std::to_string(questId_) +
                        " never started on map 1");
    else
        Debug::Log(endLine_);
}

}  // namespace

// The quest id goes to the flow's constructor, and thus is set before Start uses it. Catalogue and
// flow share one object because the flow looks the catalogue up there.
void BuildEnemyGalleryQuest(Scene&, int questId) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    stick->AddComponent<DevVirtualStick>();
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    flow->AddComponent<EnemyGalleryQuestIngameManager>();
    flow->AddComponent<EnemyGalleryQuestFlow>(questId);
}
