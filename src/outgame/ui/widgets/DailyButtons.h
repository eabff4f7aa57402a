#pragma once
// The daily purchase buttons of the shop's rows: a tap action and the gem price label, for the
// daily offer (DailyInfo) and the limited daily product (DailyProductInfo).
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}
class KorvoButton;

class DailyInfo : public engine::Behaviour {
  public:
    engine::ObjectRef<KorvoButton> dailyButton;
    engine::ObjectRef<engine::Text> dailyText;

    // The action runs on a tap after those given before; the label shows the gem text.
    void SetupDailyButton(std::function<void()> action, const std::string& gemText);
};

class DailyProductInfo : public engine::Behaviour {
  public:
    engine::ObjectRef<KorvoButton> dailyProductButton;
    engine::ObjectRef<engine::Text> dailyProductText;

    // As DailyInfo::SetupDailyButton.
    void SetupLimitButton(std::function<void()> action, const std::string& gemText);
};
