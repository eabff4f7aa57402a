/*
 * Builds the character list screen's record together with the records of its two tabs, so neither
 * tab pointer is null once construction is done.
 */
#include "outgame/characterscreens/CharacterScreenParams.h"

CharacterListControllerParam::CharacterListControllerParam(std::shared_ptr<CharacterListDeckParam> deckParam,
                                                           ElementDefs::Type filterElementType, int sortIndex,
                                                           int, bool showTab, int showTabIndex)
    : characterListTabParam(std::make_shared<CharacterListTabParam>(
          CharacterListTabParam::kContentIndex, std::move(deckParam), filterElementType, sortIndex, 0)),
      assistListTabParam(std::make_shared<AssistListTabParam>(AssistListTabParam::kContentIndex)),
      showTab(showTab),
      showTabIndex(showTabIndex) {
    // A plain pointer with no ownership: it is valid only while this record lives, even if someone
    // still holds the assist tab's record.
    assistListTabParam->characterListParam = this;
}
