#pragma once
// The footer badges' rules from the character screens: the character toggle's badge shows while a
// character can be awakened or released (CharacterListTab::CanReleaseCharacter). The assist views
// that also light it, and the composition toggle's badge, come with the assist screens; until then
// the composition badge stays off.
#include "outgame/core/footer/IFooterBadgeRules.h"

class CharacterFooterBadgeRules final : public IFooterBadgeRules {
  public:
    bool ShowCharacterBadge() const override;
    bool ShowCompositionBadge() const override { return false; }
};
