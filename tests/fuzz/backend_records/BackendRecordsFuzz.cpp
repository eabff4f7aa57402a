// Fuzz target: one answer of the back end, as any bytes. Every start-up response record, the
// quest revival's, the disconnection report's, the home answer's and the answers the player data
// cache merges (quest result, presents, missions, gacha, shop, pass, damage ranking, stamina) read it
// without crashing; a record read is written and read back to the same; each goes into the player
// data cache as its endpoint hands it over, where an answer lacking a required section is refused;
// the redaction of error texts and the date-time reader take the bytes as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AnswerDecoding.h"
#include "backend/endpoints/Home.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/MatchingRecords.h"
#include "backend/records/MissionFunctionRecords.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/PresentRecords.h"
#include "backend/records/QuestDamageRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/QuestRestartRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/QuestRevivalRecords.h"
#include "backend/records/ShopFunctionRecords.h"
#include "backend/records/StaminaRecords.h"

namespace {

// The record read, or null when the text is no successful answer of that record.
template <class TResponse>
std::shared_ptr<TResponse> Decode(std::string_view text) {
    auto response = std::make_shared<TResponse>();
    if (AnswerDecoding::DecodeAnswer(text, *response)) return nullptr;
    const std::string written = KorvoFunctionApp::WriteRecord(*response).dump();
    TResponse again;
    if (AnswerDecoding::DecodeAnswer(written, again)) std::abort();
    if (KorvoFunctionApp::WriteRecord(again).dump() != written) std::abort();
    return response;
}

// Runs a store of the cache; an answer that lacks what the store requires is refused.
template <class F>
void Refusable(F store) {
    try {
        store(*PlayerDataManager::Instance());
    } catch (const PlayerDataError&) {
    }
}

void Store(const std::shared_ptr<KorvoFunctionApp::PlayerData>& player) {
    try {
        PlayerDataManager::Instance()->SetupPlayerData(player);
    } catch (const PlayerDataError&) {
        // An answer without its player record.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Decode<KorvoFunctionApp::AccountLoginApiResponse>(text);
    if (const auto registered = Decode<KorvoFunctionApp::RegisterPlayerApiResponse>(text))
        Store(registered->data);
    if (const auto login = Decode<KorvoFunctionApp::LoginPlayerApiResponse>(text); login && login->data) {
        PlayerDataManager::Instance()->SetPendingData(login->data->QuestContinueData);
        Store(login->data->PlayerData);
        PlayerDataManager::Instance()->SetTutorialProgress(KorvoFunctionApp::TutorialProgress::DeckEditEnd);
    }
    if (const auto restart = Decode<KorvoFunctionApp::QuestRestartApiResponse>(text))
        PlayerDataManager::Instance()->SetRestartData(restart->data);
    if (const auto revival = Decode<KorvoFunctionApp::QuestRevivalApiResponse>(text)) {
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        cache.SetQuestRevivalData(revival->data);
        cache.GetItemNum(161000);
        cache.GetGemNum();
    }
    if (const auto settlement = Decode<KorvoFunctionApp::MultiQuestDisconnectionApiResponse>(text);
        settlement && settlement->data) {
        try {
            PlayerDataManager::Instance()->SetMultiQuestDisconnectionData(settlement->data);
        } catch (const PlayerDataError&) {
            // A settlement without its stamina record.
        }
    }
    if (const auto home = Decode<KorvoFunctionApp::HomeApiResponse>(text); home && home->data)
        Refusable([&](PlayerDataManager&) { KorvoFunctionApp::API::Home::CopyIntoCache(*home->data); });
    if (const auto result = Decode<KorvoFunctionApp::QuestResultApiResponse>(text); result && result->data)
        Refusable([&](PlayerDataManager& cache) { cache.UpdatePlayerData(*result->data); });
    if (const auto presents = Decode<KorvoFunctionApp::PresentReceiveApiResponse>(text);
        presents && presents->data)
        Refusable([&](PlayerDataManager& cache) { cache.UpdatePlayerData(*presents->data); });
    if (const auto missions = Decode<KorvoFunctionApp::GetMissionListApiResponse>(text))
        PlayerDataManager::Instance()->SetMissionData(*missions);
    if (const auto draw = Decode<KorvoFunctionApp::GachaDrawApiResponse>(text))
        Refusable([&](PlayerDataManager& cache) { cache.UpdateGachaLists(1, 1, *draw); });
    if (const auto bought = Decode<KorvoFunctionApp::ShopBuyApiResponse>(text))
        Refusable([&](PlayerDataManager& cache) { cache.UpdateShopLists(1, *bought); });
    if (const auto pass = Decode<KorvoFunctionApp::ClaimRankUpPassApiResponse>(text))
        Refusable([&](PlayerDataManager& cache) { cache.UpdateRankupPassData(pass->data); });
    if (const auto ranking = Decode<KorvoFunctionApp::QuestDamageRankingApiResponse>(text))
        Refusable([&](PlayerDataManager& cache) { cache.UpdateQuestDamageRankingData(ranking->data); });
    if (const auto recovery = Decode<KorvoFunctionApp::StaminaRecoverApiResponse>(text))
        Refusable([&](PlayerDataManager& cache) {
            cache.SetStaminaRecover(recovery->data);
            cache.UpdateAp();
        });
    Decode<KorvoFunctionApp::SetMovieWatchedApiResponse>(text);
    Decode<KorvoFunctionApp::QuestStartApiResponse>(text);
    Decode<KorvoFunctionApp::QuestDamageRankingDetailApiResponse>(text);
    Decode<KorvoFunctionApp::MatchingStandbyData>(text);
    Decode<KorvoFunctionApp::AccountTransferApiResponse>(text);
    Decode<KorvoFunctionApp::NoneApiResponse>(text);
    if (AnswerDecoding::RedactAnswerText(text).size() > AnswerDecoding::kMaxQuotedBytes + 32) std::abort();
    KorvoFunctionApp::ParseIsoDateTimeAsJst(text);
    return 0;
}
