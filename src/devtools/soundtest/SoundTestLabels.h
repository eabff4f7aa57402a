#pragma once
// Small helpers of the sound test panels: fixed-point label texts, labels and buttons that may be
// missing from a layout, and the printable name of a kind.
#include <cstdio>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace KorvoAudioDefinition::SoundTest {

// `value` with `digits` decimals ("{0:F2}" for 2).
inline std::string FixedText(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

inline void ShowText(const engine::ObjectRef<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

inline void EnableButton(const engine::ObjectRef<KorvoButton>& button, bool isEnable) {
    if (KorvoButton* pressed = button.Get()) pressed->SetButtonEnable(isEnable);
}

// The panel's dropdown lists the entries with the first shown; without entries Load All is off.
// Whether there are entries.
inline bool ShowEntries(const engine::ObjectRef<engine::Dropdown>& dropdown,
                        const std::vector<std::string>& names,
                        const engine::ObjectRef<KorvoButton>& loadAll) {
    engine::Dropdown* shown = dropdown.Get();
    if (shown) {
        shown->ClearOptions();
        shown->AddOptions(names);
    }
    if (names.empty()) {
        EnableButton(loadAll, false);
        return false;
    }
    if (shown) {
        shown->RefreshShownValue();
        shown->SetValueWithoutNotify(0);
    }
    return true;
}

// The enumerator's name, or the kind's number for an id without one.
template <class Kind>
std::string KindName(Kind kind) {
    if constexpr (ListedEnum<Kind>) {
        const std::string_view name = EnumExtensions::GetName(kind);
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<int>(kind));
}

}  // namespace KorvoAudioDefinition::SoundTest
