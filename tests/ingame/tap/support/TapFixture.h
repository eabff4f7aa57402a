#pragma once
// The tap items on the real parts: the skill processes' fixture (sample master data or a patched
// copy, the sample deck's players 1 and 2 in Control on quest 10002's first map, whose area draws
// from tap-item lottery 1, the real pools and frame loop) plus the drop-item registry, the tap-item
// manager (stable), each player's item-skill host, the box's template from content and the
// templates of the built items' objects, the attack objects pooled as loading.table reserves them.
#include <memory>
#include <string>

#include "SkillProcessFixture.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/tap/TapComponents.h"
#include "ingame/tap/framework/ITatsumakiInfoProvider.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"
#include "ingame/tap/framework/ItemSkillProcesser.h"
#include "ingame/tap/framework/TapItemManager.h"
#include "ingame/tap/items/Box/TapItemMapObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/TestRoom.h"

namespace taptest {

using attacktest::Kind;
using engine::Vector3;
using SkillKind = SkillDefs::Kind;

// A tornado standing still, registered as the tornado item registers itself.
class StillTornado final : public ITatsumakiInfoProvider {
  public:
    int owner = 1;
    int id = 0;
    float life = 600.0f;
    bool local = true;
    Vector3 position;
    float power = 0.5f;

    int OwnerPlayerId() const override { return owner; }
    int TatsumakiId() const override { return id; }
    float InitialLifeTime() const override { return life; }
    TapItemManager::TatsumakiInfo::Parameter GetSkillParameter() const override {
        TapItemManager::TatsumakiInfo::Parameter parameter;
        parameter.PlayerId = owner;
        parameter.IsLocalPlayer = local;
        parameter.Position = position;
        parameter.Radius = 1.5f;
        return parameter;
    }
    float GetInhalePower(const EnemyObject&) const override { return power; }
};

class TapTest : public skillprocesstest::SkillProcessTest {
  protected:
    void SetUp() override {
        SkillProcessTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterTapComponents(registry_);
        drops = engine::GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
        items = engine::GameObject::Create("TapManager")->AddComponent<TapItemManager>();
        Steps(2);
        if (ExpectStable()) {
            ASSERT_TRUE(items->IsStable());
        }
        for (int id : {1, 2})
            ItemSkillProcesser::AddTo(*PlayerOf(id));
        const std::string path =
            std::string(KORVO_SOURCE_DIR) + "/content/assets/" + std::string(kIngameAssetRoot) + "/" +
            std::string(IngameManagerBase::IngameCommonResources()[Kind::TapItemMapObject].address);
        ingame->RegisterActualLoadedObject(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::LoadFile(path)));
        for (const ItemSkillProcessTable::Entry& entry : ItemSkillProcessTable::Default().Entries())
            for (const LoadingTarget::Pair& pool : entry.reservedAttack) {
                if (!entry.factory) continue;
                RegisterContentTemplate(pool.kind);
                if (ItemSkillProcessTable::Default().AttackObjects().Find(pool.kind))
                    ingame->Pool()->RegisterAttackPool(pool.kind, pool.count);
            }
    }

    // False for a test of a refused set-up.
    virtual bool ExpectStable() const { return true; }

    // A room of two devices, its server clock at `serverTime`; this device acts for the party.
    void JoinRoom(std::int32_t serverTime) {
        room->SetServerTime(serverTime);
        photon = engine::GameObject::Create("KorvoPhotonManager")->AddComponent<KorvoPhotonManager>();
        photon->SetRoomService(room->Join(1));
        room->Join(2);
        players->SetMultiPlayFlag(true, true, PlayerOf(1)->PhotonActorId);
    }

    ItemSkillProcesser* Processer(int id = 1) const {
        return PlayerOf(id)->gameObject()->GetComponent<ItemSkillProcesser>();
    }

    // A box dropped at the position on map 1, as a killed enemy of spawner 4 leaves it.
    TapItemMapObject* DropBox(Vector3 position, std::uint16_t enemyId = 1) {
        auto* box = ingame->InstantiateLoadedObject<TapItemMapObject>(Kind::TapItemMapObject, position,
                                                                      engine::Quaternion::identity, nullptr);
        if (box) box->SetupByEnemy(1, 4, enemyId, 0);
        return box;
    }

    DropItemObjecctManager* drops = nullptr;
    TapItemManager* items = nullptr;
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = nullptr;
};

}  // namespace taptest
