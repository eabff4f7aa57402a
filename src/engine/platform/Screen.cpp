#include "engine/platform/Screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace {

struct ScreenState {
    Resolution resolution = Screen::kDefaultResolution;
    FullScreenMode mode = FullScreenMode::Windowed;
    std::optional<Rect> safeArea;
    std::array<int, 4> cornerRadii{};
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().resolution.width;
}

int Screen::height() {
    return State().resolution.height;
}

Resolution Screen::currentResolution() {
    return State().resolution;
}

FullScreenMode Screen::fullScreenMode() {
    return State().mode;
}

void Screen::SetResolution(int width, int height, FullScreenMode fullScreenMode,
                           std::uint32_t refreshNumerator, std::uint32_t refreshDenominator) {
    if (width < 1 || height < 1) {
        Debug::LogWarning("[Screen] resolution " + std::to_string(width) + "x" + std::to_string(height) +
                          " refused: width and height must be at least 1");
        return;
    }
    ScreenState& state = State();
    state.resolution.width = width;
    state.resolution.height = height;
    if (refreshDenominator != 0)
        state.resolution.refreshRateRatio = RefreshRate{refreshNumerator, refreshDenominator};
    state.mode = fullScreenMode;
}

Rect Screen::safeArea() {
    const ScreenState& state = State();
    if (state.safeArea) return *state.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(state.resolution.width),
                static_cast<float>(state.resolution.height));
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::ClearSafeArea() {
    State().safeArea.reset();
}

int Screen::roundedCornerRadius(Corner corner) {
    const auto index = static_cast<std::size_t>(corner);
    return index < State().cornerRadii.size() ? State().cornerRadii[index] : 0;
}

void Screen::SetRoundedCornerRadius(Corner corner, int radius) {
    const auto index = static_cast<std::size_t>(corner);
    if (index < State().cornerRadii.size()) State().cornerRadii[index] = std::max(radius, 0);
}

SleepTimeout Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(SleepTimeout timeout) {
    State().sleepTimeout = timeout;
}

void Screen::ResetForTests() {
    State() = ScreenState{};
}

}  // namespace engine
