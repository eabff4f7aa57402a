/*
 * Turns a damage amount into a row of pooled sprites and animates that row until its time is up.
 * Setup stores the inputs and Start reads them to choose the digits, the sprite row and the base
 * scale, so Setup has to run before Start. Update then advances the timers and hands a size to
 * Place, which lays out the sprites in world space. The sprites are on loan from the manager's
 * pool, and OnDestroy gives them back.
 */
#include "ingame/catalogue/DamageNumbers.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ActionClock.h"
#include "ingame/core/InGameColors.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

// Only stores the values. A change of the amount or the flags after Start no longer alters the
// sprites, while position is read again on each Update.
void DamageNumbers::Setup(int damageValue, Element::Relationship relationship, bool critical,
                          engine::Vector3 displayPosition, bool debuff, bool boss) {
    damage = damageValue;
    elementRelationship = relationship;
    isCritical = critical;
    position = displayPosition;
    isDebuff = debuff;
    isBoss = boss;
}

float DamageNumbers::GetScaleRateByDamage(int damageValue) {
    // The thresholds ascend and the comparison is strict, so 999 gets 1.0 and 1000 already gets
    // 1.1.
    for (const DamageScale& scale : damageScales)
        if (damageValue < scale.threshold) return scale.rate;
    // The largest int is above every amount but itself: it gets the largest size, not the least.
    return damageScales.back().rate;
}

float DamageNumbers::GetScaleRateByRelationship(Element::Relationship type) {
    switch (type) {
        case Element::Relationship::Advantageous:
            return 1.5f;
        case Element::Relationship::Disadvantageous:
            return 2.0f;
        default:
            return 1.75f;
    }
}

// Integer division cuts off the remainder: 1999 becomes 1 K and 12345678 becomes 12 M. A 32-bit
// int ends a little above 2.1 billion, so B needs no value but 1 or 2.
std::pair<int, DamageNumbers::KetaUnitIndex> DamageNumbers::CalcValueAndKeta(int damageValue) {
    if (damageValue < 1) return {0, KetaUnitIndex::None};
    if (damageValue < 1000) return {damageValue, KetaUnitIndex::None};
    if (damageValue < 1000000) return {damageValue / 1000, KetaUnitIndex::K};
    if (damageValue < 1000000000) return {damageValue / 1000000, KetaUnitIndex::M};
    return {damageValue < 2000000000 ? 1 : 2, KetaUnitIndex::B};
}

std::vector<int> DamageNumbers::CalcIndexArray(int damageValue) {
    const auto [value, unit] = CalcValueAndKeta(damageValue);
    std::vector<int> indexes = DecimalDigits(value);
    // The enum value of the unit is itself the index of its sprite in the row: 12345 gives 1, 2,
    // 10, shown as 12K.
    if (unit != KetaUnitIndex::None) indexes.push_back(static_cast<int>(unit));
    return indexes;
}

int DamageNumbers::CalcKeta(int damageValue) {
    if (damageValue < 1) return 1;
    int count = 0;
    for (int rest = damageValue; rest > 0; rest /= 10)
        ++count;
    return count;
}

int DamageNumbers::CalcBaseValue(int ketaCount) {
    int base = 1;
    for (int i = 1; i < ketaCount; ++i)
        base *= 10;
    // Ten digits give 1000000000, the largest power of ten a 32-bit int holds; a count of 11 would
    // overflow.
    return base;
}

std::vector<int> DamageNumbers::DecimalDigits(int value) {
    if (value < 1) return {0};
    const int count = CalcKeta(value);
    std::vector<int> digits;
    digits.reserve(static_cast<std::size_t>(count));
    // For 305 the base runs 100, 10, 1 and yields 3, 0, 5. Dividing base 1 by 10 gives 0, which
    // ends the loop.
    for (int base = CalcBaseValue(count); base > 0; base /= 10)
        digits.push_back(value / base % 10);
    return digits;
}

DamageNumberSprites::DamageNumberType DamageNumbers::GetDamageNumberType() const {
    using Type = DamageNumberSprites::DamageNumberType;
    // Tested first, so debuff damage keeps its own row whatever the element relationship is.
    if (isDebuff) return Type::DebuffDamage;
    switch (elementRelationship) {
        case Element::Relationship::Disadvantageous:
            return Type::Weakness;
        case Element::Relationship::Advantageous:
            return Type::Resistance;
        default:
            return Type::Damage;
    }
}

