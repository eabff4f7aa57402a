/*
 * Lets one player show a single notice popup at a time. PlayAsync guards the run with a shared
 * flag, and PlayCoreAsync creates the popup, places it by the gauge, plays it and then waits out
 * the cool time, so the flag covers both waits.
 */
#include "ingame/hud/NoticePopupLauncher.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/hud/InGameMessagePopupUI.h"
#include "ingame/player/Player.h"
#include "ingame/player/hud/PlayerHPGauge.h"

NoticePopupLauncher::NoticePopupLauncher(Player& player) : player(&player) {}

engine::Task<void> NoticePopupLauncher::PlayAsync(std::string message) {
    if (*busy_) co_return;
    // The task holds its own share of the flag and uses only that after the await, so the launcher
    // may be destroyed while the task is waiting.
    const std::shared_ptr<bool> busy = busy_;
    *busy = true;
    try {
        co_await PlayCoreAsync(player, std::move(message));
    } catch (...) {
        *busy = false;
        // The flag is cleared first, otherwise one failed popup would block later ones.
        throw;
    }
    *busy = false;
}

engine::Task<void> NoticePopupLauncher::PlayCoreAsync(engine::ObjectRef<Player> player, std::string message) {
    Player* owner = player.Get();
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    // Leaving here, or below without a popup component, skips the cool time, so the next message
    // can try at once.
    if (!owner || !catalogue || !catalogue->IsLoaded(IngameManagerDefs::LoadedObjects::InGameNoticePopup))
        co_return;
    const engine::CancellationToken token = owner->GetCancellationTokenOnDestroy();
    engine::GameObject* made = catalogue->InstantiateLoadedObject(
        IngameManagerDefs::LoadedObjects::InGameNoticePopup, {}, engine::Quaternion::identity, nullptr);
    InGameMessagePopupUI* popup = made->GetComponent<InGameMessagePopupUI>();
    if (!popup) {
        engine::Destroy(made);
        co_return;
    }
    PlayerHPGauge* gauge = owner->HpGauge.Get();
    engine::Canvas* canvas = nullptr;
    if (gauge)
        if (const auto* graphic = gauge->gaugeImage.Get()) canvas = graphic->canvas();
    popup->Setup(canvas, gauge ? gauge->noticePopupPoint.Get() : nullptr, message);
    co_await popup->PlayAsync(token);
    co_await engine::Delay(CoolTimeSec, false, engine::PlayerLoopTiming::Update, token);
}
