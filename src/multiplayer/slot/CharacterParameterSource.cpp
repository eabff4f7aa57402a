/*
 * Forwards each request for a slot's figures to whichever source is installed, and supplies the
 * default source, which copies them from the deck entry and ignores the deck.
 */
#include "multiplayer/slot/CharacterParameterSource.h"

#include "backend/records/DeckRecords.h"

namespace {
class DeckEntryParameterSource final : public ICharacterParameterSource {
  public:
    CharacterParameters Get(const KorvoFunctionApp::ResDeckData&,
                            const KorvoFunctionApp::ResDeckCharacterData& entry) const override {
        return {entry.combatPower, entry.hp, entry.attack};
    }
};
}  // namespace

const ICharacterParameterSource* engine::InstalledDefault<const ICharacterParameterSource>::Get() {
    // Built on the first call and shared afterwards, so the returned pointer stays valid between
    // calls.
    static const DeckEntryParameterSource deckEntry;
    return &deckEntry;
}

CharacterParameters CharacterParameterSource::Get(const KorvoFunctionApp::ResDeckData& deck,
                                                  const KorvoFunctionApp::ResDeckCharacterData& entry) {
    return engine::Installed<const ICharacterParameterSource>::Get()->Get(deck, entry);
}
