/*
 * Scales the screen by the saved image quality and reports the display's corner radii. Both parts
 * keep their data in one process-wide state: the unscaled resolution and the radii already asked
 * for. ApplyResolution gets its rate from GetResolutionRate and multiplies the stored resolution,
 * never the current one, so the original has to be captured before the first scaling.
 */
#include "core/extensions/ScreenUtility.h"

#include <map>
#include <optional>
#include <string>

#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"

namespace {

using engine::Screen;
using Position = ScreenUtility::RoundedCornerPosition;
using Quality = ProjectDefinition::ImageQualityType;

// An empty originalResolution means not captured yet, which ApplyResolution tests for.
struct ScreenUtilityState {
    std::optional<engine::Resolution> originalResolution;
    std::map<Position, int> roundedCornerRadiusCache;
};

// Created on first use, so it is ready even for a call made during static initialisation
// elsewhere.
ScreenUtilityState& State() {
    static ScreenUtilityState state;
    return state;
}

// The platform numbers the corners clockwise from the top left.
Screen::Corner PlatformCorner(Position position) {
    // Mapped by name because the numbering differs: BottomLeft is 2 here, while clockwise order
    // puts the bottom right third. A plain cast would swap the two bottom corners.
    switch (position) {
        case Position::TopLeft:
            return Screen::Corner::TopLeft;
        case Position::TopRight:
            return Screen::Corner::TopRight;
        case Position::BottomLeft:
            return Screen::Corner::BottomLeft;
        case Position::BottomRight:
            return Screen::Corner::BottomRight;
    }
    return static_cast<Screen::Corner>(-1);  // no such corner: radius 0
}

}  // namespace

void ScreenUtility::Initialize() {
    State().originalResolution = Screen::currentResolution();
}

engine::Resolution ScreenUtility::originalResolution() {
    // Before any capture this is a default Resolution, not the current one.
    return State().originalResolution.value_or(engine::Resolution{});
}

float ScreenUtility::GetResolutionRate() {
    constexpr int standard = static_cast<int>(Quality::Standard);
    int quality = standard;
    if (LocalSaveManager* manager = LocalSaveManager::Instance())
        quality = manager->GetInt(KorvoLocalSaveKey::ImageQuality, standard);
    else
        engine::Debug::LogError(
            "[ScreenUtility] no LocalSaveManager in the loaded scenes; using the standard quality");
    const auto& rates = ProjectDefinition::ResolutionRateDictionary;
    // The stored integer may match no enumerator, so the rate is searched for rather than assumed
    // present.
    auto found = rates.find(static_cast<Quality>(quality));
    if (found == rates.end()) {
        engine::Debug::LogWarning("[ScreenUtility] ImageQuality " + std::to_string(quality) +
                                  " is no image quality; using the standard quality");
        // The result is dereferenced without another test, so the dictionary must keep an entry
        // for Standard.
        found = rates.find(Quality::Standard);
    }
    return found->second;
}

float ScreenUtility::ApplyResolution() {
    // Has to come before SetResolution; afterwards the current resolution would already be scaled.
    if (!State().originalResolution) Initialize();
    const float rate = GetResolutionRate();
    const engine::Resolution& original = *State().originalResolution;
    // At rate 0.75 an original 1170 x 2532 becomes 877 x 1899, since 877.5 is truncated. A second
    // call starts from 1170 again and gives the same result.
    Screen::SetResolution(static_cast<int>(rate * static_cast<float>(original.width)),
                          static_cast<int>(rate * static_cast<float>(original.height)),
                          engine::FullScreenMode::FullScreenWindow, 15, 1);
    return rate;
}

int ScreenUtility::GetRoundedCornerRadius(RoundedCornerPosition roundedCornerPosition) {
    std::map<Position, int>& cache = State().roundedCornerRadiusCache;
    if (auto cached = cache.find(roundedCornerPosition); cached != cache.end()) return cached->second;
    const int radius = Screen::roundedCornerRadius(PlatformCorner(roundedCornerPosition));
    // A radius of 0 is cached too, so square corners are not asked for again.
    cache.emplace(roundedCornerPosition, radius);
    return radius;
}

void ScreenUtility::ResetForTests() {
    // The next ApplyResolution then captures whatever resolution the screen has at that moment.
    State() = ScreenUtilityState{};
}
