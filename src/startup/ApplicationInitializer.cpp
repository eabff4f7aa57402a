/*
 * Hands the engine the frame rate fixed at compile time, 60.
 */
#include "startup/ApplicationInitializer.h"

#include "engine/loop/Time.h"

void ApplicationInitializer::Initialize() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
}
