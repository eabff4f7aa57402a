#pragma once
// The battle's skill icons. SkillIconData is the table of the icon holder's template: each kind
// with the name of its sprite in the in-game UI atlas (loaded with the quest's common assets).
// SkillIcons holds one and is the battle's ISkillIconHolder while it lives (the in-game manager
// lends it at the HUD's set-up). A kind without a row, or a sprite the atlas lacks, has no icon.
// Main thread.
#include <map>
#include <memory>
#include <string>

#include "assets/AssetCrateReleaseLabel.h"
#include "engine/object/Behaviour.h"
#include "engine/services/Installed.h"
#include "ingame/player/skills/SkillManagerSeams.h"

namespace engine {
class FieldReader;
}

class SkillIconData {
  public:
    using Dictionary = std::map<SkillDefs::Kind, std::string>;

    // The sprite of the kind in the atlas loaded under the label, the same one at every ask while
    // the atlas stays; null without one.
    std::shared_ptr<const engine::Sprite> GetSprite(
        SkillDefs::Kind kind, AssetCrateReleaseLabel releaseLabel = AssetCrateReleaseLabel::Ingame) const;
    const Dictionary& SpriteDictionary() const { return spriteDictionary; }

    // The template's field {"<kind member>": "<sprite name>", ...}; a name that is no kind
    // refuses the template.
    static SkillIconData Read(const engine::FieldReader& fields, const char* name);

    Dictionary spriteDictionary;
};

class SkillIcons : public engine::Behaviour, public ISkillIconHolder {
  public:
    std::shared_ptr<const engine::Sprite> GetSkillIcon(SkillDefs::Kind skillKind) const override;

    // Template field.
    SkillIconData skillIconData;

  protected:
    void Awake() override;

  private:
    engine::Installed<ISkillIconHolder>::Installation installation_;
};
