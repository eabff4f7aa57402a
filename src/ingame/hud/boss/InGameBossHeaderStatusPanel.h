#pragma once
// One boss of the boss header: its face, its name, its HP as a layered gauge (one sprite per
// layer; the lower layers hold the reference HP split by the area's layer count, the top layer the
// rest), its HP abbreviated (current over maximum) and, while its shield holds, the shield gauge.
// Bound by Setup to a boss of the current map, it refreshes late in every frame while the boss is
// found there and keeps what it shows otherwise (it does not unbind when the boss dies). It is the
// boss's HP-gauge object while both live. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/IBossHudSink.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "masterdata/definitions/EnemyDefs.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine
class EnemyObject;

class InGameBossHeaderStatusPanel : public engine::Behaviour, public IEnemyHpGauge {
  public:
    using Parameter = InGameBossHeaderStatusPanelDefs::Parameter;

    // One row of an abbreviation table: from minDigits decimal digits on (counted exactly), hp /
    // divisor with the suffix.
    struct HpAbbreviationSetting {
        int minDigits;
        std::int64_t divisor;
        const char* suffix;
    };
    static const std::vector<HpAbbreviationSetting> DoubleModeHpAbbreviationSettings;
    static const std::vector<HpAbbreviationSetting> SingleModeHpAbbreviationSettings;

    // HP abbreviated by the two-panel or the one-panel table: 12345 reads 12K in two panels.
    static std::string GetHpString(std::int64_t hp, bool isDoubleEnemyUi);
    std::string GetHpString(std::int64_t hp) const { return GetHpString(hp, isDoubleEnemyUi); }

    int GetCurrentGaugeColorIndex() const override { return gaugeColorIndex; }
    void SetDisplayFlag(bool) override {}
    // Binds the panel to the boss of the current map. An area whose layer count is below 1, or a
    // reference HP below that count, is an error naming the area's row; the panel then shows the
    // boss's face and name and no gauge.
    virtual void Setup(const Parameter& parameter);
    // The face-icon name of a boss kind; empty when the boss row or the name is missing.
    virtual std::string GetIconName(EnemyDefs::Kind kind) const;

    void UpdateHpGauge(std::int64_t currentHp, std::int64_t maxHp);
    void UpdateShieldGauge(const EnemyObject& enemyObj);

    bool IsBound() const { return hpGaugeType > 0; }
    std::uint8_t SpawnerId() const { return spawnerId; }
    std::uint16_t EnemyId() const { return enemyId; }
    int HpGaugeType() const { return hpGaugeType; }

    // Template fields. hpGaugeSprites name sprites of the in-game UI atlas, layer 0 first.
    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> hpNumeratorText;
    engine::ObjectRef<engine::Text> hpDenominatorText;
    engine::ObjectRef<engine::Image> hpGaugeImage;
    std::vector<std::string> hpGaugeSprites;
    engine::ObjectRef<engine::GameObject> shieldObjectParent;
    bool isDoubleEnemyUi = false;
    engine::ObjectRef<engine::RectTransform> shieldGaugeMaskTransform;
    float shieldGaugeMaskMaxWidth = 0.0f;
    float shieldGaugeMaskMinWidth = 0.0f;

  protected:
    void LateUpdate() override;
    // The boss of the current map, none when it is not found there.
    EnemyObject* FindBoss() const;

  private:
    void ShowFace(const EnemyObject& boss);
    static void SetLabel(engine::Text* label, const std::string& text);

    std::uint8_t spawnerId = 0;
    std::uint16_t enemyId = 0;
    int hpGaugeType = 0;
    int gaugeColorIndex = 0;
    int gaugeMaxColorType = 0;
    std::int64_t gaugeReferenceHp = 0;
    std::vector<std::shared_ptr<const engine::Sprite>> gaugeSprites;
};
