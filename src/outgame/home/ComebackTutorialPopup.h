#pragma once
// The welcome-back pages shown once to a returning player: a paged popup whose title follows the
// page.
#include <string>
#include <vector>

#include "outgame/ui/popups/PagingPopupBase.h"

class ComebackTutorialPopup : public PagingPopupBase {
  public:
    // Keys of the out-game string table, one per page.
    std::vector<std::string> titleStrings;

    void ShowContent(int index) override;
};
