#pragma once
// The records a toast is shown with.
#include <string>

class UINotificationParamBase {
  public:
    virtual ~UINotificationParamBase() = default;
    // The message shown.
    std::string Text;
};

class UINotificationTextOnlyParam : public UINotificationParamBase {
  public:
    // Seconds the toast holds half-way; 0: no hold.
    float pauseTime = 0.0f;
};

class UINotificationLoopTextParam : public UINotificationParamBase {};

class UINotificationDamageRankingStatusEffectParam : public UINotificationParamBase {
  public:
    int statusId = 0;
};
