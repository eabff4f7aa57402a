#pragma once
// What the player's damage and revive show through the HUD, declared here and implemented by the
// HUD (installed, Installed<I>): the rescue notice text and the revive display of a fallen player.
#include <string>

#include "engine/math/Vector3.h"

// The HUD's rescue notice (one line of text over the battle).
class IRescueNoticeUI {
  public:
    virtual ~IRescueNoticeUI() = default;
    // A text is shown.
    virtual bool HasText() const = 0;
    // Shows the text for the frames; 0 frames keeps it until StopNotice.
    virtual void NoticeText(const std::string& text, int frames) = 0;
    virtual void StopNotice() = 0;
};

// The canvas of the revive displays: one per fallen player, placed over its centre.
class IPlayerReviveCanvas {
  public:
    struct Display {
        // The revive progress, 0 to 1.
        float gaugeFill = 0.0f;
        // A teammate supports the revive (the speed-up notice and effect are shown).
        bool speedUp = false;
        // The rescue area circle around the player is shown.
        bool areaCircle = false;
        // The world point the display stands over.
        engine::Vector3 worldPosition;
    };
    virtual ~IPlayerReviveCanvas() = default;
    virtual void ShowReviveDisplay(int playerId, const Display& display) = 0;
    virtual void HideReviveDisplay(int playerId) = 0;
};
