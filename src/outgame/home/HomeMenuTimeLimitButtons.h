#pragma once
// Home menu buttons with a line of the time left, set when the button is set up and not counted
// down after.
//
// HomeMenuTimeLimitButton (the limited shop and the event list's lotteries): shown with the time
// left until its limit, hidden without a limit or once the limit has passed.
// HomeMenuDisabledTimeLimitButton (the chance-lottery event): shown only from the event's start
// until the end of its exchange period, with the time left of the event and, once the event has
// ended, the exchange period's.
#include <optional>

#include "core/time/DateTimeKinds.h"
#include "engine/object/ObjectRef.h"
#include "outgame/home/HomeMenuButton.h"

namespace engine {
class Text;
}

class HomeMenuTimeLimitButton : public HomeMenuButton {
  public:
    engine::ObjectRef<engine::Text> remainingTimeText;

    void Setup(std::optional<JstDateTime> timeLimit);
};

class HomeMenuDisabledTimeLimitButton : public HomeMenuButton {
  public:
    engine::ObjectRef<engine::Text> remainingTimeText;

    void SetHidden();
    // Before the start or from the exchange's end on nothing changes (a hidden button stays
    // hidden); between them the button is shown and switched on with its time line.
    void SetVisible(JstDateTime startTime, JstDateTime endTime, JstDateTime exchangeEndTTime);
};
