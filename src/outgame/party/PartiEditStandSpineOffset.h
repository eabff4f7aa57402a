#pragma once
// The parent of a party member cell's standing image, placed per character so that sixteen
// stands sit well in the frame.
#include <array>

#include "engine/object/Behaviour.h"

class PartiEditStandSpineOffset : public engine::Behaviour {
  public:
    struct Offset {
        int charaId;
        int x;
        int y;
    };
    static const std::array<Offset, 16> offsetTable;

    // The local position (x, y, 0) of the character's first row; a character without one leaves
    // the position as it is.
    void SetCharaID(int charaId);
};
