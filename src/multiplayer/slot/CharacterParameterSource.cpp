#include "multiplayer/slot/CharacterParameterSource.h"

#include <utility>

#include "backend/records/DeckRecords.h"

namespace {
std::shared_ptr<const ICharacterParameterSource>& Installed() {
    static std::shared_ptr<const ICharacterParameterSource> source;
    return source;
}
}  // namespace

void CharacterParameterSource::Install(std::shared_ptr<const ICharacterParameterSource> source) {
    Installed() = std::move(source);
}

CharacterParameters CharacterParameterSource::Get(const KorvoFunctionApp::ResDeckData& deck,
                                                  const KorvoFunctionApp::ResDeckCharacterData& entry) {
    if (const auto& source = Installed()) return source->Get(deck, entry);
    return {entry.combatPower, entry.hp, entry.attack};
}
