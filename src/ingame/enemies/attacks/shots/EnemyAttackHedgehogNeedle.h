#pragma once
// The hedgehog's needle (kind 423): a straight shot from the row with one of three looks, exactly
// one of its picture children shown.
#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

namespace engine {
class GameObject;
}

class EnemyAttackHedgehogNeedle final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackHedgehogNeedle";
    enum class NeedleType : int { None = 0, Type1 = 1, Type2 = 2, Type3 = 3 };

    // Type1 and Type2 show their picture; every other value (Type3, None) the third.
    void SetNeedleType(NeedleType needleType);

    // Template fields.
    engine::GameObject* needle1Sprite = nullptr;
    engine::GameObject* needle2Sprite = nullptr;
    engine::GameObject* needle3Sprite = nullptr;
};
