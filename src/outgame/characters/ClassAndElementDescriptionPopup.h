#pragma once
// The paged help about character classes and elements; each page shows its own title.
#include <vector>

#include "engine/localization/LocalizedString.h"
#include "outgame/ui/popups/PagingPopupBase.h"

class ClassAndElementDescriptionPopup : public PagingPopupBase {
  public:
    // One per page; a page beyond the list keeps the title shown.
    std::vector<engine::LocalizedString> titleStrings;

    void ShowContent(int index) override;
};
