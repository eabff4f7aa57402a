// Fuzz target: one answer of the back end, as any bytes. Every start-up response record reads it
// without crashing; a record read is written and read back to the same; the redaction of error
// texts and the date-time reader take the bytes as well.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/core/AnswerDecoding.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/LoginRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/QuestRestartRecords.h"

namespace {

template <class TResponse>
void Decode(std::string_view text) {
    TResponse response;
    if (AnswerDecoding::DecodeAnswer(text, response)) return;
    const std::string written = KorvoFunctionApp::WriteRecord(response).dump();
    TResponse again;
    if (AnswerDecoding::DecodeAnswer(written, again)) std::abort();
    if (KorvoFunctionApp::WriteRecord(again).dump() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Decode<KorvoFunctionApp::AccountLoginApiResponse>(text);
    Decode<KorvoFunctionApp::RegisterPlayerApiResponse>(text);
    Decode<KorvoFunctionApp::LoginPlayerApiResponse>(text);
    Decode<KorvoFunctionApp::QuestRestartApiResponse>(text);
    Decode<KorvoFunctionApp::SetMovieWatchedApiResponse>(text);
    Decode<KorvoFunctionApp::AccountTransferApiResponse>(text);
    Decode<KorvoFunctionApp::NoneApiResponse>(text);
    if (AnswerDecoding::RedactAnswerText(text).size() > AnswerDecoding::kMaxQuotedBytes + 32) std::abort();
    KorvoFunctionApp::ParseIsoDateTimeAsJst(text);
    return 0;
}
