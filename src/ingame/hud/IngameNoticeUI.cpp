/*
 * Fills the notices' labels once in Start and then drives them by the action delta in Update.
 * Setup only stores the texts, so it has to run before Start for them to be seen. The large notice
 * scales itself in and leaves its removal to the manager, while the mini notice destroys itself.
 */
#include "ingame/hud/IngameNoticeUI.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/HudPieces.h"

namespace {

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void IngameNoticeUI::Setup(SubjectColor kind, const std::string& skillName, const std::string& description) {
    this->kind = kind;
    subject = skillName;
    this->description = description;
}

void IngameNoticeUI::Start() {
    if (!HudPieces::CheckReferences(*this, "IngameNoticeUI",
                                    {{"nameText", nameText.Get() != nullptr},
                                     {"nameShadowText", nameShadowText.Get() != nullptr},
                                     {"descriptionText", descriptionText.Get() != nullptr}}))
        return;
    timer = 0.0f;
    rt = dynamic_cast<engine::RectTransform*>(transform());
    // The authored scale must be read before it is set to zero, as Update multiplies it by the
    // curve's value.
    originalScale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3::zero);
    const std::string bounced = "<bounce a=3>" + subject + "</bounce>";
    SetLabel(nameText.Get(), bounced);
    SetLabel(nameShadowText.Get(), bounced);
    SetLabel(descriptionText.Get(), description);
}

void IngameNoticeUI::Update() {
    const float dt = HudPieces::ActionDT();
    timer += dt;
    // At a delta of 1 this grows by 0.06 a frame: 0.96 after 16 frames, and held at 1 from the
    // 17th.
    scaleTimer = std::min(scaleTimer + dt * 0.06f, 1.0f);
    const GameManager* game = GameManager::Instance();
    // Without a GameManager the notice grows evenly.
    const float scale = game ? game->PopupCurve.Evaluate(scaleTimer) : scaleTimer;
    transform()->SetLocalScale(originalScale * scale);
}

void IngameMiniNoticeUI::SetLerpPosition(float rate) {
    const float x = engine::Mathf::Lerp(0.0f, 0.0f, std::clamp(rate, 0.0f, 1.0f));
    if (engine::RectTransform* rect = rt.Get()) rect->SetAnchoredPosition(engine::Vector2(x, 400.0f));
}

void IngameMiniNoticeUI::Start() {
    if (!HudPieces::CheckReferences(*this, "IngameMiniNoticeUI",
                                    {{"textShadow", textShadow.Get() != nullptr},
                                     {"descriptionText", descriptionText.Get() != nullptr}}))
        return;
    timer = 0.0f;
    rt = dynamic_cast<engine::RectTransform*>(transform());
    SetLabel(textShadow.Get(), description);
    SetLabel(descriptionText.Get(), description);
}

void IngameMiniNoticeUI::Update() {
    timer += HudPieces::ActionDT();
    // The comparison is strict: at a delta of 1 the notice goes on the 181st update.
    if (timer > DisplayTime) engine::Destroy(gameObject());
}
