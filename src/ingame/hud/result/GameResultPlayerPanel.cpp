/*
 * Fills one participant's panel from its parameter record in a single pass. Each widget is
 * resolved through its reference and skipped when it is gone, so the rest is still filled. The
 * icon comes last because its lookup may end the method early.
 */
#include "ingame/hud/result/GameResultPlayerPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "ingame/hud/GameResultPanelParam.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/ItemTables.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/widgets/ProfileIcon.h"

void GameResultPlayerPanel::SetUp(const GameResultPlayerPanelPalam& param) {
    if (engine::Text* text = playerName.Get()) text->SetText(param.PlayerName);
    if (engine::Text* text = playerRankValue.Get()) text->SetText(std::to_string(param.RankValue));
    if (engine::Text* text = playerClassName.Get())
        text->SetText(param.ClassNameKey.empty()
                          ? std::string()
                          : GameTextStringExtensions::GetOutGameLocalizedString(param.ClassNameKey));
    // Replaces the callback held so far with an empty one, so a press runs nothing through it.
    if (KorvoButton* button = friendRequestButton.Get()) button->CustomOnClickCallBack = [] {};
    ProfileIcon* icon = profileIcon.Get();
    // Character 0 stops here, as the scan below would otherwise match a row whose
    // icon_character_id is 0.
    if (!icon || param.IconMParam.CharacterId == 0) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* items = master ? master->GetItemData() : nullptr;
    if (!items) return;
    for (const KorvoMasterData::MasterItem& item : *items)
        if (item.icon_character_id == param.IconMParam.CharacterId) {
            icon->SetUp(item.id, param.ProfileFrameId, false);
            return;
        }
}
