#pragma once
// Registers the attack objects' component types for templates and clones: the common bases
// (AttackSkillCommonBullet, AttackSkillCommonStational, AttackSkillCommonEffect,
// AttackSkillCommonParticleCollider) and every class of the attack-object table.
namespace engine {
class ComponentRegistry;
}

void RegisterAttackSkillComponents(engine::ComponentRegistry& registry);
