/*
 * Stores the player and its process host at Setup and joins two destroy tokens into one source,
 * which the process's work watches.
 */
#include "ingame/skills/framework/SkillProcessBase.h"

#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"

engine::CancellationToken SkillProcessBase::CancelByDestroySelfOrPlayer() const {
    return cancellationTokenSourceWithPlayer ? cancellationTokenSourceWithPlayer->Token()
                                             : engine::CancellationToken::None();
}

Player* SkillProcessBase::MyPlayer() const {
    return myPlayer.Get();
}

PlayerSkillProcesser* SkillProcessBase::SkillProcesser() const {
    return skillProcesser.Get();
}

void SkillProcessBase::Setup(Player& player) {
    myPlayer = engine::ObjectRef<Player>(&player);
    skillProcesser =
        engine::ObjectRef<PlayerSkillProcesser>(player.gameObject()->GetComponent<PlayerSkillProcesser>());
    // The end of either object cancels the linked source, so work stops even if the player goes
    // first.
    cancellationTokenSourceWithPlayer = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), player.gameObject()->GetCancellationTokenOnDestroy()});
}

void SkillProcessBase::RequestDestroy() {
    // Cancels now because the component itself lives until the end of the frame.
    if (cancellationTokenSourceWithPlayer) cancellationTokenSourceWithPlayer->Cancel();
    engine::Destroy(this);
}

void SkillProcessBase::OnDestroy() {
    // From here on CancelByDestroySelfOrPlayer gives the none token, so no new wait may rely on
    // it.
    cancellationTokenSourceWithPlayer.reset();
    ActionObject::OnDestroy();
}
