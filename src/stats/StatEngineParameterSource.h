#pragma once
// The stat engine as the party slot's parameter source: a deck entry's battle power, HP and attack
// from the player's data, with the deck's assists and without resonance, as the screens show them.
#include "multiplayer/slot/CharacterParameterSource.h"

class StatEngineParameterSource : public ICharacterParameterSource {
  public:
    CharacterParameters Get(const KorvoFunctionApp::ResDeckData& deck,
                            const KorvoFunctionApp::ResDeckCharacterData& entry) const override;
};
