/*
 * Runs one level-up choice from the offer to the close. Setup has to come before Start, which
 * needs the player to build the offer; Start then clones a button per skill and sets status to
 * Processing, or to Unavailable when it cannot offer anything. Update steps phase from 1,
 * choosing, through the two timed waits 2 and 3, after which status becomes SkillSelected. A taken
 * skill comes back from the button through OnGetSkill, which raises decideCount, and
 * ChoosingProgress reacts to that count.
 */
#include "ingame/player/selector/SkillSelectorV2401.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/selector/SelectorTweens.h"
#include "ingame/player/selector/SkillSelectButton6.h"
#include "ingame/player/selector/SkillSelectorSeams.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"

using engine::Installed;
using InGameCommonSound = KorvoAudioDefinition::InGameCommonSound;

namespace {

constexpr float kInputLockSeconds = 0.6f;
constexpr float kButtonSpacing = 355.0f;
constexpr float kButtonY = -70.0f;
// Compared with sums of calculatedDT, so these two count frames, while the input lock counts
// seconds.
constexpr float kDecidedFrames = 10.0f;
constexpr float kClosingFrames = 18.0f;
constexpr const char* kTemplateAddress = "UI/SkillSelectorV2401.prefab";

void PlayCommonSound(InGameCommonSound::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

void SetSkillFrameDisplay(bool display) {
    if (ISkillFrameDisplay* frames = Installed<ISkillFrameDisplay>::Get())
        frames->SetSkillFrameDisplay(display);
}

}  // namespace

void SkillSelectorV2401::Setup(int playerId_, int lotId_, int rerollCost_, float lastRemainingTime_,
                               bool canPauseBySolo) {
    SkillSelectorBase::Setup(playerId_, lotId_, rerollCost_, lastRemainingTime_);
    const PlayerManager* players = PlayerManager::Instance();
    player = players ? players->GetPlayerById(playerId) : nullptr;
    // Needs the player looked up above. A variable NPC does not get the pausing panel, even when
    // solo play would allow it.
    canPauseIngame = canPauseBySolo && !UseShortTimer();
}

PlayerSkills* SkillSelectorV2401::GetPlayerSkills() const {
    const Player* chooser = player.Get();
    return chooser ? chooser->playerSkills.get() : nullptr;
}

bool SkillSelectorV2401::UseShortTimer() const {
    const Player* chooser = player.Get();
    return chooser && chooser->IsVariableNpc();
}

void SkillSelectorV2401::Start() {
    if (skillButtonBase) skillButtonBase->SetActive(false);
    selectSkillList.clear();
    Player* chooser = player.Get();
    PlayerSkills* skills = GetPlayerSkills();
    const SkillManager* manager = SkillManager::Instance();
    std::vector<Skill::Kind> offer;
    Skill::Kind recommended = Skill::Kind::None;
    if (skills && manager) {
        skills->GetSelectSkillList(offer, numSelectSkills, chooser->statuses.Level);
        recommended = skills->SearchImportantSkill(offer);
    }
    // The recommended skill moves to the front and so gets the leftmost button, the one
    // ClickLeftButton takes. An offer of A, B, C with B recommended becomes B, A, C.
    if (recommended != Skill::Kind::None) {
        selectSkillList.push_back(recommended);
        offer.erase(std::remove(offer.begin(), offer.end(), recommended), offer.end());
    }
    selectSkillList.insert(selectSkillList.end(), offer.begin(), offer.end());
    const auto* registry = Installed<const engine::ComponentRegistry>::Get();
    const bool buttonTemplate =
        skillButtonBase && skillButtonBase->GetComponent<SkillSelectButton6>() && registry;
    // An empty offer ends without an error; only an offer that cannot be drawn is logged.
    if (!selectSkillList.empty() && !buttonTemplate)
        engine::Debug::LogError(std::string("[SkillSelectorV2401] ") + kTemplateAddress +
                                ": no skillButtonBase with a SkillSelectButton6 (or no component registry)");
    // Leaves before the HUD frames are hidden or the input lock starts; phase 0 keeps Update idle.
    if (selectSkillList.empty() || !buttonTemplate) {
        phase = 0;
        status = ProcessStatus::Unavailable;
        return;
    }

    // A non-empty list implies that manager is set. Time left from the previous panel carries over
    // up to the maximum: if that were 600 and the extra 300, 200 left would give 500 and 400 left
    // would give 600.
    remainTimer = UseShortTimer() ? manager->SkillSelectTimerFrameForVariableNpc
                                  : std::min(manager->SkillSelectInitialAndMaxTime,
                                             manager->SkillSelectRepeatExtraTime + lastRemainingTime);
    selectButtons.clear();
    for (std::size_t i = 0; i < selectSkillList.size() && i < numSelectButtons; ++i) {
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *skillButtonBase, skillButtonParent.Get());
        made->SetActive(true);
        made->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
        // Places the buttons at x = -355, 0 and 355 for indexes 0, 1 and 2. Fewer buttons keep
        // these places and are not centred again.
        const engine::Vector2 place(kButtonSpacing * static_cast<float>(i) - kButtonSpacing, kButtonY);
        // A rect transform writes its local position from its anchored position.
        if (auto* rect = made->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(place);
        else
            made->transform()->SetLocalPosition(engine::Vector3(place.x, place.y, 0.0f));
        SkillSelectButton6* button = made->GetComponent<SkillSelectButton6>();
        const Skill::Kind kind = selectSkillList[i];
        // Comes before UpdateObjects, which draws nothing until the button has its type and
        // player.
        button->SetupSkillButton(this, chooser, kind, 1, kind == recommended);
        button->StartAppearScaleEffect(static_cast<int>(i));
        button->UpdateObjects(true);
        button->Interactable = true;
        selectButtons.emplace_back(button);
    }

    UpdateSkillIcons();
    phase = 1;
    timer = 0.0f;
    status = ProcessStatus::Processing;
    decideCount = 0;
    // The countdown does not run on a pausing panel, so its display is hidden.
    if (canPauseIngame && timerObject) timerObject->SetActive(false);
    SetSkillFrameDisplay(false);
    PlayCommonSound(InGameCommonSound::Kind::LevelUpDirection);
    InputLockAsync().Forget();
}

engine::Task<void> SkillSelectorV2401::InputLockAsync() {
    EnableButtonInput = false;
    const engine::WaitResult waited =
        co_await engine::Delay(kInputLockSeconds, false, engine::PlayerLoopTiming::Update,
                               gameObject()->GetCancellationTokenOnDestroy())
            .OrCanceled();
    // Canceled means the object is being destroyed, so no member may be touched after this.
    if (waited == engine::WaitResult::Canceled) co_return;
    EnableButtonInput = true;
}

void SkillSelectorV2401::Update() {
    const GameManager* game = GameManager::Instance();
    // Without a GameManager each update counts as one frame.
    const float d = game ? game->calculatedDT : 1.0f;
    switch (phase) {
        case 1:
            ChoosingProgress(d);
            break;
        case 2:
            timer += d;
            if (timer >= kDecidedFrames) {
                phase = 3;
                timer = 0.0f;
            }
            break;
        case 3:
            timer += d;
            if (timer >= kClosingFrames) status = ProcessStatus::SkillSelected;
            break;
        default:
            break;
    }
}

// The time runs down only on a panel that does not pause; a pausing one keeps its remainTimer and
// waits for a choice.
void SkillSelectorV2401::ChoosingProgress(float d) {
    if (!canPauseIngame) {
        remainTimer -= d;
        TimerTextProgress();
    }
    const bool nothingTaken = decideCount < 1;
    // The automatic pick serves pausing panels, which have no running time-out to choose for them,
    // and waits for the input lock because a click during it is refused.
    if (nothingTaken && canPauseIngame && EnableButtonInput &&
        Installed<SkillSelectorAutoPick>::IsInstalled())
        ClickLeftButton();
    if (remainTimer > 0.0f) {
        // Reads the count again, since the pick above may just have raised it.
        if (decideCount < 1) return;
        UpdateSkillIcons();
        SetButtonInteractable(false);
        phase = 2;
        return;
    }
    // A time-out inside the input lock waits for the lock to end: the click would take nothing.
    if (decideCount < 1 && !EnableButtonInput) return;
    // On a time-out the leftmost skill is taken, which is the recommended one if there is one.
    if (decideCount < 1) ClickLeftButton();
    UpdateSkillIcons();
    // Moves on even if the click was refused, so the panel does not stay stuck at zero.
    phase = 2;
    timer = 0.0f;
}

void SkillSelectorV2401::ClickLeftButton() {
    if (selectButtons.empty()) return;
    if (SkillSelectButton6* left = selectButtons.front().Get()) left->OnPointerClick();
    // Has to follow the click, which a button that is not Interactable refuses.
    SetButtonInteractable(false);
}

void SkillSelectorV2401::OnGetSkill() {
    PlayCommonSound(InGameCommonSound::Kind::SkillDecision);
    // The skill is already learned here, so the other buttons redraw with the player's new levels.
    for (const auto& ref : selectButtons)
        if (SkillSelectButton6* button = ref.Get()) button->UpdateObjects(false);
    // From now on the buttons refuse clicks, which limits the panel to one skill.
    decideCount += 1;
}

void SkillSelectorV2401::SetButtonInteractable(bool interactable) {
    for (const auto& ref : selectButtons)
        if (SkillSelectButton6* button = ref.Get()) button->Interactable = interactable;
}

void SkillSelectorV2401::TimerTextProgress() {
    if (!timerText) return;
    // Whole seconds at 60 frames each, plus one: 90 frames show 2 and 30 show 1, so 0 appears only
    // when the time is up.
    timerText->SetText(remainTimer > 0.0f ? std::to_string(static_cast<int>(remainTimer / 60.0f) + 1) : "0");
}

void SkillSelectorV2401::UpdateSkillIcons() {
    const PlayerSkills* skills = GetPlayerSkills();
    const SkillManager* manager = SkillManager::Instance();
    if (!skills || !manager) return;
    // Only the attack row pulses, marking owned attack skills whose required support skill is on
    // offer.
    ShowIconRow(attackSkillIcons, attackIconPulses, skills->OrderedAttackSkillKinds(), true);
    ShowIconRow(supportSkillIcons, supportIconPulses, skills->OrderedSpportSkillKinds(), false);
}

void SkillSelectorV2401::ShowIconRow(const std::vector<engine::ObjectRef<engine::Image>>& icons,
                                     std::vector<engine::Tween>& pulses,
                                     const std::vector<Skill::Kind>& owned, bool pulseForOfferedSupport) {
    const SkillManager* manager = SkillManager::Instance();
    // Pulses match icons by index, so each icon finds its own earlier tween on the next refresh.
    pulses.resize(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::Image* icon = icons[i].Get();
        if (!icon) continue;
        // Stopped before anything is decided anew: otherwise an icon that no longer qualifies
        // would go on pulsing, and a new pulse would overwrite the handle of a running one.
        SelectorTweens::StopPulse(pulses[i], icon->transform());
        const bool shown = i < owned.size();
        icon->gameObject()->SetActive(shown);
        if (!shown) continue;
        icon->SetSprite(manager->GetIconSkillTexture(owned[i]));
        const Skill::Kind needed = manager->GetRequiredSupportSkill(owned[i]);
        const bool offered =
            needed != Skill::Kind::None &&
            std::find(selectSkillList.begin(), selectSkillList.end(), needed) != selectSkillList.end();
        if (pulseForOfferedSupport && offered) pulses[i] = SelectorTweens::StartPulse(icon->transform());
    }
}

// Undoes the hiding done at the end of Start.
void SkillSelectorV2401::OnDestroy() {
    SetSkillFrameDisplay(true);
}
