#pragma once
// The base of the tips and tutorial popups: one page at a time with next and previous buttons;
// with several pages the close button and the back key stay off until every page has been seen,
// and a preference key, when given, remembers that all were seen (the next opening starts with
// them on).
#include <optional>
#include <vector>

#include "core/save/KorvoLocalSaveKey.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PagingPopupBaseParam : public OutGamePopupParamBase {
  public:
    explicit PagingPopupBaseParam(std::optional<KorvoLocalSaveKey> localSaveKey = std::nullopt)
        : LocalSaveKey(localSaveKey) {}
    std::optional<KorvoLocalSaveKey> LocalSaveKey;
};

class PagingPopupBase : public PopupControllerBase {
  public:
    engine::ObjectRef<engine::Text> titleText;
    std::vector<engine::ObjectRef<engine::GameObject>> contents;
    engine::ObjectRef<KorvoButton> nextButton;
    engine::ObjectRef<KorvoButton> prevButton;

    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    // An index at or beyond the page count is ignored.
    virtual void ShowContent(int index);
    void ShowNextPage() { ShowContent(currentIndex + 1); }
    void ShowPreviousPage() { ShowContent(currentIndex - 1); }
    void SetActiveCloseButtonByLocalSaveKey();

    int CurrentIndex() const { return currentIndex; }

  private:
    bool AllSeen() const;
    void EnableClose();

    int currentIndex = 0;
    std::vector<bool> hasSeenPage;
    std::optional<KorvoLocalSaveKey> localSaveKey;
};
