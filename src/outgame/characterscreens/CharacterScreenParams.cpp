#include "outgame/characterscreens/CharacterScreenParams.h"

namespace {
constexpr int kCharacterTabIndex = 1;
constexpr int kAssistTabIndex = 2;
}  // namespace

CharacterListControllerParam::CharacterListControllerParam(std::shared_ptr<CharacterListDeckParam> deckParam,
                                                           ElementDefs::Type filterElementType, int sortIndex,
                                                           int, bool showTab, int showTabIndex)
    : characterListTabParam(std::make_shared<CharacterListTabParam>(kCharacterTabIndex, std::move(deckParam),
                                                                    filterElementType, sortIndex, 0)),
      assistListTabParam(std::make_shared<AssistListTabParam>(kAssistTabIndex)),
      showTab(showTab),
      showTabIndex(showTabIndex) {
    assistListTabParam->characterListParam = this;
}
