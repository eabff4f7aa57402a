// Fuzz target: one answer of the back end, as any bytes. Every start-up response record, the
// quest revival's, the disconnection report's and the home answer's read it without crashing; a record read
// is written and read back to the same; the login's, the restart's, the revival's and the disconnection
// report's records go into the player data cache as the endpoints hand them over; the redaction of error
// texts and the date-time reader take the bytes as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AnswerDecoding.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/QuestRestartRecords.h"
#include "backend/records/QuestRevivalRecords.h"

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
    Decode<KorvoFunctionApp::HomeApiResponse>(text);
    Decode<KorvoFunctionApp::SetMovieWatchedApiResponse>(text);
    Decode<KorvoFunctionApp::AccountTransferApiResponse>(text);
    Decode<KorvoFunctionApp::NoneApiResponse>(text);
    if (AnswerDecoding::RedactAnswerText(text).size() > AnswerDecoding::kMaxQuotedBytes + 32) std::abort();
    KorvoFunctionApp::ParseIsoDateTimeAsJst(text);
    return 0;
}
