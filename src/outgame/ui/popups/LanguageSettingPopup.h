#pragma once
// The language choice: five buttons; a choice waits 100 ms, hands the language to the caller's
// action (which applies it) and closes.
#include <functional>

#include "core/configuration/ProjectDefinition.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class LanguageSettingPopupParam : public OutGamePopupParamBase {
  public:
    explicit LanguageSettingPopupParam(std::function<void(ProjectDefinition::LanguageType)> onSelect)
        : action(std::move(onSelect)) {}
    std::function<void(ProjectDefinition::LanguageType)> action;
};

class LanguageSettingPopup : public PopupControllerBase {
  public:
    static constexpr float kChoiceDelaySeconds = 0.1f;

    engine::ObjectRef<KorvoButton> englishButton;
    engine::ObjectRef<KorvoButton> koreanButton;
    engine::ObjectRef<KorvoButton> simplifiedChineseButton;
    engine::ObjectRef<KorvoButton> traditionalChineseButton;
    engine::ObjectRef<KorvoButton> japaneseButton;

    // The base setup with any record; the buttons only for a LanguageSettingPopupParam.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

  private:
    engine::Task<void> Choose(ProjectDefinition::LanguageType language);
    std::function<void(ProjectDefinition::LanguageType)> action;
};
