/*
 * Notice only queues an entry; the objects are made and removed in Update, which switches between
 * two phases. Idle takes the oldest entry and shows it, and Notice counts action time until the
 * object has to go.
 */
#include "ingame/hud/IngameNoticeManager.h"

#include "engine/object/GameObject.h"
#include "ingame/hud/HudPieces.h"

void IngameNoticeManager::Notice(IngameNoticeUI::SubjectColor colorKind, const std::string& subject,
                                 const std::string& description) {
    noticeBuffer.push_back({colorKind, subject, description});
}

void IngameNoticeManager::Start() {
    noticeObj = nullptr;
    phase = Phase::Idle;
}

void IngameNoticeManager::Update() {
    if (phase == Phase::Notice) {
        timer += HudPieces::ActionDT();
        if (timer > IngameNoticeUI::DisplayTime || !noticeBuffer.empty()) {
            // The object may already have gone by other means; the phase ends either way.
            if (engine::GameObject* shown = noticeObj.Get()) engine::Destroy(shown);
            noticeObj = nullptr;
            phase = Phase::Idle;
        }
        return;
    }
    if (noticeBuffer.empty()) return;
    engine::GameObject* made = HudPieces::CreateOnCanvas(IngameManagerDefs::LoadedObjects::IngameNoticeUI,
                                                         CanvasManagerDefs::Kind::GameNotice);
    const NoticeInfo info = std::move(noticeBuffer.front());
    noticeBuffer.pop_front();
    if (made)
        if (IngameNoticeUI* notice = made->GetComponent<IngameNoticeUI>())
            notice->Setup(info.ColorKind, info.Subject, info.Description);
    // If no object could be made, the entry is used up all the same and its phase runs with
    // nothing shown, so the queue cannot get stuck on it.
    noticeObj = made;
    phase = Phase::Notice;
    timer = 0.0f;
}
