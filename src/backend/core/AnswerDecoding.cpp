/*
 * Decides whether a back-end answer is a success or an error, and turns failures into an
 * AuthAccessErrorResponse. ReadEnvelope checks the nesting, parses the text and reads the status;
 * an answer that cannot be read goes through DeserializeFailure, which quotes it by way of
 * RedactAnswerText, so that session and device values stay out of the message. VersionNameIsValid
 * stands apart as a character check on names.
 */
#include "backend/core/AnswerDecoding.h"

#include <array>
#include <tuple>

#include "engine/json/JsonUtil.h"

namespace AnswerDecoding {

namespace {

using KorvoFunctionApp::Field;
using KorvoFunctionApp::Json;

// Members whose values never appear in an error text.
constexpr std::array<std::string_view, 6> kSecretMembers = {
    "sessionToken", "authToken", "deviceID", "authId", "transferCode", "X-Authorization"};

bool IsSecretMember(std::string_view name) {
    for (std::string_view secret : kSecretMembers)
        if (KorvoFunctionApp::EqualsIgnoringCase(name, secret)) return true;
    return false;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of the string whose opening quote is at `open` (one past its closing quote), or the end
// of the text when it is not closed.
std::size_t StringEnd(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The envelope's status alone.
struct EnvelopeStatus {
    // Optional, so that an answer without a status can be told apart from one that has it.
    std::optional<std::string> status;
    static constexpr auto Fields() { return std::tuple{Field{"status", &EnvelopeStatus::status}}; }
};

// The members of an error answer the client reads.
struct ErrorAnswer {
    std::optional<std::string> status;
    std::int32_t code = 0;
    std::optional<std::string> error;
    std::optional<std::string> errorMessage;
    static constexpr auto Fields() {
        return std::tuple{Field{"status", &ErrorAnswer::status}, Field{"code", &ErrorAnswer::code},
                          Field{"error", &ErrorAnswer::error},
                          Field{"errorMessage", &ErrorAnswer::errorMessage}};
    }
};

}  // namespace

// Scans the raw text instead of parsed JSON, because it also has to quote answers that failed to
// parse. For example, {"authToken": "abc", "code": 3} becomes {"authToken": "***", "code": 3}.
std::string RedactAnswerText(std::string_view text) {
    std::string redacted;
    redacted.reserve(std::min(text.size(), kMaxQuotedBytes * 2));
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            redacted += text[i++];
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        const std::string_view quoted = text.substr(i, end - i);
        redacted += quoted;
        i = end;
        const std::string_view name = quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : quoted;
        if (!IsSecretMember(name)) continue;
        std::size_t j = i;
        while (j < text.size() && IsBlank(text[j]))
            ++j;
        // A secret name with no colon after it is a value, not a member name, so it is copied and
        // the scan goes on.
        if (j >= text.size() || text[j] != ':') continue;
        ++j;
        while (j < text.size() && IsBlank(text[j]))
            ++j;
        redacted += text.substr(i, j - i);
        // The value: a string, or any other token up to the next separator.
        std::size_t valueEnd = j;
        if (j < text.size() && text[j] == '"') {
            valueEnd = StringEnd(text, j);
        } else {
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' &&
                   text[valueEnd] != ']')
                ++valueEnd;
        }
        // The mask is a quoted string whatever the value was, so a bare number is hidden as well.
        // Scanning resumes after the value.
        redacted += "\"***\"";
        i = valueEnd;
    }
    for (char& c : redacted)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    // Shortening comes after masking, so a cut cannot part a secret name from its value. A text 50
    // bytes over the limit ends in "...(50 more bytes)".
    if (redacted.size() > kMaxQuotedBytes) {
        const std::size_t cut = redacted.size() - kMaxQuotedBytes;
        redacted.resize(kMaxQuotedBytes);
        redacted += "...(" + std::to_string(cut) + " more bytes)";
    }
    return redacted;
}

bool VersionNameIsValid(std::string_view name) {
    // The two dot names pass the character test below, so they have to be refused by name.
    // "1.2.0_b" is accepted, while "a/b" fails on the slash.
    if (name.empty() || name.size() > kMaxVersionNameLength || name == "." || name == "..") return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

AuthAccessErrorResponse DeserializeFailure(std::string_view text, std::string_view reason) {
    AuthAccessErrorResponse error;
    error.errorType = AuthAccessErrorType::None;
    error.Status = "0";
    error.Code = 0;
    error.Error = AuthAccessErrorCodeName(AuthAccessErrorCode::DeserializeError);
    error.ErrorMessage = "JsonDeserializeError:" + RedactAnswerText(text) + " [" + std::string(reason) + "]";
    error.Result = HttpRequestResult::InProgress;
    return error;
}

// An empty result means success, with json holding the parsed answer for the caller to read
// further. Any other outcome returns the error to report.
std::optional<AuthAccessErrorResponse> ReadEnvelope(std::string_view text, Json& json) {
    // Tested on the raw text before parsing, so a deeply nested answer never reaches the parser,
    // and json is left untouched.
    if (engine::json::NestsDeeperThan(text, kMaxAnswerDepth))
        return DeserializeFailure(text, "nested more than " + std::to_string(kMaxAnswerDepth) + " deep");
    // The last argument turns parse exceptions off; a syntax error shows up as a discarded value
    // instead.
    json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return DeserializeFailure(text, "not JSON");
    try {
        EnvelopeStatus envelope;
        KorvoFunctionApp::ReadRecord(json, envelope);
        // A missing status does not equal Success, so such an answer is handled as an error. The
        // error members are read only past this point.
        if (envelope.status == AuthAccessFunctionResultStatus::Success) return std::nullopt;
        ErrorAnswer answer;
        KorvoFunctionApp::ReadRecord(json, answer);
        AuthAccessErrorResponse error;
        error.errorType = AuthAccessErrorType::ResultContainsError;
        error.Status = std::move(answer.status);
        error.Code = answer.code;
        error.Error = std::move(answer.error);
        error.ErrorMessage = std::move(answer.errorMessage);
        return error;
    } catch (const KorvoFunctionApp::RecordReadError& error) {
        // A member that cannot be read into its record ends up here, so it is reported as a
        // deserialization failure and not as an error sent by the back end.
        return DeserializeFailure(text, error.what());
    }
}

}  // namespace AnswerDecoding
