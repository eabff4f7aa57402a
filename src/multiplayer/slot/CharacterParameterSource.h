#pragma once
// Where a person's slot takes its battle power, HP and attack. The stat engine installs its
// character parameter pool here; until one is installed, the deck entry's own combatPower, hp
// and attack (the back end's figures) are used.
#include <cstdint>
#include <memory>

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

class CharacterParameterSource {
  public:
    // Replaces the installed source; null goes back to the deck entry's figures. Main thread.
    static void Install(std::shared_ptr<const ICharacterParameterSource> source);
    static CharacterParameters Get(const KorvoFunctionApp::ResDeckData& deck,
                                   const KorvoFunctionApp::ResDeckCharacterData& entry);
};
