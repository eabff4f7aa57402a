/*
 * Waits for an element and its canvas to become active, and moves transforms that may be rect
 * transforms. The wait polls once a frame through object handles, since either object can be
 * destroyed in between. SetPosition only converts to the parent's space and leaves the move to
 * SetLocalPosition.
 */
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
    // Uses rect without testing it, so each wait must be followed by a check of rect before this
    // runs again. A destroyed canvas counts as not ready, which lets the timeout end the loop.
    auto ready = [&] {
        return rect->gameObject()->activeInHierarchy() && canvas && canvas->isActiveAndEnabled();
    };
    float elapsed = 0.0f;
    while (!ready() && elapsed < timeoutSeconds) {
        co_await engine::NextFrame();
        if (!rect) co_return;
        elapsed += engine::Time::deltaTime();
    }
    // These frames are also waited after a timeout.
    for (int i = 0; i < extraFrames; ++i) {
        co_await engine::NextFrame();
        if (!rect) co_return;
    }
}

void RectTransformExtensions::SetLocalPosition(engine::Transform& transform, engine::Vector3 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform)) {
        const engine::Vector3 now = rect->localPosition();
        // Moves the anchored position by the local difference: from local x 10 to 15, an anchored
        // x of 0 becomes 5, whatever the anchors are.
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  engine::Vector2(position.x - now.x, position.y - now.y));
        // Takes x and y back from the rect, so the write below changes only z.
        position = engine::Vector3(rect->localPosition().x, rect->localPosition().y, position.z);
    }
    transform.SetLocalPosition(position);
}

void RectTransformExtensions::SetPosition(engine::Transform& transform, engine::Vector3 position) {
    const engine::Transform* parent = transform.parent();
    // Without a parent, local and world position are the same.
    SetLocalPosition(transform, parent ? parent->InverseTransformPoint(position) : position);
}
