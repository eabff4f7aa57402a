#pragma once
// The skill processes on the real parts: the attack objects' fixture (sample master data, the
// sample deck's players 1 and 2 in Control, the skill and enemy managers, the real pools with the
// rocks' templates) plus the map manager with quest 10002's first map current, sample enemies of
// the fire slime's template registered on that map, and each player's process host.
#include <memory>
#include <string>
#include <vector>

#include "AttackFixture.h"
#include "FireWandBuffs.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "masterdata/MasterDataFile.h"
#include "masterdata/tables/SpawnerTables.h"

namespace skillprocesstest {

using attacktest::Kind;
using SkillKind = SkillDefs::Kind;
using engine::Vector3;

// A breakable object standing at a position (the field's breakables are not built yet).
class StandingBreakable final : public IBreakableObject {
  public:
    explicit StandingBreakable(Vector3 position) : position_(position) {
        id_ = BreakableObjectManager::Instance()->AddBreakableObject(*this);
    }
    ~StandingBreakable() override {
        if (BreakableObjectManager* manager = BreakableObjectManager::Instance())
            manager->RemoveBreakableObject(id_);
    }
    Vector3 GetWorldPosition() const override { return position_; }
    Vector3 GetLocalPosition() const override { return position_; }
    std::uint16_t GetObjectUUID() const override { return id_; }
    float GetObjectScale() const override { return 1.0f; }
    void SetVisible(bool) override {}

  private:
    Vector3 position_;
    std::uint16_t id_ = 0;
};

// Holds enemies where they stand (the rocks' blows would carry them off): each step puts the
// transform and the body back and stops the body, so a push or a knockback of the last step
// leaves nothing behind.
class EnemyStand final : public engine::Behaviour {
  public:
    void Hold(EnemyObject& enemy, Vector3 position) {
        for (auto& [ref, at] : holds)
            if (ref.Get() == &enemy) {
                at = position;
                Put(enemy, position);
                return;
            }
        holds.emplace_back(engine::ObjectRef<EnemyObject>(&enemy), position);
    }

  protected:
    void FixedUpdate() override {
        for (auto& [ref, at] : holds)
            if (EnemyObject* enemy = ref.Get()) Put(*enemy, at);
    }

  private:
    static void Put(EnemyObject& enemy, Vector3 position) {
        enemy.transform()->SetPosition(position);
        if (auto* body = enemy.GetComponent<engine::Rigidbody2D>()) {
            body->SetPosition(engine::Vector2(position.x, position.y));
            body->SetVelocity(engine::Vector2(0.0f, 0.0f));
        }
    }

  private:
    std::vector<std::pair<engine::ObjectRef<EnemyObject>, Vector3>> holds;
};

class SkillProcessTest : public attacktest::AttackTest {
  protected:
    static constexpr std::int64_t kEnemyHp = 1000000;

    void SetUp() override {
        AttackTest::SetUp();
        if (HasFatalFailure()) return;
        mapManager = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
        mapManager->UseMasterData(&Sample());
        Steps(2);
        mapManager->SetRandomSeed(7);
        mapManager->SetupQuestAreaResourceList(10002);
        mapManager->SetMapObjectByQuestId(false);
        ASSERT_TRUE(StepUntil([&] { return mapManager->GetStatus() == MapManager::Phase::Stable; }, 600));
        mapManager->SetMapProgressInfoByHost(1, 0, 0, MapManager::MapSyncPhase::ChangeMap);
        ASSERT_TRUE(StepUntil([&] { return mapManager->StabledMapId() == 1; }, 600));
        map = mapManager->GetCurrentMapObject();
        ASSERT_NE(map, nullptr);
        start = mapManager->GetMapStartPosition(1);
        for (const InitialPlayerParamNetworkObject& deck : PartyDecks()) {
            const int id = deck.PlayerId;
            Player* player = players->GetPlayerById(id);
            player->transform()->SetPosition(start + Vector3(0.0f, 3.0f * static_cast<float>(id - 1), 0.0f));
            // Each test gives its kinds: the weapon skill of the set-up goes.
            player->playerSkills->DebugResetAttackSkills();
            PlayerSkillProcesser::AddTo(*player);
        }
        stand = engine::GameObject::Create("EnemyStand")->AddComponent<EnemyStand>();
        Step();
        game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    }

