/*
 * Turns the panel's taps and the back key into one stored result that its owner polls. Setup
 * chooses the payment type that the revival request later sends, so it has to run before a pay
 * tap. Both pay buttons share one handler, and continueResult_ and requesting_ together gate
 * paying and declining.
 */
#include "ingame/hud/InGameContinuePanelUI.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/InGameText.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

// More than this many gems pay a continue.
constexpr int kGemThreshold = 49;

void Show(KorvoButton* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void InGameContinuePanelUI::Setup(int setQuestId) {
    questId = setQuestId;
    const bool cached = PlayerDataManager::HasInstance();
    const int items =
        cached ? PlayerDataManager::Instance()->GetItemNum(KorvoMasterData::MasterItem::RevivalFeatherId) : 0;
    const int gems = cached ? PlayerDataManager::Instance()->GetGemNum() : 0;
    if (engine::Text* text = revivalFeatherText.Get())
        text->SetText(InGameText::KEY_CONTINUE_RECOVERY_ITEM.GetLocalizedString(std::to_string(items)));
    // Items take precedence over gems: one item is enough for Item, and only a count of 0 falls
    // back to MagicStone.
    paymentType = items < 1 ? PaymentType::MagicStone : PaymentType::Item;
    Show(revivalItemButton.Get(), paymentType == PaymentType::Item);
    Show(gemButton.Get(), paymentType == PaymentType::MagicStone);
    // With 49 gems the button is visible but disabled; with 50 it is enabled.
    if (KorvoButton* gem = gemButton.Get()) gem->SetButtonEnable(gems > kGemThreshold);
}

void InGameContinuePanelUI::Start() {
    for (KorvoButton* pay : {revivalItemButton.Get(), gemButton.Get()})
        if (pay)
            pay->CustomOnClickCallBack = [this] {
                OnClickYesButtonAsync(GetCancellationTokenOnDestroy()).Forget();
            };
    if (KorvoButton* no = noButton.Get()) no->CustomOnClickCallBack = [this] { OnClickNoButton(); };
}

void InGameContinuePanelUI::Update() {
    // Goes through the same guard as the no button, so the key cannot decline during a request.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClickNoButton();
}

engine::Task<void> InGameContinuePanelUI::OnClickYesButtonAsync(engine::CancellationToken cancellation) {
    if (continueResult_ != Result::None || requesting_) co_return;
    const GameManager* game = GameManager::Instance();
    // Outside an out-game start the continue is granted without any server request.
    if (!game || !game->IsOutGameStart) {
        continueResult_ = Result::Continue;
        co_return;
    }
    requesting_ = true;
    bool paid = false;
    try {
        paid = co_await RevivalAPIRequestAsync(cancellation);
    } catch (...) {
        // Cleared before rethrowing, or a failed or cancelled request would leave the panel
        // ignoring all input.
        requesting_ = false;
        throw;
    }
    requesting_ = false;
    // An unpaid request leaves the result at None, so the player can try again or decline.
    if (paid) continueResult_ = Result::Continue;
}

engine::Task<bool> InGameContinuePanelUI::RevivalAPIRequestAsync(engine::CancellationToken cancellation) {
    ServerAccessManager* server = ServerAccessManager::Instance();
    if (!server) co_return false;
    const bool paid = co_await server->QuestRevivalAsync(questId, paymentType, cancellation);
    co_return paid;
}

void InGameContinuePanelUI::OnClickNoButton() {
    if (continueResult_ != Result::None || requesting_) return;
    continueResult_ = Result::NotContinue;
}
