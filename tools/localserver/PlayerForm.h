#pragma once
// The admin form of a player's state, which POST /admin/seed takes, GET /admin/player answers and
// content/localserver/new-player.json (the starter set every new player is granted) is written in:
//   level, exp, ap, maxAp, gold          integers
//   gems {paid, unpaid}
//   characters, assists                  [{id, level, awakening}]
//   items                                {"id": count}
//   equipment                            [{id, level, rarity}]
//   decks                                [{deckNumber 1..5, characters: [character ids by position]}];
//                                        the decks not listed are empty, all five exist; the
//                                        answer adds a deck's name, worn [[slot, category, uid]],
//                                        resonance [[slot, resonance slot, uid]] and assists
//                                        {"slot": assist id} when it has them
//   stages                               {"id": {clearCount, playCount}}
//   features                             [FeatureType values of the open features]
// A form read over another keeps the other's value of every member it does not bring.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "BackendStore.h"
#include "ServerMasterData.h"

namespace localserver {

struct PlayerForm {
    int level = 1;
    int exp = 0;
    int ap = 0;
    int maxAp = 0;
    int gold = 0;
    int gemsPaid = 0;
    int gemsUnpaid = 0;
    // Equipment uids are the pieces' places in the list, from 1.
    PlayerHoldings holdings;
};

// The form's values that the store keeps in the player record, member by member.
inline constexpr std::pair<int PlayerForm::*, int PlayerRecord::*> kRecordedValues[] = {
    {&PlayerForm::level, &PlayerRecord::userLevel},
    {&PlayerForm::exp, &PlayerRecord::userExperience},
    {&PlayerForm::ap, &PlayerRecord::ap},
    {&PlayerForm::maxAp, &PlayerRecord::maxAp},
    {&PlayerForm::gold, &PlayerRecord::gold},
    {&PlayerForm::gemsPaid, &PlayerRecord::stonePaid},
    {&PlayerForm::gemsUnpaid, &PlayerRecord::stoneUnpaid}};

// A form member out of form; the text names the member ("characters[2].level is out of the
// range 1..2147483647").
class FormError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The members form brings, over base. Raises FormError naming the first member out of form.
PlayerForm ReadPlayerForm(const nlohmann::json& form, const PlayerForm& base);
nlohmann::json WritePlayerForm(const PlayerForm& form);

// The first id of the form that names no master row, as "characters[0].id 99 has no row in
// master_characters" (decks naming characters the form does not hold likewise); empty when
// there is none.
std::string MissingRow(const PlayerForm& form, const ServerMasterData& master);

// The starter set: the form of the file over a new player whose open features are those without a
// condition row. None, and why in one line naming the file and the member, when the file cannot
// be read, is out of form or names an id without its master row.
std::optional<PlayerForm> LoadStarterSet(const std::string& path, const ServerMasterData& master,
                                         std::string* error);

}  // namespace localserver
