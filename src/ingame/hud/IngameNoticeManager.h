#pragma once
// The queue of subject notices: one IngameNoticeUI (catalogue kind IngameNoticeUI, on the
// GameNotice canvas) at a time, oldest first. A shown notice goes after 300 action frames, or as
// soon as another one waits: the newer one is shown on the frame after.
#include <deque>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/hud/IngameNoticeUI.h"

class IngameNoticeManager : public engine::Behaviour {
  public:
    enum class Phase : int { Idle = 0, Notice = 1 };
    struct NoticeInfo {
        IngameNoticeUI::SubjectColor ColorKind;
        std::string Subject;
        std::string Description;
    };

    void Notice(IngameNoticeUI::SubjectColor colorKind, const std::string& subject,
                const std::string& description);
    bool IsCleared() const { return phase == Phase::Idle && noticeBuffer.empty(); }
    Phase CurrentPhase() const { return phase; }
    // The shown notice, or none.
    engine::GameObject* ShownNotice() const { return noticeObj.Get(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    Phase phase = Phase::Idle;
    float timer = 0.0f;
    std::deque<NoticeInfo> noticeBuffer;
    engine::ObjectRef<engine::GameObject> noticeObj;
};
