#pragma once
// The battle header. InGameHeaderBase holds what every header shows: the party's kills, the
// wave's time limit (its container only while the wave has one; red for the last ten seconds,
// with one countdown sound per displayed second) and the menu button (off in co-op quests). The
// normal header InGameHeaderUI adds the party's level, the experience gauge (it rises to a new
// rate in 12 frame units and drops at once at a level-up), the controlled character's face, the
// attack skills in the order they were learned with their levels, the wave and the area; it is
// the battle's ISkillFrameDisplay while it lives (a skill selection hides those skill slots). Both
// refresh late in every frame while the current map is stable. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/services/Installed.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/player/selector/SkillSelectorSeams.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class KorvoButton;
class MapObject;
class Player;

class InGameHeaderBase : public engine::Behaviour {
  public:
    // Frame units of the experience gauge's rise.
    static constexpr float kExpGaugeRiseFrames = 12.0f;
    // The last remaining second shown in red.
    static constexpr int kWarningSeconds = 10;

    // r seconds as minutes (at least two digits), an apostrophe, seconds (two digits) and a
    // double-quote mark: 125 reads 02'05".
    static std::string FormatRemainTime(int remainSecond);

    void SetKillCountText(int killCount);
    void SetTimeLimitText(const MapObject& mapObj);
    // The time label and its container for a wave with or without a time limit and the remaining
    // seconds for display (none while the wave's clear conditions are idle).
    void ApplyTimeLimit(bool existTimeLimit, std::optional<int> remainSecond);
    // The kills of every player over the seven enemy categories.
    static int GetTotalEnemyKillCount();
    // The pause menu until it is closed (solo: with the action paused); a confirmed retirement
    // ends the quest as retired. One menu at a time.
    engine::Task<void> OnClickToggleMenuButtonAsync(engine::CancellationToken cancellation);

    bool IsActiveTimeLimitObject() const { return isActiveTimeLimitObject; }
    int PrevRemainSecond() const { return prevRemainSecond; }

    // Template fields.
    engine::Color FaderColor{77.0f / 255.0f, 77.0f / 255.0f, 77.0f / 255.0f, 227.0f / 255.0f};
    engine::ObjectRef<engine::Text> waveTimeLimitText;
    engine::ObjectRef<engine::GameObject> waveTimeLimitObject;
    engine::ObjectRef<engine::Text> killCountText;
    engine::ObjectRef<KorvoButton> toggleMenuButton;

  protected:
    void Start() override { StartStep(); }
    void LateUpdate() override { LateStep(); }
    // Overrides call the base's first.
    virtual void StartStep();
    virtual void LateStep();
    // The template's fields checked once; the name of the catalogue template the header is part of.
    virtual void CheckTemplateFields();
    static constexpr const char* kTemplateName = "ImgameUI";

    engine::Color timerDefaultColor = engine::Color::white;
    bool isActiveTimeLimitObject = false;
    int prevRemainSecond = 0;
    int shownKillCount = -1;
    bool isMenuOpen_ = false;
};

class InGameHeaderUI : public InGameHeaderBase, public ISkillFrameDisplay {
  public:
    static constexpr int kSkillSlots = 5;

    InGameHeaderUI();
    ~InGameHeaderUI() override;

    void SetLevelText(int num);
    void SetWaveCountText(int currentWave, int maxWave);
    void SetAreaCountText(int currentArea, int maxArea);
    void EnableUpsideDisplay(bool enable);
    void UpdateAttackSkillFrames();
    // Shows or hides the skill slots (icons with their levels).
    void SetSkillFrameDisplay(bool display) override;
    // One step of the gauge animation (the loop's body): toward currentTargetExpRate by dt frame
    // units.
    void ExpGaugeStep(float dt);
    void SetTargetExpRate(float rate) { currentTargetExpRate = rate; }

    // Template fields.
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<engine::Text> waveCountText;
    engine::ObjectRef<engine::Text> areaCountText;
    engine::ObjectRef<engine::GameObject> expGaugeBlankObject;
    engine::ObjectRef<engine::Image> expGaugeImage;
    engine::ObjectRef<engine::Image> characterIconImage;
    std::vector<engine::ObjectRef<engine::Image>> skillIconImage;
    std::vector<engine::ObjectRef<engine::Text>> skillLevelText;

  protected:
    void Awake() override;
    void StartStep() override;
    void LateStep() override;
    void CheckTemplateFields() override;

  private:
    engine::Task<void> AnimateExpGaugeAsync();
    // Sets the label when the text differs (no new string otherwise).
    static void SetLabel(engine::Text* label, const char* text);

    float currentTargetExpRate = 0.0f;
    engine::ObjectRef<Player> currentPlayer;
    float expElapsed = 0.0f;
    float expStartRate = 0.0f;
    std::vector<int> shownSkillKinds;
    engine::Installed<ISkillFrameDisplay>::Installation installation_;
};
