/*
 * Fits the shared player field to the bomb: it hands over the row and fixed heal, keeps the cast's
 * lateness to adjust the lifetime, and accepts only local players.
 */
#include "ingame/tap/skills/HealingBomb/TapSkillHealingBomb.h"

#include "ingame/player/Player.h"

void TapSkillHealingBomb::Setup(int owner, const ::Skill::LevelParams* params, engine::Vector3 position,
                                float fixedHeal, int startTimeStamp) {
    SetupField(owner, 0.0f, position, params, fixedHeal, false);
    delayedFrameByTimeStamp = LatenessFrame(startTimeStamp);
}

bool TapSkillHealingBomb::AcceptsPlayer(const ::Player& hitPlayer) const {
    return hitPlayer.IsLocalPlayer();
}

void TapSkillHealingBomb::Reset() {
    TapSkillPlayerField::Reset();
    delayedFrameByTimeStamp = 0.0f;
}
