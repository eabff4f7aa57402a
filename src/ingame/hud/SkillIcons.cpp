/*
 * Finds a skill's icon in two steps: the template's table gives the kind's sprite name, and the
 * in-game UI atlas gives the sprite of that name. SkillIcons passes lookups on to its table and
 * offers itself as the holder from Awake on.
 */
#include "ingame/hud/SkillIcons.h"

#include "assets/AssetCrateManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/templates/FieldReader.h"
#include "masterdata/definitions/SkillDefsKind.gen.h"

std::shared_ptr<const engine::Sprite> SkillIconData::GetSprite(SkillDefs::Kind kind,
                                                               AssetCrateReleaseLabel releaseLabel) const {
    const auto found = spriteDictionary.find(kind);
    // A kind without a row returns before any atlas is asked for; a missing asset manager or atlas
    // also ends in null.
    if (found == spriteDictionary.end()) return nullptr;
    AssetCrateManager* assets = AssetCrateManager::Instance();
    const std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> atlas =
        assets ? assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::InGameUIImages, releaseLabel)
               : nullptr;
    return atlas ? atlas->GetSprite(found->second) : nullptr;
}

SkillIconData SkillIconData::Read(const engine::FieldReader& fields, const char* name) {
    SkillIconData data;
    for (const auto& [kindName, sprite] : fields.StringMap(name)) {
        bool known = false;
        for (const EnumMember<SkillDefs::Kind>& member : EnumMembers<SkillDefs::Kind>::List())
            if (member.name == kindName) {
                data.spriteDictionary[member.value] = sprite;
                known = true;
                break;
            }
        // Reported while the template is read, so a misspelt kind doesn't surface later as a
        // missing icon.
        if (!known) fields.Fail(name, "names no skill kind '" + kindName + "'");
    }
    return data;
}

std::shared_ptr<const engine::Sprite> SkillIcons::GetSkillIcon(SkillDefs::Kind skillKind) const {
    return skillIconData.GetSprite(skillKind);
}

void SkillIcons::Awake() {
    installation_.Install(*this);
}
