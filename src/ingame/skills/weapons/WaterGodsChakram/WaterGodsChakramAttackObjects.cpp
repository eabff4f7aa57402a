#include "ingame/skills/weapons/WaterGodsChakram/WaterGodsChakramAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillEvolvedExWaterGodsChakramSmallBullet.h"
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillExWaterGodsChakramBullet.h"
#include "ingame/skills/weapons/WaterGodsChakram/PlayerSkillProcessExWaterGodsChakram.h"

std::vector<AttackObjectTable::Entry> WaterGodsChakramAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Chakram = EquipmentSkillExWaterGodsChakramBullet;
    using SmallChakram = EquipmentSkillEvolvedExWaterGodsChakramSmallBullet;
    using Process = PlayerSkillProcessExWaterGodsChakram;
    using Sub = Process::EvolvedSubEffectIndex;
    // One chakram class serves both the normal and the evolved object kind, so its line lists two
    // kinds; the other two lines belong to the evolved skill alone.
    return {
        // A chakram of the sweep has no target: it stands at its start, then flies back to its owner.
        {"EquipmentSkillExWaterGodsChakramBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::ESExWaterGodsChakramBullet, SkillKind::ExWaterGodsChakram},
          {Kind::ESEExWaterGodsChakramBullet, SkillKind::EvolvedExWaterGodsChakram}},
         [](engine::ComponentRegistry& registry) {
             // The four names match the members that the class header lists as template fields.
             registry.Register<Chakram>(
                 "EquipmentSkillExWaterGodsChakramBullet",
                 AttackSkillCommonBaseFields<Chakram>()
                     .Field("directionOffsetTransform", &Chakram::directionOffsetTransform)
                     .Field("colliderGenerator", &Chakram::colliderGenerator)
                     .Field("puppetObjectRootTransform", &Chakram::puppetObjectRootTransform)
                     .Field("puppetObjectList", &Chakram::puppetObjectList));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // With no process to ask, the row itself tells whether it is evolved; a normal row
             // thus yields a PuppetScaleRate of 0.
             const Process::ExtraParam extra =
                 Process::CreateBulletExtraParam(params, params.IsNormalEvolved());
             // The cast is unchecked and relies on this line pairing the function with its own
             // class. The process and the road row are both null: with no process to call back, no
             // road can be asked for. The default TargetInfo has kind None, which counts as lost
             // from the start.
             static_cast<Chakram&>(object).Setup(playerId, &params, attackPower, shieldDamageRate, nullptr,
                                                 Chakram::TargetInfo{}, extra.ArcHeight, false, nullptr,
                                                 extra.PuppetScaleRate);
         },
         {},
         {}},
        // A small chakram of the sweep hovers at angle 90, then flies up.
        {"EquipmentSkillEvolvedExWaterGodsChakramSmallBullet",
         AttackObjectBases::CommonBullet(),
         {{Kind::ESEExWaterGodsChakramSmallBullet, SkillKind::EvolvedExWaterGodsChakram}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<SmallChakram>(
                 "EquipmentSkillEvolvedExWaterGodsChakramSmallBullet",
                 AttackSkillCommonBaseFields<SmallChakram>()
                     .Field("rig", &SmallChakram::rig)
                     .Field("damageColliderGenerator", &SmallChakram::damageColliderGenerator)
                     .Field("damageHitCollider", &SmallChakram::damageHitCollider)
                     .Field("wallHitColliderGenerator", &SmallChakram::wallHitColliderGenerator)
                     .Field("wallHitColliderObject", &SmallChakram::wallHitColliderObject));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The small chakram's figures sit in a sub-effect of the evolved row. If that lookup
             // gives nothing, the given row is used itself and its positions are read in the small
             // chakram's layout.
             const Skill::LevelParams* row =
                 PlayerSkillProcessBase::SubEffect(params, static_cast<int>(Sub::SmallBullet));
             if (!row) row = &params;
             const Process::SmallBulletExtraParam extra = Process::CreateSmallBulletExtraParam(*row);
             // One object stands for a whole ring, so ShotNum goes unused and the angle is fixed
             // instead of coming from SmallBulletAngle, which in a ring of 4 would give index 0
             // the angle 0.
             static_cast<SmallChakram&>(object).Setup(playerId, row, attackPower, shieldDamageRate, 90.0f, 0,
                                                      extra.StopSeconds, extra.IsEnableWallHitBounce);
         },
         {},
         {}},
        CommonStationalEntry({{Kind::ESEExWaterGodsChakramWaterRoad, SkillKind::EvolvedExWaterGodsChakram}},
                             static_cast<int>(Sub::WaterRoad), "WaterRoad", false, true),
    };
}
