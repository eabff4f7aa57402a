#pragma once
// The colours of the battle screen in one place: a data asset ("InGameColors") loaded once per
// battle by the in-game manager; readers take the colours from it whenever they set up or
// refresh. Each colour is [r, g, b, a] in 0..1 in the file.
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"

class InGameColors : public engine::DataAsset {
  public:
    static constexpr const char* kTypeName = "InGameColors";

    std::vector<engine::Color> EnemyHpGaugeArray;
    engine::Color EnemyHpGaugeBase;
    engine::Color EnemyShieldColorFire;
    engine::Color EnemyShieldColorWater;
    engine::Color EnemyShieldColorWood;
    engine::Color EnemyDamageColor;
    engine::Color EnemyDamageNumberEven;
    engine::Color EnemyDamageNumberAdvantage;
    engine::Color EnemyDamageNumberDisadvantage;
    engine::Color EnemyAttackGuideBase;
    engine::Color EnemyAttackGuideTimeLimit;
    engine::Color EnemyAttackGuideLine;
    engine::Color TapSkillAttackGuideBase;
    engine::Color TapSkillAttackGuideTimeLimit;
    engine::Color TapSkillAttackGuideLine;
    engine::Color TapSkillHealGuideBase;
    engine::Color TapSkillHealGuideTimeLimit;
    engine::Color TapSkillHealGuideLine;
    engine::Color PlayerHpGaugeNormal;
    engine::Color PlayerHpGaugeLess50Percent;
    engine::Color PlayerHpGaugeLess30Percent;
    engine::Color PlayerHpGaugeLimitOver;
    engine::Color PlayerHpGaugeBaseColor;
    engine::Color CurrentPlayerName;
};
