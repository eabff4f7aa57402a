/*
 * Sets a label's word and gradient from two lists indexed by rarity - 1, each checked against its
 * own length.
 */
#include "outgame/common/rewards/RarityText.h"

#include <cstddef>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/effects/UIVerticalGradientEffect.h"

void RarityText::SetUp(int rarity) {
    engine::Text* label = rarityText.Get();
    // Ratings below 1 stop here, because rarity - 1 would wrap to a huge index in the unsigned
    // cast.
    if (!label || rarity < 1) return;
    const auto index = static_cast<std::size_t>(rarity - 1);
    if (index < localizedRarityString.size())
        label->SetText(localizedRarityString[index].GetLocalizedString());
    if (index >= verticalGradationColors.size()) return;
    engine::GameObject* object = label->gameObject();
    auto* gradient = object->GetComponent<UIVerticalGradientEffect>();
    // Added on first need and reused by later calls.
    if (!gradient) gradient = object->AddComponent<UIVerticalGradientEffect>();
    gradient->topColor = verticalGradationColors[index].TopColor;
    gradient->bottomColor = verticalGradationColors[index].ButtomColor;
}
