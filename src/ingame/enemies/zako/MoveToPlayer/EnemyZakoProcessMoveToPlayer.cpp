#include "ingame/enemies/zako/MoveToPlayer/EnemyZakoProcessMoveToPlayer.h"

#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"

void EnemyZakoProcessMoveToPlayer::Update() {
    Player* target = Context->GetTargetPlayer();
    Context->SetChasingPlayer(target);
    if (!target) return;
    const engine::Vector3 diff = target->GetCenterPosition() - Context->GetCenterPosition();
    const float length = diff.magnitude();
    Context->Move(Context->MoveSpeed, length > 1e-5f ? diff / length : engine::Vector3(), true);
    Context->UpdateFlipByDirection(diff);
}
