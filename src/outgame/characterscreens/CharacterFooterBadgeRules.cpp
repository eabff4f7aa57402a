/*
 * Asks CharacterListTab afresh on each call and keeps no state.
 */
#include "outgame/characterscreens/CharacterFooterBadgeRules.h"

#include "outgame/characterscreens/CharacterListTab.h"

bool CharacterFooterBadgeRules::ShowCharacterBadge() const {
    return CharacterListTab::CanReleaseCharacter();
}
