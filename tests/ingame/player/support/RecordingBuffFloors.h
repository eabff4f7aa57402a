#pragma once
// A floor lender that records what the battle-timing buffs lend, end and send back: each floor a
// plain object at the place the lender is asked for, gone when it is sent back.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/IBuffFloorObjects.h"

namespace bufftest {

class FloorStandIn : public engine::Behaviour {};

class RecordingBuffFloors : public IBuffFloorObjects {
  public:
    struct Lent {
        SkillDefs::Kind kind;
        int level;
        Switches switches;
        engine::Vector3 at;
        engine::ObjectRef<engine::Behaviour> floor;
    };

    engine::ObjectRef<engine::Behaviour> Lend(Player& player, const Skill::LevelParams& params,
                                              const Switches& switches) override {
        engine::GameObject* object = engine::GameObject::Create("FloorStandIn");
        object->transform()->SetPosition(player.GetCenterPosition());
        auto* floor = object->AddComponent<FloorStandIn>();
        lent.push_back({params.SkillKind(), params.Level(), switches, player.GetCenterPosition(), floor});
        return floor;
    }
    void BeginEnding(engine::Behaviour& floor) override { endings.push_back(&floor); }
    void Disappear(engine::Behaviour& floor) override {
        ++returned;
        engine::Destroy(floor.gameObject());
    }

    int LentOf(SkillDefs::Kind kind) const {
        int count = 0;
        for (const Lent& one : lent)
            count += one.kind == kind ? 1 : 0;
        return count;
    }

    std::vector<Lent> lent;
    std::vector<engine::Behaviour*> endings;
    int returned = 0;
};

}  // namespace bufftest
