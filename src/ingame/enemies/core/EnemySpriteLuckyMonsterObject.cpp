/*
 * Ties the life of an aura object to the monster that wears it. Play borrows the aura from the
 * ingame manager and hands it the monster to attach to, and Release removes it; an ObjectRef links
 * the two in between. The monster plays normally when no aura can be had.
 */
#include "ingame/enemies/core/EnemySpriteLuckyMonsterObject.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"

void EnemyLuckyMonsterAuraEffect::Setup(EnemyObject& attachEnemyObject) {
    engine::Transform* own = transform();
    // Parenting comes first, so the local values below are relative to the monster and drop
    // whatever placement the aura came with.
    own->SetParent(attachEnemyObject.transform(), false);
    own->SetLocalPosition(engine::Vector3::zero);
    own->SetLocalRotation(engine::Quaternion::identity);
    own->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void EnemyLuckyMonsterAuraEffect::Disappear() {
    engine::Destroy(gameObject());
}

void EnemySpriteLuckyMonsterObject::Play() {
    EnemySpriteSmallObject::Play();
    GenerateAuraEffect();
}

void EnemySpriteLuckyMonsterObject::Release() {
    // The aura goes before the base class releases the body it hangs on.
    DestroyAuraEffect();
    EnemySpriteSmallObject::Release();
}

void EnemySpriteLuckyMonsterObject::GenerateAuraEffect() {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    auto* aura = manager->LendOrInstantiate<EnemyLuckyMonsterAuraEffect>(
        IngameManagerDefs::LoadedObjects::EnemyLuckyMonsterAuraEffect, engine::Vector3::zero,
        engine::Quaternion::identity, nullptr);
    if (!aura) return;
    auraEffect = aura;
    aura->Setup(*this);
}

void EnemySpriteLuckyMonsterObject::DestroyAuraEffect() {
    // The reference is empty when Play got no aura, so a release without one does nothing here.
    if (EnemyLuckyMonsterAuraEffect* aura = auraEffect.Get()) aura->Disappear();
    auraEffect.Reset();
}
