#pragma once
// The rescue notice: one long-lived line (a label and its shadow copy) on the GameNotice canvas
// that the player code fills while a downed player waits for rescue. A text is shown for a number
// of action frames, or (NoTimeLimit) until StopNotice; the time stands still in the action pause.
// It is the battle's IRescueNoticeUI from its first frame to its destruction.
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "ingame/core/ActionObject.h"
#include "ingame/player/PlayerDamageHud.h"

namespace engine {
class Text;
}

class IngameRescueNoticeUI : public ActionObject, public IRescueNoticeUI {
  public:
    enum class Phase : int { Idle = 0, Notice = 1 };
    static constexpr float NoTimeLimit = 0.0f;

    engine::ObjectRef<engine::Text> textShadow;
    engine::ObjectRef<engine::Text> descriptionText;

    void NoticeText(const std::string& text, float time);
    void StopNotice() override;
    bool IsDisplay() const { return currentTextEnabled; }
    // Both labels.
    void SetText(const std::string& text);
    // Both labels and currentTextEnabled.
    void SetTextEnabled(bool flag);
    Phase CurrentPhase() const { return phase; }
    // The frames left; 0 with no time limit.
    float RemainingFrames() const { return timer; }

    // IRescueNoticeUI.
    bool HasText() const override { return IsDisplay(); }
    void NoticeText(const std::string& text, int frames) override {
        NoticeText(text, static_cast<float>(frames));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    Phase phase = Phase::Idle;
    bool currentTextEnabled = false;
    float timer = 0.0f;
    engine::Installed<IRescueNoticeUI>::Installation installation_;
};
