#pragma once
// The choice of the linking method (only the Brontel id): the caller awaits the choice; closing
// without choosing (close button, background, back key) cancels that wait.
#include <memory>
#include <optional>

#include "core/configuration/ProjectDefinition.h"
#include "engine/task/CompletionSource.h"
#include "outgame/ui/popups/PopupControllerBase.h"

class GameDataLinkingSelectPopupParam : public OutGamePopupParamBase {};

class GameDataLinkingSelectPopup : public PopupControllerBase {
  public:
    using GameDataLinkageType = ProjectDefinition::GameDataLinkageType;

    engine::ObjectRef<KorvoButton> brontelIdButton;
    // Pending while a caller awaits the choice.
    std::optional<engine::CompletionSource<GameDataLinkageType>> promise;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickGameDataLinkageType();
    void Close() override;
    // The choice; every call before it is made waits for the same one.
    engine::Task<GameDataLinkageType> OnSelectedGameDataLinkageTypeAsync();
};