void DamageNumbers::Start() {
    ingameManager_ = IngameManagerBase::Instance();
    const std::vector<int> indexes = CalcIndexArray(damage);
    keta = static_cast<int>(indexes.size());
    // The three rates multiply: 1500 damage at an Even relationship gives 1.1 x 1.75 x 0.3 =
    // 0.5775 on a small enemy and 0.9625 on a boss.
    displayBaseScale = GetScaleRateByDamage(damage) * GetScaleRateByRelationship(elementRelationship) *
                       (isBoss ? bossScale : smallEnemyScale);
    const DamageNumberSprites::DamageNumberType type = GetDamageNumberType();
    const IngameManagerBase* manager = ingameManager_.Get();
    const InGameColors* colors = manager ? manager->inGameColros().get() : nullptr;
    // Sized in full before the loop, so a digit the pool could not lend leaves a null slot and the
    // others keep their index, which decides their place in the row.
    numberImages.assign(static_cast<std::size_t>(keta), nullptr);
    for (int i = 0; i < keta; ++i) {
        engine::GameObject* digit = LendSprite(Loaded::DamageNumberSprite, 1.0f);
        if (!digit) continue;
        // Three sprites start at -0.884, 0 and 0.884. Place later replaces these local positions
        // with world positions.
        digit->transform()->SetLocalPosition(
            engine::Vector3(GetFirstKetaOffset(keta) + static_cast<float>(i) * imageWidth, 0.0f, 0.0f));
        if (auto* renderer = digit->GetComponent<engine::SpriteRenderer>()) {
            // The manager needs no null test here, since LendSprite returns a digit only when
            // there is a manager.
            renderer->SetSprite(manager->GetDamageNumberSprite(indexes[i], static_cast<int>(type)));
            if (colors) renderer->SetColor(colors->EnemyDamageNumberEven);
            // The type's value doubles as the sorting order, from 1 for Damage to 5 for
            // DebuffDamage.
            renderer->SetSortingOrder(static_cast<int>(type));
        }
        numberImages[i] = digit;
    }
    if (isCritical) criticalmark = LendSprite(Loaded::DamageCriticalMarkSprite, criticalMarkScale);
    timer = 0.0f;
    scaleTimer = 0.0f;
}

engine::GameObject* DamageNumbers::LendSprite(IngameManagerDefs::LoadedObjects kind, float scale) const {
    IngameManagerBase* manager = ingameManager_.Get();
    ObjectPools* pool = manager ? manager->Pool() : nullptr;
    engine::GameObject* sprite = pool ? pool->GetObject(kind) : nullptr;
    // Place leaves its last size on a sprite that goes back to the pool, so the scale is set anew
    // on each loan.
    if (sprite) sprite->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    return sprite;
}

void DamageNumbers::Update() {
    const float dt = CurrentActionDT();
    timer += dt;
    if (timer > DisplayFrame) {
        engine::Destroy(gameObject());
        // Returns at once so that the sprites are not moved again after the number has asked for
        // its own destruction.
        return;
    }
    position.y += dt * RisePerFrame;
    // At the default speed of 0.075 the 30 frame units cover 2.25 units of curve time.
    scaleTimer += dt * scaleSpeed;
    Place(curve.Evaluate(scaleTimer) * displayBaseScale);
}

void DamageNumbers::Place(float size) {
    const float firstOffset = GetFirstKetaOffset(keta);
    for (std::size_t i = 0; i < numberImages.size(); ++i) {
        engine::GameObject* digit = numberImages[i].Get();
        if (!digit) continue;
        // The offset is multiplied by the size too, so the gaps grow and shrink with the digits
        // and the row stays centred. Two sprites at size 0.5 lie 0.221 to either side of
        // position.x.
        const float x = size * (firstOffset + static_cast<float>(i) * imageWidth) + position.x;
        digit->transform()->SetPosition(engine::Vector3(x, position.y, position.z));
        digit->transform()->SetLocalScale(engine::Vector3(size, size, size));
    }
    if (engine::GameObject* mark = criticalmark.Get()) {
        mark->transform()->SetPosition(position);
        const float markSize = size * criticalMarkScale;
        mark->transform()->SetLocalScale(engine::Vector3(markSize, markSize, markSize));
    }
}

void DamageNumbers::OnDestroy() {
    IngameManagerBase* manager = ingameManager_.Get();
    // Sprites go back only while the manager itself stays alive, and those already being destroyed
    // are left out, so the pool receives no dying object.
    if (manager && !manager->gameObject()->IsBeingDestroyed()) {
        for (const engine::ObjectRef<engine::GameObject>& image : numberImages)
            if (engine::GameObject* digit = image.Get(); digit && !digit->IsBeingDestroyed())
                manager->ReleasePoolObject(Loaded::DamageNumberSprite, digit);
        if (engine::GameObject* mark = criticalmark.Get(); mark && !mark->IsBeingDestroyed())
            manager->ReleasePoolObject(Loaded::DamageCriticalMarkSprite, mark);
    }
    // Drops the references, because a returned sprite may soon belong to another borrower.
    numberImages.clear();
    criticalmark = nullptr;
}
