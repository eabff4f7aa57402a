/*
 * Ties a host's two callbacks to three event sources and owns the subscriptions. Subscribe
 * disposes the earlier ones first, so a repeated call does not double the callbacks. The quest
 * handler captures this object and the host by address, so Dispose must run before either goes
 * away.
 */
#include "ingame/skills/framework/PlayerSkillHostEvents.h"

#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/IInGameEventDamageRankingManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

void PlayerSkillHostEvents::Subscribe(engine::Behaviour& host, const ManagerHolder* holder, Player& player,
                                      Handlers handlers) {
    Dispose();
    handlers_ = std::move(handlers);
    player_ = engine::ObjectRef<Player>(&player);
    if (holder)
        if (GameManager* game = holder->GameManager())
            questStateSubscription_ =
                game->battleContext.currentStateEventId.Subscribe([this, &host](QuestStateEventId state) {
                    if (!host.gameObject()->activeSelf()) return;
                    if (state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear)
                        handlers_.endAndRemove();
                    else if (state == QuestStateEventId::Gaming)
                        handlers_.begin();
                });
    // Whether this is a damage-ranking quest is asked once, here; without the installed manager no
    // character switch is followed.
    if (const PlayerManager* players = PlayerManager::Instance(); players && players->IsDamageRankingQuest())
        if (auto* event = engine::Installed<IInGameEventDamageRankingManager>::Get())
            changedPlayerSubscription_ = event->OnChangedPlayer().Subscribe(
                [this, id = player.PlayerId](const IInGameEventDamageRankingManager::ChangedPlayer& change) {
                    // The id was copied at subscription, so the comparison does not touch the
                    // player object, which may be gone by then.
                    if (change.switchedTo && change.switchedTo->PlayerId == id) handlers_.begin();
                });
    revivedId_ = player.OnRevived.Add([this](bool) { handlers_.begin(); });
}

void PlayerSkillHostEvents::Dispose() {
    // A player already destroyed has no list left to remove from, so only the id is dropped.
    if (Player* player = player_.Get(); player && revivedId_) player->OnRevived.Remove(*revivedId_);
    revivedId_.reset();
    player_ = {};
    questStateSubscription_.Dispose();
    changedPlayerSubscription_.Dispose();
}
