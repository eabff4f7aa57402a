#pragma once
// The bar above the out-game screens: player level with its experience gauge and text (the
// master player ranks), stamina as current/maximum with the time to the next refill (ticked every
// frame by UpdateAp), gold and gems with buttons to the shop (locked with the shop feature; a rise
// plays its sound), the player's icon and name, the menu and stamina-plus buttons. Refreshed by
// SetupHeader; the screen manager shows, hides and fades it per screen. Buttons whose popup or
// screen no library has registered yet only warn (OutGameTargets).
#include <chrono>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "masterdata/MasterIndex.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace KorvoFunctionApp {
struct PlayerData;
}
namespace KorvoMasterData {
class MasterPlayerRank;
}
class CanvasGroupFader;
class KorvoButton;
class ProfileIcon;

class HeaderController : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> playerRankText;
    engine::ObjectRef<engine::Image> expValueGauge;
    engine::ObjectRef<engine::Text> apValueText;
    engine::ObjectRef<engine::Text> remainTimeText;
    engine::ObjectRef<engine::Text> coinValueText;
    engine::ObjectRef<engine::Text> diamondValueText;
    engine::ObjectRef<KorvoButton> apAddButton;
    engine::ObjectRef<KorvoButton> coinAddButton;
    engine::ObjectRef<KorvoButton> diaAddButton;
    engine::ObjectRef<KorvoButton> playerProfileButton;
    engine::ObjectRef<KorvoButton> menuButton;
    // Active while the header is faded out.
    engine::ObjectRef<engine::GameObject> maskObject;
    engine::ObjectRef<CanvasGroupFader> fader;
    engine::ObjectRef<ProfileIcon> profileIcon;
    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Text> expText;
    // Active at the highest level.
    engine::ObjectRef<engine::Image> lvMax;

    // Binds the buttons and forgets the remembered amounts (no rise sound at the next refresh).
    void InitHeader();
    // Everything shown, from the player data and the master player ranks.
    engine::Task<void> SetupHeader();
    engine::Task<void> FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha = true);
    engine::Task<void> FadeOut(engine::CancellationToken cancellationToken);

    void OnClickApPlus();
    void OnClickMenu();

    // The experience text: gained within the level / what the level spans, abbreviated; at the
    // highest level the interval of the level below; empty without the rows it needs.
    static std::string GetExpString(
        const KorvoFunctionApp::PlayerData& playerData, const KorvoMasterData::MasterPlayerRank* current,
        const KorvoMasterData::MasterPlayerRank* next,
        const KorvoMasterData::MasterList<KorvoMasterData::MasterPlayerRank>& ranks);
    // The time to the next refill as "mm:ss" (hours dropped), "00:00" at or below zero.
    static std::string RemainTimeText(std::chrono::microseconds remaining);

    int CurrentDiamondAmount() const { return currentDiamondAmount; }
    int CurrentGoldAmount() const { return currentGoldAmount; }

  protected:
    void Update() override;

  private:
    void checkShopUnlockAndSetButtonDisable(KorvoButton* button);
    // The shop at the currency's section: scrolls the shop when it is shown, else opens it and
    // selects the shop toggle.
    void OnClickCurrency();
    // The player information popup; once it has closed the icon is set up again.
    engine::Task<void> OnClickProfileIcon();
    engine::Task<void> SetUpProfileIcon();

    int currentDiamondAmount = -1;
    int currentGoldAmount = -1;
};
