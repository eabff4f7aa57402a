/*
 * Builds the battle's palette and its stamp set from data asset fields, and looks up stamp sprites
 * afterwards. Registration ties each asset type name to its reader; a reader fills a fresh object
 * and hands it back as a shared DataAsset. The palette reader passes a fallback for each colour,
 * while the stamp reader checks each entry and reports a bad one through Fail with its index.
 */
#include "ingame/core/InGameDataAssets.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/DataAssetReaders.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/templates/FieldReader.h"
#include "ingame/core/InGameColors.h"
#include "ingame/core/InGameStamp.h"

namespace {

using engine::Color;
using engine::FieldReader;

// The colour fields of the palette, in declaration order.
constexpr std::pair<const char*, Color InGameColors::*> kColours[] = {
    {"EnemyHpGaugeBase", &InGameColors::EnemyHpGaugeBase},
    {"EnemyShieldColorFire", &InGameColors::EnemyShieldColorFire},
    {"EnemyShieldColorWater", &InGameColors::EnemyShieldColorWater},
    {"EnemyShieldColorWood", &InGameColors::EnemyShieldColorWood},
    {"EnemyDamageColor", &InGameColors::EnemyDamageColor},
    {"EnemyDamageNumberEven", &InGameColors::EnemyDamageNumberEven},
    {"EnemyDamageNumberAdvantage", &InGameColors::EnemyDamageNumberAdvantage},
    {"EnemyDamageNumberDisadvantage", &InGameColors::EnemyDamageNumberDisadvantage},
    {"EnemyAttackGuideBase", &InGameColors::EnemyAttackGuideBase},
    {"EnemyAttackGuideTimeLimit", &InGameColors::EnemyAttackGuideTimeLimit},
    {"EnemyAttackGuideLine", &InGameColors::EnemyAttackGuideLine},
    {"TapSkillAttackGuideBase", &InGameColors::TapSkillAttackGuideBase},
    {"TapSkillAttackGuideTimeLimit", &InGameColors::TapSkillAttackGuideTimeLimit},
    {"TapSkillAttackGuideLine", &InGameColors::TapSkillAttackGuideLine},
    {"TapSkillHealGuideBase", &InGameColors::TapSkillHealGuideBase},
    {"TapSkillHealGuideTimeLimit", &InGameColors::TapSkillHealGuideTimeLimit},
    {"TapSkillHealGuideLine", &InGameColors::TapSkillHealGuideLine},
    {"PlayerHpGaugeNormal", &InGameColors::PlayerHpGaugeNormal},
    {"PlayerHpGaugeLess50Percent", &InGameColors::PlayerHpGaugeLess50Percent},
    {"PlayerHpGaugeLess30Percent", &InGameColors::PlayerHpGaugeLess30Percent},
    {"PlayerHpGaugeLimitOver", &InGameColors::PlayerHpGaugeLimitOver},
    {"PlayerHpGaugeBaseColor", &InGameColors::PlayerHpGaugeBaseColor},
    {"CurrentPlayerName", &InGameColors::CurrentPlayerName},
};

std::shared_ptr<engine::DataAsset> ReadColors(const engine::DataAssetSource& source) {
    const FieldReader& f = source.fields();
    auto colors = std::make_shared<InGameColors>();
    // The gauge colours are a list of open length, so they are read apart from the table, which
    // can only point at single Color members. File order becomes the array order.
    const std::size_t count = f.Count("EnemyHpGaugeArray");
    for (std::size_t i = 0; i < count; ++i)
        colors->EnemyHpGaugeArray.push_back(
            f.Item("EnemyHpGaugeArray", i).ColorValue("EnemyHpGaugeArray", Color()));
    // The member's current value is passed as the fallback, so the defaults live in InGameColors
    // alone. A new colour needs a row in the table as well as a member, or it is not read here.
    for (const auto& [name, member] : kColours)
        (*colors).*member = f.ColorValue(name, (*colors).*member);
    return colors;
}

// Turns entries of the form [id, atlas, sprite] into a map from stamp id to sprite, loading
// nothing itself: the atlases come from the source's dependencies.
std::shared_ptr<engine::DataAsset> ReadStamp(const engine::DataAssetSource& source) {
    const FieldReader& f = source.fields();
    auto stamp = std::make_shared<InGameStamp>();
    constexpr const char* kField = "sprites";
    const std::size_t count = f.Count(kField);
    for (std::size_t i = 0; i < count; ++i) {
        const FieldReader entry = f.Item(kField, i);
        if (entry.Count(kField) != 3)
            f.Fail(kField, "entry " + std::to_string(i) + " is not [id, atlas, sprite]");
        const int id = entry.Item(kField, 0).Int(kField, 0);
        const std::string atlasAddress = entry.Item(kField, 1).String(kField);
        const std::string spriteName = entry.Item(kField, 2).String(kField);
        // Checked before the cast to Id further down, so only numbers above None and up to
        // Tavri_Victory become keys. A stamp added after Tavri_Victory needs this upper bound
        // moved.
        if (id <= static_cast<int>(InGameStamp::Id::None) ||
            id > static_cast<int>(InGameStamp::Id::Tavri_Victory))
            f.Fail(kField, "entry " + std::to_string(i) + ": " + std::to_string(id) + " is not a stamp id");
        // The cast is unchecked; it relies on the source answering a request for
        // AssetType::SpriteAtlas with an atlas.
        const auto atlas = std::static_pointer_cast<engine::SpriteAtlas>(
            source.Dependency(atlasAddress, engine::AssetType::SpriteAtlas));
        std::shared_ptr<const engine::Sprite> sprite = atlas->GetSprite(spriteName);
        if (!sprite)
            f.Fail(kField, "entry " + std::to_string(i) + ": the atlas '" + atlasAddress +
                               "' has no sprite '" + spriteName + "'");
        // emplace leaves an existing key alone and answers false, which is how a stamp listed
        // twice is noticed instead of silently replacing the first sprite.
        if (!stamp->sprites.emplace(static_cast<InGameStamp::Id>(id), std::move(sprite)).second)
            f.Fail(kField,
                   "entry " + std::to_string(i) + ": the stamp " + std::to_string(id) + " is listed twice");
    }
    return stamp;
}

}  // namespace

// Throws for a stamp the asset does not list rather than answering null. The reference points into
// the map, so it is valid only while this InGameStamp and its entry live.
const std::shared_ptr<const engine::Sprite>& InGameStamp::GetIcon(Id stampId) const {
    const auto found = sprites.find(stampId);
    if (found == sprites.end())
        throw std::out_of_range("InGameStamp has no sprite for the stamp " +
                                std::to_string(static_cast<int>(stampId)));
    return found->second;
}

void RegisterInGameDataAssets() {
    engine::DataAssetReaders::Register(InGameColors::kTypeName, ReadColors);
    engine::DataAssetReaders::Register(InGameStamp::kTypeName, ReadStamp);
}
