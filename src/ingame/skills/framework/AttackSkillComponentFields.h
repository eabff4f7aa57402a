/*
 * Builds the field lists that tie template names to members of the attack-object bases. The lists
 * stack: the AttackSkillCommonBase one starts from the AttackSkillObject one, so a class can take
 * the list of its nearest base and needs no second call for the fields further up.
 */
#pragma once
// The template fields of the attack-object bases, for the registrations of their classes.
#include "engine/templates/ComponentFields.h"
#include "ingame/core/SpineAccessHelperFields.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObject.h"

template <class T>
engine::ComponentFields<T> AttackSkillObjectFields() {
    engine::ComponentFields<T> fields;
    fields.Field("alphaParticles", &AttackSkillObject::alphaParticles)
        .Field("alphaSprites", &AttackSkillObject::alphaSprites)
        .Field("psRateOverTimeReductionRate", &AttackSkillObject::psRateOverTimeReductionRate)
        .Field("psRateOverDistanceReductionRate", &AttackSkillObject::psRateOverDistanceReductionRate)
        .Field("DisableSubSkillRenderers", &AttackSkillObject::DisableSubSkillRenderers);
    return fields;
}

// T has to derive from AttackSkillCommonBase, as the member pointers name that class and
// spineAccessHelper is looked up through T.
template <class T>
engine::ComponentFields<T> AttackSkillCommonBaseFields() {
    engine::ComponentFields<T> fields = AttackSkillObjectFields<T>();
    fields.Field("spriteRenderer", &AttackSkillCommonBase::spriteRenderer)
        .Field("particles", &AttackSkillCommonBase::particles)
        .Field("wallHitCollider", &AttackSkillCommonBase::wallHitCollider)
        .Field("damageCollider", &AttackSkillCommonBase::damageCollider);
    AddSpineAccessHelperFields<T>(fields, &T::spineAccessHelper);
    return fields;
}
