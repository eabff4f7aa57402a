/*
 * Hashes the trigger names during static initialisation, so behaviours hand the animator a ready
 * int instead of a string. Another file's static initialiser must not rely on these values, as the
 * order between files is not fixed.
 */
#include "ingame/enemies/zako/framework/SpriteAnimation.h"

#include "engine/anim/SpriteAnimator.h"

const int SpriteAnimation::hashToWalk = engine::SpriteAnimator::StringToHash("ToWalk");
const int SpriteAnimation::hashToDown = engine::SpriteAnimator::StringToHash("ToDown");
const int SpriteAnimation::hashToStop = engine::SpriteAnimator::StringToHash("ToStop");
const int SpriteAnimation::hashToDead = engine::SpriteAnimator::StringToHash("ToDead");
const int SpriteAnimation::hashToSave = engine::SpriteAnimator::StringToHash("ToSave");
const int SpriteAnimation::hashToDash = engine::SpriteAnimator::StringToHash("ToDash");
const int SpriteAnimation::hashToAttack = engine::SpriteAnimator::StringToHash("ToAttack");
const int SpriteAnimation::hashToIdle = engine::SpriteAnimator::StringToHash("ToIdle");
