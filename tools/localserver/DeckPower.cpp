/*
 * Keeps one master-data manager on an engine object and uses it for each power computation. Open
 * creates the manager and notes the path and password; the first Fill that has decks loads the
 * database. Each Fill then puts the player's records into the shared player cache, has
 * SharedUtility rate every deck and drops the cache again. Open has to come first, as Fill without
 * it changes nothing.
 */
#include "DeckPower.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "masterdata/MasterDataManager.h"
#include "stats/SharedUtility.h"

namespace localserver {

namespace {

void DestroyHost(engine::GameObject* host) {
    engine::Object::Destroy(host);
    engine::DestroyQueue::Flush();
}

}  // namespace

struct DeckPower::Master {
    engine::ObjectRef<engine::GameObject> host;
    MasterDataManager* manager = nullptr;
    std::string path;
    std::string password;
    bool loaded = false;
};

DeckPower::DeckPower() = default;

// Defined here, where Master is complete, as unique_ptr needs the full type to delete it.
DeckPower::~DeckPower() {
    if (master_) DestroyHost(master_->host.Get());
}

void DeckPower::Open(const std::string& path, const std::string& password) {
    // The master data's holder lives in a scene of its own when the process has none.
    if (!engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene("DeckPower", [](engine::Scene&) {});
    auto master = std::make_unique<Master>();
    master->host = engine::GameObject::Create("DeckPowerMasterData");
    master->manager = master->host->AddComponent<MasterDataManager>();
    master->path = path;
    master->password = password;
    master_ = std::move(master);
}

void DeckPower::Fill(KorvoFunctionApp::ResDeckList& decks,
                     std::shared_ptr<KorvoFunctionApp::CharacterListData> characters,
                     std::shared_ptr<KorvoFunctionApp::EquipmentList> pieces,
                     std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> assists) const {
    if (!master_ || !decks.deckList) return;
    // loaded is set only after a load that did not throw, so a failed one is tried again at the
    // next Fill.
    if (!master_->loaded) {
        try {
            master_->manager->LoadDatabaseFile(master_->path, master_->password);
        } catch (const std::exception& failure) {
            throw std::runtime_error("the deck power's master data (" + master_->path +
                                     "): " + failure.what());
        }
        master_->loaded = true;
    }
    // Declared before the cache is filled, so that it is emptied also when a computation throws.
    struct Emptied {
        ~Emptied() { PlayerDataManager::Destroy(); }
    } emptied;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.CharacterListData = std::move(characters);
    player.AssistCharacterListData = std::move(assists);
    if (pieces) player.GetEquipmentListData = pieces->equipmentDatas;
    for (KorvoFunctionApp::ResDeckData& deck : *decks.deckList)
        deck.totalPower = SharedUtility::GetClientDeckBattlePower(deck);
}

}  // namespace localserver
