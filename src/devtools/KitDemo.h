#pragma once
// The UI kit on the welcome screen, until the real screens exist: the tap button logs its
// clicks, the hold button its long press, repeats and release, and the gauge shows a made-up
// download of 3 MB advancing by a fixed amount each frame (half of it at frame 90).
namespace engine {
class GameObject;
}

void SetUpKitDemo(engine::GameObject& screen);
