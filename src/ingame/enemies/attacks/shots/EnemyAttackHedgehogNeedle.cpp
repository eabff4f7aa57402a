/*
 * Maps the needle type to one picture and switches all three together, so a second call leaves no
 * earlier look behind; null pictures are skipped.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackHedgehogNeedle.h"

#include "engine/object/GameObject.h"

void EnemyAttackHedgehogNeedle::SetNeedleType(NeedleType needleType) {
    engine::GameObject* shown = needleType == NeedleType::Type1   ? needle1Sprite
                                : needleType == NeedleType::Type2 ? needle2Sprite
                                                                  : needle3Sprite;
    for (engine::GameObject* sprite : {needle1Sprite, needle2Sprite, needle3Sprite})
        if (sprite) sprite->SetActive(sprite == shown);
}
