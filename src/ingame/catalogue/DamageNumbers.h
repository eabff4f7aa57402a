#pragma once
// The floating number over an enemy that took damage: one pooled digit sprite per digit of the
// amount, shortened with a K, M or B sprite (no decimals), in the sprite set of its element
// relationship or of debuff damage, sized by the amount and the kind of enemy, with a pooled
// critical mark on a critical hit. It rises slowly, pulses along `curve` and destroys itself after
// 30 frame units of the per-frame action clock (frozen while the battle is paused). Its digits and
// mark lie at the scene root and go back to their pools when the number is destroyed, while the
// in-game manager exists. The number itself is not pooled.
#include <array>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/core/Element.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class IngameManagerBase;

class DamageNumbers : public engine::Behaviour {
  public:
    // The unit sprite shown after the digits.
    enum class KetaUnitIndex : int { None = 0, K = 10, M = 11, B = 12 };
    struct DamageScale {
        int threshold;
        float rate;
    };
    // The size rate of the first threshold above the amount (the last rate at the largest amount).
    static constexpr std::array<DamageScale, 8> damageScales = {{{1000, 1.0f},
                                                                 {10000, 1.1f},
                                                                 {100000, 1.2f},
                                                                 {1000000, 1.3f},
                                                                 {10000000, 1.4f},
                                                                 {100000000, 1.5f},
                                                                 {1000000000, 1.6f},
                                                                 {2147483647, 1.7f}}};
    static constexpr float criticalMarkScale = 2.5f;
    // Spacing of the digit sprites in world units.
    static constexpr float imageWidth = 0.884f;
    static constexpr float smallEnemyScale = 0.3f;
    static constexpr float bossScale = 0.5f;
    // Frame units the number is shown.
    static constexpr float DisplayFrame = 30.0f;
    // World units risen per frame unit.
    static constexpr float RisePerFrame = 0.05f;

    int damage = 0;
    // Centre of the number, in world units.
    engine::Vector3 position;
    // Sprites shown: the digits and the unit.
    int keta = 0;
    std::vector<engine::ObjectRef<engine::GameObject>> numberImages;
    float timer = 0.0f;
    float scaleTimer = 0.0f;
    // The size pulse over scaleTimer; set in the template.
    engine::AnimationCurve curve;
    // Curve time per frame unit.
    float scaleSpeed = 0.075f;
    Element::Relationship elementRelationship = Element::Relationship::Even;
    float displayBaseScale = 1.0f;
    bool isCritical = false;
    engine::ObjectRef<engine::GameObject> criticalmark;
    bool isDebuff = false;
    bool isBoss = false;

    // The enemy calls it right after it made the number.
    void Setup(int damageValue, Element::Relationship relationship, bool critical,
               engine::Vector3 displayPosition, bool debuff, bool boss);

    static float GetScaleRateByDamage(int damageValue);
    // Advantageous 1.5, Disadvantageous 2.0, anything else 1.75.
    static float GetScaleRateByRelationship(Element::Relationship type);
    // Below 1: 0; below 1 000 the amount; then thousands (K), millions (M), and 1 or 2 B.
    static std::pair<int, KetaUnitIndex> CalcValueAndKeta(int damageValue);
    // Sprite indexes from the left: the digits of the shown value, then the unit unless None.
    static std::vector<int> CalcIndexArray(int damageValue);
    // Decimal digits, counted on integers (a float log10 miscounts near powers of ten): 1 below 1.
    static int CalcKeta(int damageValue);
    // 10^(keta - 1); 1 for keta below 2.
    static int CalcBaseValue(int ketaCount);
    // The decimal digits of value, most significant first; {0} below 1.
    static std::vector<int> DecimalDigits(int value);
    // The x offset of the first of ketaCount sprites so that the row is centred on 0.
    static float GetFirstKetaOffset(int ketaCount) {
        return static_cast<float>(ketaCount) * -imageWidth * 0.5f + imageWidth * 0.5f;
    }
    // DebuffDamage for debuff damage; else Weakness, Resistance or Damage by the relationship.
    DamageNumberSprites::DamageNumberType GetDamageNumberType() const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // A pooled object of the kind at local scale `scale`; null without a pool set.
    engine::GameObject* LendSprite(IngameManagerDefs::LoadedObjects kind, float scale) const;
    void Place(float size);

    engine::ObjectRef<IngameManagerBase> ingameManager_;
};
