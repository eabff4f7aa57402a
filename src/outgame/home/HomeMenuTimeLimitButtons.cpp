/*
 * Shows or hides limited-time home menu buttons by the JST clock and writes the time left. Each
 * call reads the clock once, so the visibility test and the text agree. SetVisible never hides a
 * button, so a caller that may need it hidden has to use SetHidden.
 */
#include "outgame/home/HomeMenuTimeLimitButtons.h"

#include "core/time/TimeUtility.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/TimeTextUtility.h"

void HomeMenuTimeLimitButton::Setup(std::optional<JstDateTime> timeLimit) {
    const JstDateTime now = TimeUtility::JstNow();
    // The limit itself still counts as open: at exactly that moment the button shows zero time
    // left.
    if (!timeLimit || now > *timeLimit) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (engine::Text* text = remainingTimeText.Get())
        text->SetText(TimeTextUtility::GetRemainingTimeText(*timeLimit - now));
}

void HomeMenuDisabledTimeLimitButton::SetHidden() {
    gameObject()->SetActive(false);
}

void HomeMenuDisabledTimeLimitButton::SetVisible(JstDateTime startTime, JstDateTime endTime,
                                                 JstDateTime exchangeEndTTime) {
    const JstDateTime now = TimeUtility::JstNow();
    if (now < startTime || now >= exchangeEndTTime) return;
    gameObject()->SetActive(true);
    SetButtonEnable(true);
    engine::Text* text = remainingTimeText.Get();
    if (!text) return;
    text->gameObject()->SetActive(true);
    // With an event end of 12:00 and an exchange end of 18:00, 11:00 shows one hour and 12:00
    // already shows the exchange period's six.
    if (endTime - now > DateTimeDuration::zero())
        text->SetText(TimeTextUtility::GetRemainingTimeText(endTime - now));
    else  // now < exchangeEndTTime here
        text->SetText(GameTextStringExtensions::GetOutGameLocalizedString("KEY_EXCHANGE_PERIOD") +
                      TimeTextUtility::GetRemainingTimeText(exchangeEndTTime - now));
}
