/*
 * Shows the stored expedition choice on the toggles and, on closing, turns the active toggle back
 * into 0 or 1 and reschedules. Setup matches toggles by list position but Save matches by object
 * name, so the toggle named "EnableToggle" must sit at index 1 for both to agree.
 */
#include "outgame/common/settings/NotificationSettingPopup.h"

#include <optional>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "core/device/NotificationManager.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

void NotificationSettingPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    OnCloseCallBack = [this] { Save(); };
    const int stored =
        LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::IsExpeditionNotificationEnable, 0);
    // Each toggle gets an explicit state: a stored 1 turns index 0 off and index 1 on.
    for (std::size_t i = 0; i < expeditionToggles.size(); ++i)
        if (KorvoToggleButton* toggle = expeditionToggles[i].Get())
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == stored);
}

void NotificationSettingPopup::Save() {
    const engine::ToggleGroup* group = expeditionToggleGroup.Get();
    const engine::Toggle* on = group ? group->GetFirstActiveToggle() : nullptr;
    // No group, no active toggle or a toggle of another name all save 0.
    const int enable = on && on->gameObject()->name() == expeditionToggleName ? 1 : 0;
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::IsExpeditionNotificationEnable, enable);
    engine::Debug::Log(std::string("[NotificationSetting] Saved expedition ") + (enable ? "on" : "off"));
    // The choice is stored before this call, which receives only the period and not the choice.
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->SetExpeditionNotify(PlayerDataManager::Instance()->ExpeditionNotifyPeriodOf());
}
