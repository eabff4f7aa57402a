#pragma once
// A small badge with a count: Setup with a positive count shows the badge with the count, capped
// at maxValue; a count of 0 or less leaves the badge as it is.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HomeBadge : public engine::Behaviour {
  public:
    static constexpr int maxValue = 99;

    engine::ObjectRef<engine::GameObject> badgeObject;
    engine::ObjectRef<engine::Text> badgeCountVale;

    void Setup(int count);
    static std::string CreateBadgeCountString(int count);
};
