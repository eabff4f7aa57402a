#pragma once
// The rarity as a word on a label: the localised text of the rarity (index 0 = rarity 1) shaded by
// its top and bottom colours.
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}

struct GradationColor {
    engine::Color ButtomColor = engine::Color::white;
    engine::Color TopColor = engine::Color::white;
};

class RarityText : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> rarityText;
    std::vector<engine::LocalizedString> localizedRarityString;
    std::vector<GradationColor> verticalGradationColors;

    // A rarity without a text or colours leaves that part as it was.
    void SetUp(int rarity);
};
