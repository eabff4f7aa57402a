// The tutorial starters of the home screen: each asks TutorialManager whether its guide is due
// and, when it is, starts the guide fire-and-forget (not bound to the screen: the guide runs to
// its end) and answers true. A guide is a few blocks and balloons, then a spot-light on the one
// button to tap next.
#include <array>
#include <memory>

#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/footer/FooterToggle.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeMenuButton.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/popups/PagingPopupBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using Phase = TutorialManager::TutorialPhase;

constexpr int kBlockMilliseconds = 1000;

// The spot-lit target: a home button or a footer toggle.
using TargetOf = engine::Transform* (*)(const HomeController&);

// The member is a template argument and not a captured value, so each instantiation is an ordinary
// function that fits TargetOf and can stand in the guide table. An empty reference gives a null
// target.
template <auto Member>
engine::Transform* HomeButton(const HomeController& home) {
    HomeMenuButton* button = (home.*Member).Get();
    return button ? button->transform() : nullptr;
}

// The home controller is taken only to match TargetOf; the footer is found through OutGameManager.
// A missing manager, footer or toggle gives null.
template <auto Member>
engine::Transform* FooterToggleOf(const HomeController&) {
    const OutGameManager* manager = OutGameManager::Instance();
    const FooterController* footer = manager ? manager->FooterController() : nullptr;
    FooterToggle* toggle = footer ? (footer->*Member).Get() : nullptr;
    return toggle ? toggle->transform() : nullptr;
}

// One row of the guide table. RunGuide reads every field but phase, which serves only for the
// lookup in GuideOf.
struct PhaseGuide {
    Phase phase;
    // Before the balloon, or alone when there is no balloon.
    bool blockFirst;
    bool closeSpotLightFirst;
    const char* balloonKey;
    TargetOf target;
};

// Returns a reference into a static table, so it stays valid after the call. A phase without a row
// gets the first one, CharaRelease; the seven starters that come here each pass a phase that has
// its own row.
const PhaseGuide& GuideOf(Phase phase) {
    static const std::array<PhaseGuide, 7> guides{{
        {Phase::CharaRelease, true, false, "KEY_TUTORIAL_RELEASE_CHARA_TEXT",
         &FooterToggleOf<&FooterController::characterToggle>},
        {Phase::SoloQuest, true, false, nullptr, &HomeButton<&HomeController::questSoloButton>},
        {Phase::CharaStrengthening, false, false, "KEY_TUTORIAL_CHARACTER_STRENGTHENING_TEXT",
         &FooterToggleOf<&FooterController::characterToggle>},
        {Phase::EquipStrengthening, false, false, "KEY_TUTORIAL_EQUIPMENT_STRENGTHENING_TEXT",
         &FooterToggleOf<&FooterController::enhanceToggle>},
        {Phase::MultiQuest, false, true, "KEY_TUTORIAL_MULTI_QUEST_TEXT",
         &HomeButton<&HomeController::questMultiButton>},
        {Phase::BeginnerGacha, false, false, "KEY_TUTORIAL_BEGINNER_GACHA_TEXT",
         &FooterToggleOf<&FooterController::shopToggle>},
        {Phase::DeckEdit2, false, false, "KEY_TUTORIAL_DECK_EDIT_2_TEXT",
         &FooterToggleOf<&FooterController::compositionToggle>},
    }};
    for (const PhaseGuide& guide : guides)
        if (guide.phase == phase) return guide;
    return guides.front();
}

// The guide's steps, then the spot-light with its arrow pointing down. The home screen may be
// gone by the spot-light: its target is looked up through the live screen.
engine::Task<void> RunGuide(PhaseGuide guide) {
    // The guide is taken by value and the manager held by shared_ptr, so both last through the
    // waits below, whatever the caller does meanwhile.
    const std::shared_ptr<TutorialManager> tutorial = TutorialManager::Instance();
    if (guide.closeSpotLightFirst) tutorial->CloseUnmaskLayer();
    if (guide.blockFirst) co_await tutorial->BlockInputAsync(kBlockMilliseconds);
    // CharaRelease blocks for 1000 ms, opens its balloon, blocks again and then spot-lights.
    // SoloQuest has no balloon, so it blocks just once. CharaStrengthening starts straight with
    // the balloon.
    if (guide.balloonKey) {
        co_await tutorial->OpenCharacterBalloonAsync(guide.balloonKey);
        co_await tutorial->BlockInputAsync(kBlockMilliseconds);
    }
    // This lookup must stay after the waits, since a pointer taken before them could be stale by
    // now. The cast gives null when another screen is active, and the layer is then opened without
    // a target.
    const OutGameManager* manager = OutGameManager::Instance();
    const auto* home =
        manager ? dynamic_cast<const HomeController*>(manager->activeMenuController()) : nullptr;
    tutorial->OpenUnmaskLayer(home ? guide.target(*home) : nullptr, true, true);
}

