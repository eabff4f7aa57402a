/*
 * Turns finger 0 into a stick: the touch's start is the centre, and the offset is the distance
 * from it divided by 100.
 */
#include "devtools/DevVirtualStick.h"

#include "engine/ui/Input.h"

using namespace engine;

void DevVirtualStick::Update() {
    pushed_ = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId != 0) continue;
        if (touch.phase == TouchPhase::Began) centre_ = touch.position;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) break;
        pushed_ = true;
        offset_ = (touch.position - centre_) / 100.0f;
    }
    // Without a held finger the stick springs back to zero, also in the frame the touch ends.
    if (!pushed_) offset_ = Vector2::zero;
}
