#pragma once
// The level-up panel: up to three skill buttons (the recommended skill on the left, marked), the
// owned skills as two rows of icons and a countdown. A tap takes a skill and raises the player's
// level; when the time runs out the left button's skill is taken (after the input lock when it
// runs out during the lock). With the solo pause the timer is hidden and does not run. The panel
// reports finished 28 frames after its choice. Main thread.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "ingame/player/selector/SkillSelectorBase.h"
#include "ingame/player/skills/Skill.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class Player;
class PlayerSkills;
class SkillSelectButton6;

// Developer switch for headless level-ups, off unless installed
// (engine::Installed<SkillSelectorAutoPick>): a panel that holds the action takes its left button
// the first frame its input lock is off.
struct SkillSelectorAutoPick {};

class SkillSelectorV2401 : public SkillSelectorBase {
  public:
    enum class ProcessStatus : int { Processing = 0, Unavailable = 1, SkillSelected = 2 };
    // For a reroll button this panel does not have.
    enum class RerollButtonStatus : int { None = 0, Enable = 1, Disable = 2 };

    static constexpr int maxAttackSkillIcons = 5;
    static constexpr int maxSupportSkillIcons = 5;
    static constexpr int numSelectButtons = 3;
    static constexpr int numSelectSkills = 3;

    // lastRemainingTime in frames: the time left on the previous panel of the run (the initial
    // time for the first). canPauseBySolo: the level-up flow holds the action while choosing; it
    // does not apply to a slot played automatically.
    void Setup(int playerId, int lotId, int rerollCost, float lastRemainingTime, bool canPauseBySolo);
    using SkillSelectorBase::Setup;

    bool IsFinished() const { return status != ProcessStatus::Processing; }
    // Frames left to choose.
    float RemainingTime() const { return remainTimer; }
    ProcessStatus Status() const { return status; }

    void OnGetSkill() override;
    void SetButtonInteractable(bool interactable);
    void UpdateSkillIcons();
    void TimerTextProgress();

    PlayerSkills* GetPlayerSkills() const;
    bool UseShortTimer() const;
    bool CanPauseIngame() const { return canPauseIngame; }
    const std::vector<Skill::Kind>& SelectSkillList() const { return selectSkillList; }
    const std::vector<engine::ObjectRef<SkillSelectButton6>>& SelectButtons() const { return selectButtons; }
    int Phase() const { return phase; }

    // Template fields.
    engine::ObjectRef<engine::Text> timerText;
    engine::ObjectRef<engine::GameObject> skillButtonBase;
    engine::ObjectRef<engine::Transform> skillButtonParent;
    std::vector<engine::ObjectRef<engine::Image>> attackSkillIcons;
    std::vector<engine::ObjectRef<engine::Image>> supportSkillIcons;
    engine::ObjectRef<engine::GameObject> timerObject;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Buttons take taps from 600 ms after the opening; bound to the panel's object.
    engine::Task<void> InputLockAsync();
    void ChoosingProgress(float d);
    // The left button's click; every button stops taking taps.
    void ClickLeftButton();
    void ShowIconRow(const std::vector<engine::ObjectRef<engine::Image>>& icons,
                     std::vector<engine::Tween>& pulses, const std::vector<Skill::Kind>& owned,
                     bool pulseForOfferedSupport);

    ProcessStatus status = ProcessStatus::Processing;
    std::vector<Skill::Kind> selectSkillList;
    std::vector<engine::ObjectRef<SkillSelectButton6>> selectButtons;
    engine::ObjectRef<Player> player;
    int phase = 0;
    float timer = 0.0f;
    float remainTimer = 0.0f;
    bool canPauseIngame = false;
    std::vector<engine::Tween> attackIconPulses;
    std::vector<engine::Tween> supportIconPulses;
};