// True means that the guide was started, not that it has finished.
bool StartPhaseGuide(Phase phase) {
    if (!TutorialManager::Instance()->IsProcessing(phase)) return false;
    engine::Debug::Log("[HomeController] The tutorial guide of phase " +
                       std::to_string(static_cast<int>(phase)) + " starts");
    RunGuide(GuideOf(phase)).Forget();
    return true;
}

// The paging popup has to be closed before the guide begins. Without a popup manager, or if no
// popup comes back, the guide follows at once. Phase::None is enough here because the row is
// passed directly and not looked up.
engine::Task<void> RunMultiQuestFirstPlayGuide() {
    if (PopupManager* popups = PopupManager::Instance()) {
        PopupControllerBase* popup =
            co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::MultiQuestFirstPlayTutorialPopup,
                                            std::make_shared<PagingPopupBaseParam>());
        if (popup) co_await popup->WaitUntilClosePopup();
    }
    co_await RunGuide({Phase::None, true, false, "KEY_TUTORIAL_MULTI_QUEST_FIRST_PLAY_TEXT",
                       &HomeButton<&HomeController::missionButton>});
}

}  // namespace

// The status check comes before any starter asks for its phase. At most one guide starts per call.
bool HomeController::StartDueTutorial() {
    TutorialManager::Instance()->CheckTutorialStatus();
    using Starter = bool (HomeController::*)();
    static constexpr std::array<Starter, 8> kStarters{
        &HomeController::StartCharacterReleaseTutorialIfNeeded,
        &HomeController::StartSoloQuestTutorialIfNeeded,
        &HomeController::StartCharacterStrengtheningTutorialIfNeeded,
        &HomeController::StartEquipmentStrengtheningTutorialIfNeeded,
        &HomeController::StartMultiQuestTutorialIfNeeded,
        &HomeController::StartBeginnerGachaTutorialIfNeeded,
        &HomeController::StartDeckEdit2TutorialIfNeeded,
        &HomeController::StartMultiQuestFirstPlayTutorialIfNeeded,
    };
    // The order of the array is the order of priority: the first starter to answer true ends the
    // loop, and those after it are not even asked.
    for (const Starter starter : kStarters)
        if ((this->*starter)()) return true;
    return false;
}

bool HomeController::StartCharacterReleaseTutorialIfNeeded() {
    return StartPhaseGuide(Phase::CharaRelease);
}
bool HomeController::StartSoloQuestTutorialIfNeeded() {
    return StartPhaseGuide(Phase::SoloQuest);
}
bool HomeController::StartCharacterStrengtheningTutorialIfNeeded() {
    return StartPhaseGuide(Phase::CharaStrengthening);
}
bool HomeController::StartEquipmentStrengtheningTutorialIfNeeded() {
    return StartPhaseGuide(Phase::EquipStrengthening);
}
bool HomeController::StartMultiQuestTutorialIfNeeded() {
    return StartPhaseGuide(Phase::MultiQuest);
}
bool HomeController::StartBeginnerGachaTutorialIfNeeded() {
    return StartPhaseGuide(Phase::BeginnerGacha);
}
bool HomeController::StartDeckEdit2TutorialIfNeeded() {
    return StartPhaseGuide(Phase::DeckEdit2);
}

// Unlike the other seven, this starter goes by two flags in the local save and not by a tutorial
// phase.
bool HomeController::StartMultiQuestFirstPlayTutorialIfNeeded() {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    // Both flags default to false, so a save without them starts nothing: the guide needs the
    // first play recorded and its end not yet recorded.
    if (!save || !save->GetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlay, false) ||
        save->GetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlayTutorialEnd, false))
        return false;
    engine::Debug::Log("[HomeController] The multi-quest first-play guide starts");
    RunMultiQuestFirstPlayGuide().Forget();
    return true;
}
