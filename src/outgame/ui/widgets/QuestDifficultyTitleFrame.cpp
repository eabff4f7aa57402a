#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

#include <string>

#include "engine/object/GameObject.h"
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
    std::string name;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (const auto* levels = master ? master->GetMasterDifficultyLevels() : nullptr)
        for (const KorvoMasterData::MasterDifficultyLevel& level : *levels)
            if (level.id == difficultyLevel) {
                name = level.name;
                break;
            }
    if (engine::Text* text = difficultyText.Get()) text->SetText(name);
}
