#include "outgame/home/ComebackTutorialPopup.h"

#include "engine/ui/Text.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

void ComebackTutorialPopup::ShowContent(int index) {
    PagingPopupBase::ShowContent(index);
    // The base ignores a page it does not have; so does the title.
    if (index != CurrentIndex() || index >= static_cast<int>(titleStrings.size())) return;
    if (engine::Text* title = titleText.Get())
        title->SetText(GameTextStringExtensions::GetOutGameLocalizedString(
            titleStrings[static_cast<std::size_t>(index)]));
}
