#pragma once
// Reading one answer of the back end into its response record.
//
// The envelope's status is read first: an answer whose status is not "200" becomes an error record
// from its status, code, error and errorMessage alone, so a payload that does not fit cannot hide
// the code (maintenance, ban, version). A "200" answer is then read whole; a dataVersion it
// carries must be a version name (VersionNameIsValid) before it may become part of a content
// path. Text that is not such an answer yields the DeserializeError record, whose message holds
// the text only redacted and shortened (RedactAnswerText).
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/AuthAccessResults.h"
#include "backend/records/ApiEnvelope.h"
#include "backend/records/RecordCodec.h"

namespace AnswerDecoding {

// Longest part of an answer quoted in an error text, in bytes.
inline constexpr std::size_t kMaxQuotedBytes = 256;
// Longest version name accepted from an answer.
inline constexpr std::size_t kMaxVersionNameLength = 64;
// Arrays and objects inside one another in an answer, well beyond what any record nests: a deeper
// answer is refused before it is parsed.
inline constexpr std::size_t kMaxAnswerDepth = 32;
// The largest answer taken from the back end.
inline constexpr std::size_t kMaxAnswerBytes = 4u << 20;

// The text with the values of secret members (session and auth tokens, device and auth ids,
// transfer codes; names matched ignoring case) replaced by "***", control characters by blanks,
// and cut after kMaxQuotedBytes with a note of the bytes left out. Safe on any bytes.
std::string RedactAnswerText(std::string_view text);

// 1 to kMaxVersionNameLength characters of A-Z a-z 0-9 . _ -, and neither "." nor "..".
bool VersionNameIsValid(std::string_view name);

// The record of an unreadable answer: Status "0", Code 0, Error "DeserializeError", ErrorMessage
// "JsonDeserializeError:" + the redacted text, then the reason in brackets.
AuthAccessErrorResponse DeserializeFailure(std::string_view text, std::string_view reason);

// Parses the text (refused unparsed when nested deeper than kMaxAnswerDepth) and reads its envelope: none
// when the status is "200" (json then holds the answer), else the error record of the answer or of its
// unreadable text.
std::optional<AuthAccessErrorResponse> ReadEnvelope(std::string_view text, KorvoFunctionApp::Json& json);

// Reads a "200" answer into response; none on success, else the record of the failure.
template <KorvoFunctionApp::Record TResponse>
std::optional<AuthAccessErrorResponse> DecodeAnswer(std::string_view text, TResponse& response) {
    KorvoFunctionApp::Json json;
    if (std::optional<AuthAccessErrorResponse> error = ReadEnvelope(text, json)) return error;
    try {
        KorvoFunctionApp::ReadRecord(json, response);
    } catch (const KorvoFunctionApp::RecordReadError& error) {
        return DeserializeFailure(text, error.what());
    }
    const KorvoFunctionApp::BaseApiResponse& envelope = response;
    if (envelope.dataVersion && !VersionNameIsValid(*envelope.dataVersion))
        return DeserializeFailure(text, "dataVersion: expected a version name");
    return std::nullopt;
}

}  // namespace AnswerDecoding
