#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeStockLeaf.h"

#include "engine/object/Transform.h"

void EquipmentSkillWoodBattleAxeStockLeaf::Setup(int playerId, const ::Skill::LevelParams* param,
                                                 engine::Transform* parent, float leafScale) {
    AttackSkillCommonBase::Setup(playerId, param, 0.0f, 0.0f, 0.0f, false, true, false, false, nullptr,
                                 nullptr, true);
    parentTransform = engine::ObjectRef<engine::Transform>(parent);
    scaleRate = leafScale;
}

void EquipmentSkillWoodBattleAxeStockLeaf::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    // Not made a child of the owner (a pooled leaf would go with the owner's object): it starts on
    // the owner and its process places it about the owner at every frame.
    if (const engine::Transform* parent = parentTransform.Get()) transform()->SetPosition(parent->position());
    transform()->SetLocalScale(engine::Vector3(scaleRate, scaleRate, scaleRate));
}

void EquipmentSkillWoodBattleAxeStockLeaf::Reset() {
    parentTransform = {};
    scaleRate = 1.0f;
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillWoodBattleAxeStockLeaf::UpdatePosition(engine::Vector3 position) {
    transform()->SetPosition(position);
}

engine::Vector3 EquipmentSkillWoodBattleAxeStockLeaf::GetPosition() const {
    return transform()->position();
}
