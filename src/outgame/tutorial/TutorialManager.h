#pragma once
// The out-game tutorial's manager: the phase due now and the pieces a guide is made of (an input
// block, the guide character's balloon, the spot-light on the next button). So far it knows no
// phase rules: CheckTutorialStatus leaves no phase due, and the balloon and the spot-light only log
// what they would show; the tutorial guide brings the phases from the progress and the layers.
#include <cstdint>
#include <string>

#include "core/singletons/Singleton.h"
#include "engine/task/Task.h"

namespace engine {
class Transform;
}

class TutorialManager : public Singleton<TutorialManager> {
  public:
    enum class TutorialPhase : std::int32_t {
        None = 0,
        FirstQuest = 1,
        CharaRelease = 2,
        PartyEdit = 3,
        SoloQuest = 4,
        CharaStrengthening = 5,
        EquipStrengthening = 6,
        MultiQuest = 7,
        BeginnerGacha = 8,
        DeckEdit2 = 9,
    };

    // Chooses the due phase from the player's tutorial progress.
    void CheckTutorialStatus();
    TutorialPhase CurrentPhase() const { return phase_; }
    bool IsProcessing(TutorialPhase phase) const { return phase != TutorialPhase::None && phase_ == phase; }

    // Touches are refused for the milliseconds of game time, under the touch guard.
    engine::Task<void> BlockInputAsync(int milliseconds);
    // The guide character's balloon with the text of the key; completes when it has been closed.
    engine::Task<void> OpenCharacterBalloonAsync(std::string key);
    // The spot-light on the target (closing one open before), with or without its arrow.
    void OpenUnmaskLayer(engine::Transform* target, bool isShowArrow, bool isDownArrow);
    void CloseUnmaskLayer();

  private:
    TutorialPhase phase_ = TutorialPhase::None;
    bool unmaskOpen_ = false;
};
