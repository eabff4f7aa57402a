#pragma once
// One row of the attack-skill summary: icon, level (hidden for an evolved skill), name, the total
// damage, a bar and a percentage of the character's damage; the row of the highest damage pulses
// its two glow images while it lives. The skill name is the row object's name. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class InGameToggleMenuAttackSkillForm : public engine::Behaviour {
  public:
    // Template fields.
    engine::ObjectRef<engine::Image> skillIcon;
    engine::ObjectRef<engine::Text> skillLevelText;
    engine::ObjectRef<engine::Text> skillNameText;
    engine::ObjectRef<engine::Text> totalAttackDamageText;
    engine::ObjectRef<engine::Image> attackDamageBar;
    engine::ObjectRef<engine::Text> attackDamageRateText;
    engine::ObjectRef<engine::Image> frameFlashImage;
    engine::ObjectRef<engine::Image> frameGlowImage;
    // Pulses per half second of game time.
    float timeScale = 1.0f;

    void Setup(std::shared_ptr<const engine::Sprite> setIcon, std::string setLevel, const std::string& name,
               std::uint64_t setDamageValue, float setDamageRate, bool setIsEvolved, bool setIsHighest);
    void UpdateView();
    // Up to 999 the value with thousands grouped; from 1000 on tenths of thousands: 12 345 reads
    // 12.3K (rounded down).
    static std::string FormatDamageValue(std::uint64_t value);
    // The glow's alpha at game time t: between 20/90 and 1, one pulse per second at time scale 1.
    static float GlowAlpha(float time, float timeScale);
    engine::Task<void> AnimateFrameGlowAsync(engine::CancellationToken cancellation);

    bool IsHighest() const { return isHighest; }
    float DamageRate() const { return damageRate; }

  private:
    std::shared_ptr<const engine::Sprite> icon;
    std::string level;
    std::uint64_t damageValue = 0;
    float damageRate = 0.0f;
    bool isEvolved = false;
    bool isHighest = false;
    engine::Color flashBaseltColor = engine::Color::white;
    engine::Color glowBaseColor = engine::Color::white;
    bool glowing_ = false;
};
