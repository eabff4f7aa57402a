#pragma once
// The subject notices: IngameNoticeUI (a subject over a description, popping in; removed by the
// notice manager) and IngameMiniNoticeUI (one line that goes after 180 action frames). Both count
// the frame's action delta, so they stand still in the action pause.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class IngameNoticeUI : public engine::Behaviour {
  public:
    enum class SubjectColor : int { Item = 0, DangerLevel = 1, DoorCondition = 2, DoorOpen = 3 };
    struct ColorSet {
        engine::Color body;
        engine::Color outline;
    };
    static constexpr float DisplayTime = 300.0f;

    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Text> nameShadowText;
    engine::ObjectRef<engine::Text> descriptionText;

    void Setup(SubjectColor kind, const std::string& skillName, const std::string& description);
    SubjectColor Kind() const { return kind; }
    const std::string& Subject() const { return subject; }
    float Timer() const { return timer; }
    float ScaleTimer() const { return scaleTimer; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float timer = 0.0f;
    engine::ObjectRef<engine::RectTransform> rt;
    std::string subject;
    std::string description;
    SubjectColor kind = SubjectColor::Item;
    float scaleTimer = 0.0f;
    engine::Vector3 originalScale = engine::Vector3::one;
};

class IngameMiniNoticeUI : public engine::Behaviour {
  public:
    static constexpr float DisplayTime = 180.0f;

    engine::ObjectRef<engine::Text> textShadow;
    engine::ObjectRef<engine::Text> descriptionText;

    void Setup(const std::string& text) { description = text; }
    // Anchored at (0, 400) whatever the rate (clamped to 0..1).
    void SetLerpPosition(float rate);
    float Timer() const { return timer; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float timer = 0.0f;
    engine::ObjectRef<engine::RectTransform> rt;
    std::string description;
};
