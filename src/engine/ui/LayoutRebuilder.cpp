/*
 * Collects rects whose layout is out of date and runs the controllers on and below them in one
 * batch. Marks wait in a shared list until Flush, which takes the list over and runs the
 * horizontal pass before the vertical one for each rect.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<ObjectRef<RectTransform>>& Pending() {
    static std::vector<ObjectRef<RectTransform>> pending;
    return pending;
}

// Only a Behaviour can be switched off; a controller of another kind runs regardless.
bool Runs(ILayoutController* controller) {
    auto* component = dynamic_cast<Component*>(controller);
    Behaviour* behaviour = component ? component->AsBehaviour() : nullptr;
    return !behaviour || behaviour->isActiveAndEnabled();
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    auto& pending = Pending();
    if (std::none_of(pending.begin(), pending.end(), [rect](const auto& ref) { return ref.Get() == rect; }))
        pending.emplace_back(rect);
}

void LayoutRebuilder::Flush() {
    std::vector<ObjectRef<RectTransform>> batch;
    // Emptying the shared list first keeps marks made during the passes out of the loop below.
    batch.swap(Pending());
    for (const auto& ref : batch) {
        RectTransform* rect = ref.Get();
        // Rects that are gone or inactive are dropped, not kept for a later flush.
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        const auto controllers = rect->gameObject()->GetComponentsInChildren<ILayoutController>();
        for (ILayoutController* controller : controllers)
            if (Runs(controller)) controller->SetLayoutHorizontal();
        for (ILayoutController* controller : controllers)
            if (Runs(controller)) controller->SetLayoutVertical();
    }
}

int LayoutRebuilder::pendingCount() {
    return static_cast<int>(Pending().size());
}

void LayoutRebuilder::ResetForTests() {
    Pending().clear();
}

}  // namespace engine
