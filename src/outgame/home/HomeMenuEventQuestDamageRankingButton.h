#pragma once
// The damage-ranking event's home button. Setup finds the event whose home-button period holds
// now (none: the button is hidden) and labels the button by the event's period. From player level
// 5 on it stays open: in the collection period with the tallying label, in the result period with
// the results label and a tap opening the event's highest damages instead of the event screen.
// Below level 5 (during the event) or before the event starts, it is locked and a tap shows why.
// The home screen sets the click to the event screen before each Setup.
#include <optional>

#include "engine/object/ObjectRef.h"
#include "masterdata/tables/DamageRankingTables.h"
#include "outgame/home/HomeMenuButton.h"

namespace engine {
class Text;
}

struct EventQuestDamageRankingDefine {
    static constexpr int AVALIABLE_AT_PLAYER_RANK = 5;
};

class HomeMenuEventQuestDamageRankingButton : public HomeMenuButton {
  public:
    engine::ObjectRef<engine::Text> titleText;
    // The event of the last Setup; none when no event's home-button period held.
    std::optional<KorvoMasterData::MasterEventDamageRanking> currentEvent;

    void Setup();
    void OpenMaxDamageRankingPopup();
};
