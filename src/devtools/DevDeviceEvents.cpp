/*
 * Plays a phone's interruptions on a running game by comparing the frame count with the requested
 * frames in Update(). When both fall on one frame, vanishing wins, because the process ends before
 * the background check.
 */
#include "devtools/DevDeviceEvents.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

void DevDeviceEvents::Start(std::optional<Background> background, std::optional<long long> vanishFrame,
                            engine::ManualClock* frameClock) {
    engine::GameObject::Create("DevDeviceEvents")
        ->AddComponent<DevDeviceEvents>(background, vanishFrame, frameClock);
}

void DevDeviceEvents::Update() {
    const long long frame = engine::Time::frameCount();
    if (vanishFrame_ && frame == *vanishFrame_) {
        // _Exit runs no destructors or exit handlers and need not flush the streams, so the log is
        // flushed by hand first.
        engine::Debug::Log("[Dev] Vanished at frame " + std::to_string(frame));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }
    if (background_ && frame == background_->frame) {
        engine::Debug::Log("[Dev] In the background at frame " + std::to_string(frame) + " for " +
                           std::to_string(background_->seconds) + " s");
        engine::PlayerLoop::SetApplicationPause(true);
        // Blocks the main loop's thread. The manual clock does not see this wall time, so it is
        // advanced by the same seconds before the resume is sent.
        std::this_thread::sleep_for(std::chrono::duration<double>(background_->seconds));
        if (frameClock_) frameClock_->Advance(background_->seconds);
        engine::PlayerLoop::SetApplicationPause(false);
        engine::Debug::Log("[Dev] Back from the background at frame " + std::to_string(frame));
    }
}