    void TearDown() override {
        breakables.clear();
        AttackTest::TearDown();
    }

    static const KorvoMasterData::MasterDataFileTables& Sample() {
        static const KorvoMasterData::MasterDataFileTables tables(KORVO_MASTERDATA_DATABASE,
                                                                  KORVO_MASTERDATA_PASSWORD);
        return tables;
    }

    Player* PlayerOf(int id = 1) const { return players->GetPlayerById(id); }
    PlayerSkillProcesser* Host(int id = 1) const {
        return PlayerOf(id)->gameObject()->GetComponent<PlayerSkillProcesser>();
    }
    PlayerSkills& Skills(int id = 1) const { return *PlayerOf(id)->playerSkills; }
    PlayerSkillProcessBase* Process(SkillKind kind, int id = 1) const { return Host(id)->GetProcess(kind); }
    Vector3 Center(int id = 1) const { return PlayerOf(id)->GetCenterPosition(); }

    // An enemy of the row (101, or 105 for a boss) standing at the position with HP enough for every
    // test, registered on the map.
    EnemyObject* AddEnemy(Vector3 position, int row = 101) {
        EnemyObject* enemy = MakeEnemy(position, ++lastEnemyId, row);
        stand->Hold(*enemy, position);
        enemy->Hp = kEnemyHp;
        map->GetEnemyDictionary().GetOrAdd(4).Set(lastEnemyId, enemy);
        return enemy;
    }

    // An enemy whose centre stands at the offset from the owner's centre.
    EnemyObject* AddEnemyCentredAt(Vector3 offset) {
        EnemyObject* enemy = AddEnemy(Center() + offset);
        const Vector3 lift = enemy->GetCenterPosition() - enemy->transform()->position();
        MoveEnemy(*enemy, Center() + offset - lift);
        return enemy;
    }

    StandingBreakable& AddBreakable(Vector3 position) {
        breakables.push_back(std::make_unique<StandingBreakable>(position));
        return *breakables.back();
    }

    // Lent objects of the kinds (all in their pools when 0).
    int LentOf(std::initializer_list<Kind> kinds) const {
        int lent = 0;
        for (Kind kind : kinds)
            lent += 5 - Idle(kind);
        return lent;
    }

    // Moves a standing enemy.
    void MoveEnemy(EnemyObject& enemy, Vector3 position) { stand->Hold(enemy, position); }

    // The lent objects of the kind (first: the first of them, or null).
    template <class T>
    static std::vector<T*> Active(Kind kind) {
        std::vector<T*> active;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased() && object->LoadedObjects() == kind) active.push_back(object);
        return active;
    }
    template <class T>
    static T* FirstActive(Kind kind) {
        const std::vector<T*> active = Active<T>(kind);
        return active.empty() ? nullptr : active.front();
    }

    MapManager* mapManager = nullptr;
    EnemyStand* stand = nullptr;
    MapObject* map = nullptr;
    Vector3 start;
    std::uint16_t lastEnemyId = 0;
    std::vector<std::unique_ptr<StandingBreakable>> breakables;
};

// The tests of one process class: Follow gives the owner the kind's skill at the level, with the
// buff skills as its own, begins its processes and returns the kind's process as that class.
template <class ProcessClass>
class FollowedProcessTest : public SkillProcessTest {
  protected:
    ProcessClass* Follow(SkillKind kind, int level, const std::vector<int>& buffs = {}) {
        firewandtest::OwnBuffs(*PlayerOf(), buffs, players->PartyBuffParams());
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<ProcessClass*>(Process(kind));
    }
};

}  // namespace skillprocesstest
