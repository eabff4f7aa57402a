#pragma once
// The strip of a deck's six assist slot icons with the HP and attack bonus that the set assists
// give. Setup fills the icons and counts each bonus label from the value shown to the new one
// (plain when the reference sum is negative or equals the bonus; otherwise "+" in red above the
// reference, blue below; a strip whose references were never recorded compares with 0). A new
// Setup cancels the count-ups still running, and so does the strip's destruction.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "outgame/characters/AssistIcon.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KorvoButton;

class AssistSlotParts : public engine::Behaviour {
  public:
    static constexpr float kCountUpSeconds = 1.0f;

    // --- template --- the icons in slot order.
    std::vector<engine::ObjectRef<AssistIcon>> icons;
    engine::ObjectRef<KorvoButton> allButton;
    engine::ObjectRef<engine::GameObject> alertImage;
    engine::ObjectRef<engine::Text> hpText;
    engine::ObjectRef<engine::Text> attackText;

    // A list at least as long as the strip (AddEmptyAndLockSlot's); hides allButton and the badge.
    void Setup(const std::vector<std::shared_ptr<AssistIconData>>& list);
    // The reference sums: the set assists' own HP and attack, shown as "+n".
    void SetupCacheHpAttackValue(const std::vector<std::shared_ptr<AssistIconData>>& list);
    // allButton shown, calling the action.
    void SetClickAnyWhereOnPartsAction(std::function<void()> action);

    int HpCurrent() const { return hpCurrent; }
    int AtkCurrent() const { return atkCurrent; }

  private:
    void CountUp(engine::Text* label, int& current, int cache, int value);

    int hpCache = 0;
    int atkCache = 0;
    int hpCurrent = 0;
    int atkCurrent = 0;
    std::unique_ptr<engine::CancellationTokenSource> cts;
};
