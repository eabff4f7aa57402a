/*
 * Stores three actions and runs the matching one per event; an event without an action does
 * nothing.
 */
#include "core/extensions/SpineActionInvoker.h"

// Replaces all three actions at once; passing an empty one switches its event off.
void SpineActionInvoker::Setup(Action setSpineOffset1, Action setSpineOffset2, Action setSpineOffset3) {
    callback1 = std::move(setSpineOffset1);
    callback2 = std::move(setSpineOffset2);
    callback3 = std::move(setSpineOffset3);
}

void SpineActionInvoker::SetSpineOffset1() {
    if (callback1) callback1();
}

void SpineActionInvoker::SetSpineOffset2() {
    if (callback2) callback2();
}

void SpineActionInvoker::SetSpineOffset3() {
    if (callback3) callback3();
}
