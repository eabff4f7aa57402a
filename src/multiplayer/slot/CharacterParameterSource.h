#pragma once
// Where a person's slot takes its battle power, HP and attack: the installed
// Installed<const ICharacterParameterSource> (the stat engine installs its character parameter
// pool); by default the deck entry's own combatPower, hp and attack (the back end's figures).
#include <cstdint>

#include "engine/services/Installed.h"

namespace KorvoFunctionApp {
struct ResDeckData;
struct ResDeckCharacterData;
}  // namespace KorvoFunctionApp

struct CharacterParameters {
    std::int32_t BattlePower = 0;
    std::int32_t Hp = 0;
    std::int32_t Attack = 0;
};

class ICharacterParameterSource {
  public:
    virtual ~ICharacterParameterSource() = default;
    // The figures of the entry's character (present) for the deck, without resonance.
    virtual CharacterParameters Get(const KorvoFunctionApp::ResDeckData& deck,
                                    const KorvoFunctionApp::ResDeckCharacterData& entry) const = 0;
};

template <>
struct engine::InstalledDefault<const ICharacterParameterSource> {
    static const ICharacterParameterSource* Get();
};

class CharacterParameterSource {
  public:
    // The installed source's figures. Main thread.
    static CharacterParameters Get(const KorvoFunctionApp::ResDeckData& deck,
                                   const KorvoFunctionApp::ResDeckCharacterData& entry);
};
