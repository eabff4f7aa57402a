/*
 * Taunts a hit enemy toward the caster and records it, so that further hits on it through the same
 * object do not renew the taunt.
 */
#include "ingame/tap/framework/TapSkillHatedEnemies.h"

#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"

void TapSkillHatedEnemies::SetForceHateEnemy(EnemyObject& hitEnemyObject) {
    const Player* player = AttackSkillObject::PlayerOf(playerId);
    // Leaves before the insert, so only enemies really taunted are recorded.
    if (!player || !player->IsLocalPlayer() || hatedEnemies.contains(&hitEnemyObject)) return;
    hitEnemyObject.SetForceHateByLocalPlayer(*player, forceHateEffectFrame,
                                             TapSkillAttackObject::ServerTimeStamp());
    hatedEnemies.insert(&hitEnemyObject);
}
