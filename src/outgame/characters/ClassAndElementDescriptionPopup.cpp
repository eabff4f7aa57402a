/*
 * Turns the page through the base class, then sets that page's title; an index outside
 * titleStrings leaves the title unchanged.
 */
#include "outgame/characters/ClassAndElementDescriptionPopup.h"

#include "engine/ui/Text.h"

void ClassAndElementDescriptionPopup::ShowContent(int index) {
    PagingPopupBase::ShowContent(index);
    if (index < 0 || index >= static_cast<int>(titleStrings.size())) return;
    if (engine::Text* title = titleText.Get())
        title->SetText(titleStrings[static_cast<std::size_t>(index)].GetLocalizedString());
}
