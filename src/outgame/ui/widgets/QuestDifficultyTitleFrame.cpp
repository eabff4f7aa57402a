/*
 * Turns a difficulty level into the title's visible state: Setup first decides whether the object
 * is active, then looks the level up in the master data, and only a found row lets the text and
 * the frame change. Without a master data manager or table the lookup counts as finding no row.
 */
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"

void QuestDifficultyTitleFrame::Setup(int difficultyLevel) {
    difficultyLevel_ = difficultyLevel;
    if (difficultyLevel == 0) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* levels = master ? master->GetMasterDifficultyLevels() : nullptr;
    const KorvoMasterData::MasterDifficultyLevel* row = nullptr;
    if (levels)
        for (const KorvoMasterData::MasterDifficultyLevel& level : *levels)
            if (level.id == difficultyLevel) {
                row = &level;
                break;
            }
    if (!row) return;
    if (engine::Text* text = difficultyText.Get()) text->SetText(row->name);
    // Level 3 gives index 2, so it needs at least three sprites. The test for level 2 or above
    // also keeps out negative levels, whose cast would wrap to a huge index.
    const auto index = static_cast<std::size_t>(difficultyLevel - 1);
    if (difficultyLevel >= 2 && index < frameSprites.size())
        if (engine::Image* frame = frameImage.Get()) frame->SetSprite(frameSprites[index]);
}
