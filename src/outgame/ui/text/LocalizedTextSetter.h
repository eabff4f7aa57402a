#pragma once
// Fills the text label of its object with the text of a key when it wakes: the fixed captions of
// templates (button labels, headings). The table is the out-game one unless another is named.
#include <string>

#include "engine/object/Behaviour.h"

class LocalizedTextSetter : public engine::Behaviour {
  public:
    std::string table = "OutGameLocalizeTable";
    std::string key;

    // The label gets the text again (after a language change).
    void Refresh();

  protected:
    void Awake() override { Refresh(); }
};
