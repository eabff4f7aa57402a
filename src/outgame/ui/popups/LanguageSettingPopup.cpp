/*
 * Gives each language button a click handler that starts Choose, which waits briefly, reports the
 * language and closes the popup.
 */
#include "outgame/ui/popups/LanguageSettingPopup.h"

#include <utility>

#include "engine/task/Waits.h"
#include "outgame/ui/buttons/KorvoButton.h"

void LanguageSettingPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* own = dynamic_cast<const LanguageSettingPopupParam*>(param.get());
    if (!own) return;
    // Copied into the popup because Choose calls it later, when the record may no longer exist.
    action = own->action;
    using Language = ProjectDefinition::LanguageType;
    const std::pair<KorvoButton*, Language> buttons[] = {
        {englishButton.Get(), Language::English},
        {koreanButton.Get(), Language::Korean},
        {simplifiedChineseButton.Get(), Language::SimplifiedChinese},
        {traditionalChineseButton.Get(), Language::TraditionalChinese},
        {japaneseButton.Get(), Language::Japanese},
    };
    // The language is captured by value, so each handler keeps its own choice after the loop and
    // the table are gone.
    for (const auto& [button, choice] : buttons)
        if (button) button->CustomOnClickCallBack = [this, language = choice] { Choose(language).Forget(); };
}

engine::Task<void> LanguageSettingPopup::Choose(ProjectDefinition::LanguageType language) {
    // The wait is tied to the popup's destruction, since the lines after it use its members.
    co_await engine::Delay(kChoiceDelaySeconds, GetCancellationTokenOnDestroy());
    if (action) action(language);
    Close();
}
