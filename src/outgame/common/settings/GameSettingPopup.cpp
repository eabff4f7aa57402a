/*
 * Loads three saved choices into members and toggles, lets the toggle callbacks change only the
 * members, and writes the members out through Decide on closing. A toggle stands for a value by
 * its position in its list, both when a saved value is shown and when a pick is read back. The
 * order of each list is therefore part of what the saved numbers mean. The language button works
 * apart from this and saves nothing here.
 */
#include "outgame/common/settings/GameSettingPopup.h"

#include <functional>

#include "core/device/VibrationManager.h"
#include "core/extensions/ScreenUtility.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/LanguageSettingPopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

// Turns on one toggle and leaves the others as they are. An index outside the list, such as a
// saved 3 with three toggles, or an empty reference changes nothing.
void SwitchOn(const std::vector<engine::ObjectRef<engine::Toggle>>& toggles, int index) {
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].Get())
        toggle->SetIsOnWithoutNotify(true);
}

// Puts the same handler on each toggle, so the handler learns the new state but not which toggle
// sent it. That is why the Change methods ask the group which toggle is on.
void Subscribe(const std::vector<engine::ObjectRef<engine::Toggle>>& toggles,
               std::function<void(bool)> handler) {
    for (const engine::ObjectRef<engine::Toggle>& ref : toggles)
        if (engine::Toggle* toggle = ref.Get()) toggle->onValueChanged.Add(handler);
}

}  // namespace

void GameSettingPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(std::move(param));
    // The second arguments are the values for a key with nothing stored; they equal the member
    // initialisers in the class.
    imageQuality = LocalSaveManagerExtension::Get(KorvoLocalSaveKey::ImageQuality, 1);
    vibrationEnabled = LocalSaveManagerExtension::Get(KorvoLocalSaveKey::VibrationEnabled, true);
    virtualStickEnabled = LocalSaveManagerExtension::Get(KorvoLocalSaveKey::VirtualStickEnable, true);
    // The toggles are marked before the handlers are added and without notifying, so showing the
    // saved state does not run the Change methods.
    SwitchOn(imageQualityToggles, imageQuality);
    SwitchOn(vibrationToggles, vibrationEnabled ? 1 : 0);
    SwitchOn(virtualStickToggles, virtualStickEnabled ? 1 : 0);
    OnCloseCallBack = [this] { Decide(); };
    Subscribe(imageQualityToggles, [this](bool state) { ChangeImageQualityToggle(state); });
    Subscribe(vibrationToggles, [this](bool state) { ChangeVibrationToggle(state); });
    Subscribe(virtualStickToggles, [this](bool state) { ChangeVirtualStickToggle(state); });
    if (KorvoButton* button = languageSettingButton.Get())
        button->CustomOnClickCallBack = [this] { OpenLanguageSettingPopup(); };
    if (engine::Text* label = languageButtonText.Get())
        label->SetText(GetLanguageString(ProjectDefinition::LanguageType::Japanese));
}

// Compares by pointer: if the group's first active toggle is the third list entry, the result is
// 2. A null group, no active toggle or a toggle missing from the list gives -1, and an empty list
// entry cannot match because the loop needs a non-null toggle.
int GameSettingPopup::FirstOnIndex(const engine::ToggleGroup* group,
                                   const std::vector<engine::ObjectRef<engine::Toggle>>& toggles) {
    const engine::Toggle* first = group ? group->GetFirstActiveToggle() : nullptr;
    for (std::size_t i = 0; first && i < toggles.size(); ++i)
        if (toggles[i].Get() == first) return static_cast<int>(i);
    return -1;
}

// The toggle being switched off reports false and is ignored; the one switched on does the work.
// With no index found, the earlier choice is kept.
void GameSettingPopup::ChangeImageQualityToggle(bool state) {
    if (!state) return;
    if (const int index = FirstOnIndex(imageQualityToggleGroup.Get(), imageQualityToggles); index >= 0)
        imageQuality = index;
}

void GameSettingPopup::ChangeVibrationToggle(bool state) {
    if (!state) return;
    // Position 0 means off and position 1 means on, the reverse of the mapping in Setup. The -1
    // case is filtered out first, so it does not count as off.
    if (const int index = FirstOnIndex(vibrationToggleGroup.Get(), vibrationToggles); index >= 0)
        vibrationEnabled = index > 0;
}

void GameSettingPopup::ChangeVirtualStickToggle(bool state) {
    if (!state) return;
    if (const int index = FirstOnIndex(virtualStickToggleGroup.Get(), virtualStickToggles); index >= 0)
        virtualStickEnabled = index > 0;
}

// The quality is stored before the resolution call, which is not handed the new value.
void GameSettingPopup::SetImageQuality() {
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::ImageQuality, imageQuality);
    ScreenUtility::ApplyResolutionOutGame();
}

// The saved value serves later reads, while the assignment makes the choice take effect at once.
void GameSettingPopup::SetVibration() {
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::VibrationEnabled, vibrationEnabled);
    VibrationManager::Enabled = vibrationEnabled;
}

void GameSettingPopup::SetVirtualStick() {
    LocalSaveManagerExtension::Set(KorvoLocalSaveKey::VirtualStickEnable, virtualStickEnabled);
}

void GameSettingPopup::Decide() {
    SetImageQuality();
    SetVibration();
    SetVirtualStick();
    engine::Debug::Log("[GameSetting] Saved image quality " + std::to_string(imageQuality) + ", vibration " +
                       (vibrationEnabled ? "on" : "off") + ", virtual stick " +
                       (virtualStickEnabled ? "on" : "off"));
}

// The pick comes back through the callback, which only rewrites the button's label. Without a
// popup manager nothing opens.
void GameSettingPopup::OpenLanguageSettingPopup() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupDefinition::PopupCategory::LanguageSettingPopup,
                          std::make_shared<LanguageSettingPopupParam>(
                              [this](ProjectDefinition::LanguageType type) { SetLanguageType(type); }));
}

void GameSettingPopup::SetLanguageType(ProjectDefinition::LanguageType type) {
    if (engine::Text* label = languageButtonText.Get()) label->SetText(GetLanguageString(type));
}

std::string GameSettingPopup::GetLanguageString(ProjectDefinition::LanguageType type) {
    using Language = ProjectDefinition::LanguageType;
    // Japanese is the starting key, so it also covers a language value that the switch does not
    // list.
    const char* key = "KEY_COMMON_JAPANESE";
    switch (type) {
        case Language::English:
            key = "KEY_COMMON_ENGLISH";
            break;
        case Language::Korean:
            key = "KEY_COMMON_KOREAN";
            break;
        case Language::SimplifiedChinese:
            key = "KEY_COMMON_SIMPLIFIED_CHINESE";
            break;
        case Language::TraditionalChinese:
            key = "KEY_COMMON_TRADITIONAL_CHINESE";
            break;
        default:
            break;
    }
    return GameTextStringExtensions::GetOutGameLocalizedString(key);
}
