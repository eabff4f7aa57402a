#pragma once
// The decks' battle power by the stat engine's rules (the client's own), over the master data read
// from the back end's master-data file: each deck's totalPower is the sum of its members' battle
// power with the player's characters, pieces and the deck's assists.
//
// The stat engine reads the player's records from the player data cache; this process has no
// client, so each computation fills that cache with the one player's records and empties it after.
// Calls are serialised by the back end's store lock.
#include <memory>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"

namespace localserver {

class DeckPower {
  public:
    DeckPower();
    ~DeckPower();
    DeckPower(const DeckPower&) = delete;
    DeckPower& operator=(const DeckPower&) = delete;

    // The master data of the file, read at the first Fill (most runs of the back end never
    // answer a deck); the back end has already opened the same file for its rules.
    void Open(const std::string& path, const std::string& password);
    // Sets every deck's totalPower for the player owning these records. Throws std::runtime_error
    // naming the file when its master data cannot be read.
    void Fill(KorvoFunctionApp::ResDeckList& decks,
              std::shared_ptr<KorvoFunctionApp::CharacterListData> characters,
              std::shared_ptr<KorvoFunctionApp::EquipmentList> pieces,
              std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> assists) const;

  private:
    struct Master;
    std::unique_ptr<Master> master_;
};

}  // namespace localserver
