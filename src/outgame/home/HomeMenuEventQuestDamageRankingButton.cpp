/*
 * Sets the damage-ranking button's visibility, label, lock and tap action from the current event
 * and the player's level. Setup first puts the button into its open state, then either returns
 * early with that state adjusted for the period, or falls through to the end, where it locks the
 * button with a toast as the reason. currentEvent carries the chosen event from Setup to a later
 * tap.
 */
#include "outgame/home/HomeMenuEventQuestDamageRankingButton.h"

#include <memory>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr const char* kRankingTag = "HomeMenuEventQuestDamageRankingButton";

std::string Text(const char* key) {
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}

int PlayerLevel() {
    // Missing player data or user info counts as level 0, which is below the required level.
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    return player && player->userInfo ? player->userInfo->userLevel : 0;
}

}  // namespace

void HomeMenuEventQuestDamageRankingButton::Setup() {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* events = master ? master->GetMasterEventDamageRankings() : nullptr;
    const KorvoMasterData::MasterEventDamageRanking* event =
        events ? KorvoMasterData::MasterEventDamageRanking::GetHomeButtonCurrentEvent(*events) : nullptr;
    if (!event) {
        currentEvent.reset();
        gameObject()->SetActive(false);
        return;
    }
    // Kept as a copy, so the popup handler does not depend on a pointer into master data.
    currentEvent = *event;
    gameObject()->SetActive(true);
    engine::Text* title = titleText.Get();
    if (title) title->SetText(Text("KEY_DAMAGE_RANKING_HOME_BUTTON_LABEL_1"));
    // An earlier Setup may have left the button locked, so it is opened again before the period is
    // judged.
    SetButtonEnable(true);
    SetLock(false);

    std::string toast;
    // These cases depend on the player's level. The else branch is left for an event inside its
    // home-button period but in none of the event, collection or result periods.
    if (event->IsEventPeriod() || event->IsEventCollectionPeriod() || event->IsResultPeriod() ||
        !event->IsShowHomeButtonPeriod()) {
        // The bound is inclusive: level 5 returns with the button open, level 4 goes on to the
        // lock.
        if (PlayerLevel() >= EventQuestDamageRankingDefine::AVALIABLE_AT_PLAYER_RANK) {
            if (event->IsEventCollectionPeriod()) {
                if (title) title->SetText(Text("KEY_DAMAGE_RANKING_HOME_BUTTON_LABEL_2"));
            } else if (event->IsResultPeriod()) {
                if (title) title->SetText(Text("KEY_DAMAGE_RANKING_HOME_BUTTON_LABEL_3"));
                // Replaces the click set before Setup; the other open cases leave that click in
                // place.
                CustomOnClickCallBack = [this] { OpenMaxDamageRankingPopup(); };
            }
            return;
        }
        toast = GameTextStringExtensions::GetOutGameLocalizedString(
            "KEY_DAMAGE_RANKING_HOME_ALERT_2",
            {engine::NamedArguments::FromPairs(
                {{"rank", std::to_string(EventQuestDamageRankingDefine::AVALIABLE_AT_PLAYER_RANK)}})});
    } else {
        toast = Text("KEY_DAMAGE_RANKING_HOME_ALERT_3");
    }
    SetButtonEnable(false);
    SetLock(true);
    // The toast is captured by value, since the local string is gone when the tap comes.
    SetCustomOnDisabledClickCallBack([toast] { UINotificationTextOnly::Show(toast).Forget(); }, nullptr);
}

void HomeMenuEventQuestDamageRankingButton::OpenMaxDamageRankingPopup() {
    if (!currentEvent) return;
    engine::Debug::Log("[" + std::string(kRankingTag) + "] The highest damages of event " +
                       std::to_string(currentEvent->id));
    OutGameTargets::OpenPopup(kRankingTag, PopupDefinition::PopupCategory::MaxDamageRankingPopup,
                              std::make_shared<OutGamePopupParamBase>());
}
