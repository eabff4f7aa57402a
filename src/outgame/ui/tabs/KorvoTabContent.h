#pragma once
// Base of the tab panels. A panel belongs to the tab of its index. ShowAsync plays its entry
// (OpenContentAsync) and ends when it has finished opening (IsOpenEnd); ContntDisplayChange shows
// or hides it through its canvas group and counts it as opened. A panel with an entry animation
// overrides OpenContentAsync and sets isOpenEnd, with its group blocking raycasts, at the end.
// The waits of ShowAsync and OpenContentAsync take the token they are given (the content
// controller passes one that ends with the panel as well as with itself).
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/ui/tabs/KorvoTabContentParam.h"

namespace engine {
class CanvasGroup;
}

class KorvoTabContent : public engine::Behaviour {
  public:
    // --- settings ---
    engine::ObjectRef<engine::CanvasGroup> contentCanvasGroup;
    int index = 0;

    int Index() const { return index; }
    bool IsOpenEnd() const { return isOpenEnd; }

    virtual engine::Task<void> ShowAsync(engine::CancellationToken cancellationToken);
    // Nothing in the base.
    virtual void SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) {}
    virtual void DisplayContent() {}
    virtual void ContntDisplayChange(bool isDisplay);
    void Initialize() {}

  protected:
    virtual engine::Task<void> OpenContentAsync(engine::CancellationToken cancellationToken);
    void SetGroupBlocksRaycasts(bool blocks);

    bool isOpenEnd = false;
};
