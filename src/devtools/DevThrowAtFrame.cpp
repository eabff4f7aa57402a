/*
 * Throws from Update() when the frame count equals the given frame; a frame already past when the
 * component starts never matches.
 */
#include "devtools/DevThrowAtFrame.h"

#include <stdexcept>
#include <string>

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"

void DevThrowAtFrame::Start(long long frame) {
    engine::GameObject::Create("DevThrowAtFrame")->AddComponent<DevThrowAtFrame>(frame);
}

void DevThrowAtFrame::Update() {
    if (engine::Time::frameCount() == frame_)
        throw std::runtime_error("[Dev] Exception thrown at frame " + std::to_string(frame_));
}
