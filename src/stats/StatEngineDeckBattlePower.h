#pragma once
// The stat engine as the player data cache's deck battle power (SharedUtility's deck figures).
#include "backend/cache/IDeckBattlePower.h"

class StatEngineDeckBattlePower : public IDeckBattlePower {
  public:
    std::int32_t GetClientCharacterBattlePower(const KorvoFunctionApp::ResDeckCharacterData& chara,
                                               const KorvoFunctionApp::ResDeckData& deck) const override;
    std::int32_t GetDeckBattlePower(const KorvoFunctionApp::ResDeckData& deck) const override;
    std::int32_t GetMainCharacterBattlePower(const KorvoFunctionApp::ResDeckData& deck) const override;
};
