#pragma once
// The tab bar and panels of the character list screen: the character tab (index 1) and the
// assist tab (index 2), each set up with its own record.
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/ui/tabs/KorvoTabController.h"

class CharacterListTabController : public KorvoTabController {
  public:
    void SetContentParam(const CharacterListTabControllerParam& param) {
        ContentSetUp({param.leftParam, param.rightParam});
    }
};
