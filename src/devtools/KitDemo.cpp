/*
 * Attaches logging callbacks to the welcome screen's two buttons and starts a simulated download
 * that drives its gauge. Widgets are found by path, and one that is missing is logged and left out
 * while the rest are still set up.
 */
#include "devtools/KitDemo.h"

#include <cstdint>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/loading/LoadingGauge.h"

namespace {

constexpr const char* kTapButton = "SafeArea/KitDemo/TapButton";
constexpr const char* kHoldButton = "SafeArea/KitDemo/HoldButton";
constexpr const char* kGauge = "SafeArea/KitDemo/Gauge";
constexpr std::int64_t kDownloadBytes = 3 * 1024 * 1024;
// Whole-number division: 3145728 / 2 / 90 is 17476 bytes. After 90 frames that makes 1572840, just
// under half, and frame 181 reaches the end.
constexpr std::int64_t kBytesPerFrame = kDownloadBytes / 2 / 90;

// Feeds the gauge the made-up download, one step per frame.
class DemoDownload : public engine::Behaviour {
  public:
    engine::ObjectRef<LoadingGauge> gauge;

  protected:
    void Update() override {
        // The cap stops the last step from passing the total; later frames keep reporting a full
        // gauge.
        done_ = std::min(kDownloadBytes, done_ + kBytesPerFrame);
        if (LoadingGauge* target = gauge.Get()) target->SetProgress(done_, kDownloadBytes);
    }

  private:
    std::int64_t done_ = 0;
};

template <class T>
T* Find(engine::GameObject& screen, const char* path) {
    engine::Transform* found = screen.transform()->Find(path);
    // A missing path and a missing component both end as null, so one message covers them.
    T* component = found ? found->gameObject()->GetComponent<T>() : nullptr;
    if (!component)
        engine::Debug::LogError(std::string("[App] The welcome screen has no widget at \"") + path + "\".");
    return component;
}

void Say(const std::string& what) {
    engine::Debug::Log("[Demo] " + what);
}

}  // namespace

void SetUpKitDemo(engine::GameObject& screen) {
    if (KorvoButton* tap = Find<KorvoButton>(screen, kTapButton))
        tap->CustomOnClickCallBack = [] { Say("TAP clicked"); };
    if (KorvoButton* hold = Find<KorvoButton>(screen, kHoldButton)) {
        hold->CustomOnClickCallBack = [] { Say("HOLD clicked"); };
        hold->CustomOnLongTapCallBack = [] { Say("HOLD long press"); };
        // The lambda owns its count, and the release handler does not reset it between presses.
        hold->CustomOnLongTapRepeatCallBack = [count = 0]() mutable {
            Say("HOLD long-press repeat " + std::to_string(++count));
        };
        hold->CustomOnLongTapStopCallBack = [] { Say("HOLD released"); };
    }
    if (LoadingGauge* gauge = Find<LoadingGauge>(screen, kGauge)) {
        gauge->ShowProgressText();
        screen.AddComponent<DemoDownload>()->gauge = gauge;
    }
}
