#pragma once
// The header's controller: the normal header, the parent of the boss headers and the bosses they
// show, in order of arrival. A boss with its HP in the header slides the normal header out
// (to (0, 250) in 0.5 s, then hidden) and the boss header in (from 500 units above its authored
// place), once; each boss adds its parameter, one boss shows the single boss header, more the
// double one (a damage-ranking quest keeps only the newest), and the boss header shown fills its
// panels from them. ResetHeaerUI puts the normal header back. It is the HUD's IBossHudSink while
// it lives. Main thread.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "ingame/core/IBossHudSink.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class InGameHeaderUI;

class InGameHeaderController : public engine::Behaviour, public IBossHudSink {
  public:
    using Parameter = InGameBossHeaderStatusPanelDefs::Parameter;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kBossHeaderSlideHeight = 500.0f;

    void SetLevelText(int num);
    void ShowBossHeader() override;
    void AddEnemyData(const Parameter& parameter) override;
    void ResetHeaerUI();

    const std::vector<Parameter>& BossHeaderParameters() const { return bossHeaderParameters; }
    InGameHeaderUI* Header() const;

    // Template fields. The boss headers' panels come with the bosses.
    engine::ObjectRef<engine::RectTransform> headerParent;
    engine::ObjectRef<InGameHeaderUI> header;
    engine::ObjectRef<engine::RectTransform> bossHeaderParent;
    engine::ObjectRef<engine::GameObject> singleBossHeader;
    engine::ObjectRef<engine::GameObject> doubleBossHeader;
    engine::ObjectRef<engine::GameObject> damageRankingBossHeader;

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::vector<Parameter> bossHeaderParameters;
    engine::Vector2 headerParentOriginalAnchoredPosition;
    engine::Vector2 bossHeaderResetAnchoredPosition;
    engine::Vector2 bossHeaderTargetAnchoredPosition;
    engine::Installed<IBossHudSink>::Installation installation_;
};
