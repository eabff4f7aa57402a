#pragma once
// The result panel that ends a quest: the quest's name and difficulty, the kills, the rank (or, in
// a developer start, the team level) with the experience gained and its gauge, the participants,
// the reward grid and the experience-bonus and double-reward badges. The quest flow creates it,
// awaits InitializeAsync, starts InAnimation and waits for IsFinished; the panel sends nothing.
//
// The closing step (CheckEventDamageResultPopup) runs once, however often the finish button, the
// close button or the back key asks for it: a damage-ranking quest first shows its ranking popup
// (during the event) or the event-over message, then the result sounds are unloaded a second later
// and the panel is finished. The sounds' source is tied to the panel, so a panel destroyed within
// that second leaves them loaded: OnDestroy unloads them then, and a panel destroyed while they
// load has them unloaded once the load is over.
#include <memory>
#include <vector>

#include "audio/AudioKinds.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/hud/result/GameResultRewardItem.h"

struct GameResultPanelParam;
class AnimationGauge;
class CanvasGroupFader;
class GameResultGetRewardGridGridScrollView;
class GameResultPlayerPanel;
class KorvoButton;
class QuestDifficultyTitleFrame;
class VerticalLayoutGroup;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The damage-ranking quest's result popup, installed by the event's battle
// (engine::Installed<IGameResultDamageRankingPopup>); completes when the popup has closed.
class IGameResultDamageRankingPopup {
  public:
    virtual ~IGameResultDamageRankingPopup() = default;
    virtual engine::Task<void> ShowDamageRankingPopup(engine::CancellationToken token) = 0;
};

class GameResultPanel : public engine::Behaviour, public IGameResultGetRewardGridScrollCell {
  public:
    static constexpr int kNoExpMultiplier = 10000;
    // The rank-up waits this long after the entry animation.
    static constexpr float kRankUpDelaySeconds = 1.0f;
    static constexpr float kWindowScaleSeconds = 0.25f;
    static constexpr float kUnloadDelaySeconds = 1.0f;

    // --- template ---
    engine::ObjectRef<KorvoButton> damageButton;
    engine::ObjectRef<KorvoButton> finishButton;
    // May be absent.
    engine::ObjectRef<engine::Text> finishButtonText;
    engine::ObjectRef<engine::Text> questName;
    engine::ObjectRef<engine::Text> killCountValue;
    engine::ObjectRef<engine::Text> rankValue;
    engine::ObjectRef<AnimationGauge> expGauge;
    engine::ObjectRef<engine::Text> addExpValue;
    engine::ObjectRef<GameResultPlayerPanel> soloPlayerPanel;
    engine::ObjectRef<engine::GameObject> multiPlayerPanelsParent;
    std::vector<engine::ObjectRef<GameResultPlayerPanel>> multiPlayerPanels;
    engine::ObjectRef<GameResultGetRewardGridGridScrollView> rewardGridScrollView;
    engine::ObjectRef<QuestDifficultyTitleFrame> difficultyTitleFrame;
    engine::ObjectRef<KorvoButton> closeButton;
    engine::ObjectRef<VerticalLayoutGroup> contentLayout;
    float soloPlayerContentLayoutSpace = 0.0f;
    float multiPlayerContentLayoutSpace = 0.0f;
    engine::ObjectRef<engine::RectTransform> windowFrame;
    engine::ObjectRef<CanvasGroupFader> frameFader;
    engine::ObjectRef<CanvasGroupFader> backgroundFader;
    // May be absent.
    engine::ObjectRef<engine::Image> NormalHeader;
    engine::ObjectRef<engine::Image> DamageRankingHeader;
    engine::ObjectRef<engine::GameObject> DoubleRewardIcon;
    engine::ObjectRef<engine::GameObject> expUpFrame;
    engine::ObjectRef<engine::GameObject> expUpIcon;
    engine::ObjectRef<engine::Text> expUpText;

    // Fills the panel from the record, which must outlive the panel; completes when it is ready to
    // be animated.
    engine::Task<void> InitializeAsync(const GameResultPanelParam& setParam,
                                       engine::CancellationToken cancellation);
    // The entry sequence; started and not awaited.
    engine::Task<void> InAnimation(engine::CancellationToken cancellationToken);
    bool IsFinished() const { return isFinished; }
    void OnClickFinishButton();
    engine::Task<void> CheckEventDamageResultPopup();
    void SoloPlayerPanelSetUp();
    void MultiPlayerPanelsSetUp();
    void UpdateRewardList();
    engine::Task<void> LoadQuestResultSoundAsync(engine::CancellationToken cancellationToken);
    engine::Task<void> UnloadQuestResultSound(engine::CancellationToken cancellationToken);

    // --- IGameResultGetRewardGridScrollCell ---
    double AnimationStartTime() const override;
    float ParticleStartTime() override;
    double IconAnimationInterval() const override;

    bool IsExpUp() const { return isExpUp; }
    bool IsEnableAndroidBackKey() const { return isEnableAndroidBackKey; }
    const GameResultPanelParam* DisplayParam() const { return displayParam; }
    // The gauge ratio shown: of the team-level table in a developer start, else of the player ranks.
    float ExpGaugeRatio() const { return expGaugeRatio_; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    float ComputeExpGaugeRatio() const;
    void StartClosing();
    engine::Task<void> ShowEventEndMessageAsync(engine::CancellationToken token);

    bool isFinished = false;
    const GameResultPanelParam* displayParam = nullptr;
    std::vector<KorvoAudioDefinition::OutGameSound::Kind>* questResultSoundKindList = nullptr;
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
    bool isEnableAndroidBackKey = false;
    float particleStartTime = 0.0f;
    bool isExpUp = false;
    bool closing_ = false;
    bool soundsLoaded_ = false;
    float expGaugeRatio_ = 0.0f;
};
