#include "core/extensions/RectTransformExtensions.h"

#include "engine/loop/Time.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Task<void> RectTransformExtensions::WaitUntilReadyForRender(engine::RectTransform* rectTransform,
                                                                    int extraFrames, float timeoutSeconds) {
    if (!rectTransform) co_return;
    engine::Canvas* found = rectTransform->GetComponentInParent<engine::Canvas>(true);
    if (!found) co_return;
    engine::ObjectRef<engine::RectTransform> rect(rectTransform);
    engine::ObjectRef<engine::Canvas> canvas(found);
    auto ready = [&] {
        return rect->gameObject()->activeInHierarchy() && canvas && canvas->isActiveAndEnabled();
    };
    float elapsed = 0.0f;
    while (!ready() && elapsed < timeoutSeconds) {
        co_await engine::NextFrame();
        if (!rect) co_return;
        elapsed += engine::Time::deltaTime();
    }
    for (int i = 0; i < extraFrames; ++i) {
        co_await engine::NextFrame();
        if (!rect) co_return;
    }
}
