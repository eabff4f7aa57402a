#include "masterdata/MasterDataManager.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/ProjectDefinition.h"
#include "core/StandardErrors.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoad.h"
#include "masterdata/MasterDataTables.h"

namespace {

// Length of the white-space character at the start of `text` (UTF-8), 0 when there is none.
// White space: ASCII tab .. carriage return and space, and the Unicode space separators
// (no-break space, the U+2000 family, ideographic space and the like).
std::size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (text.size() >= 2 && c == 0xC2) {
        const auto d = static_cast<unsigned char>(text[1]);
        if (d == 0x85 || d == 0xA0) return 2;  // U+0085, U+00A0
    }
    if (text.size() >= 3) {
        const auto d = static_cast<unsigned char>(text[1]);
        const auto e = static_cast<unsigned char>(text[2]);
        if (c == 0xE1 && d == 0x9A && e == 0x80) return 3;  // U+1680
        if (c == 0xE2 && d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF))
            return 3;                                       // U+2000..200A, U+2028, U+2029, U+202F
        if (c == 0xE2 && d == 0x81 && e == 0x9F) return 3;  // U+205F
        if (c == 0xE3 && d == 0x80 && e == 0x80) return 3;  // U+3000
    }
    return 0;
}

// Length of the white-space character at the end of `text` (UTF-8), 0 when there is none.
std::size_t TrailingSpace(std::string_view text) {
    for (std::size_t length : {1u, 2u, 3u}) {
        if (text.size() < length) break;
        if (LeadingSpace(text.substr(text.size() - length)) == length) return length;
    }
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (std::size_t n = LeadingSpace(text))
        text.remove_prefix(n);
    while (std::size_t n = TrailingSpace(text))
        text.remove_suffix(n);
    return text;
}

// Decimal digits with an optional leading sign and optional surrounding white space, within the
// 32-bit range.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

constexpr std::string_view kTag = "[MasterDataManager] ";

// The database options of the real start-up: the password of the project configuration.
Orvex::LocalDatabaseOptions ProjectDatabaseOptions() {
    if (!ProjectDefinition::ProjectConfig) ProjectDefinition::LoadProjectConfig();
    Orvex::LocalDatabaseOptions options;
    options.password = ProjectDefinition::ProjectConfig->Password;
    return options;
}

void LogLoadFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(kTag) + "the load failed: " + error.what());
    } catch (...) {
        engine::Debug::LogError(std::string(kTag) + "the load failed with an unknown error");
    }
}

const KorvoMasterData::MasterVersions* FirstVersionOfType(const KorvoMasterData::MasterDataTables& tables,
                                                          std::string_view type) {
    if (!tables.masterVersions) return nullptr;
    for (const KorvoMasterData::MasterVersions& row : *tables.masterVersions)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

MasterDataManager::MasterDataManager() {
    loads_.push_back(std::make_unique<KorvoMasterData::MasterDataTables>());
}

MasterDataManager::~MasterDataManager() = default;

engine::Task<void> MasterDataManager::InitializeAsync() {
    status = Status::Setup;
    Orvex::LocalDatabaseOptions options;
    try {
        options = ProjectDatabaseOptions();
    } catch (...) {
        LogLoadFailure(std::current_exception());
        throw;
    }
    co_await InitializeAsync(std::move(options));
}

engine::Task<void> MasterDataManager::InitializeAsync(Orvex::LocalDatabaseOptions options) {
    status = Status::Setup;
    const engine::ObjectRef<MasterDataManager> self(this);
    // The coroutine keeps the accessor alive even if the manager goes away while it waits.
    const auto accessor = std::make_shared<Orvex::LocalDatabaseManager>(std::move(options));
    sqlite3Accessor = accessor;

    std::exception_ptr failure;
    try {
        co_await accessor->InitializeAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self.Get()) {
        accessor->SQLiteClose();
        if (failure) std::rethrow_exception(failure);
        throw std::runtime_error(std::string(kTag) + "the manager was destroyed during its load");
    }
    if (!failure) {
        try {
            FetchData();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    accessor->SQLiteClose();
    if (failure) {
        LogLoadFailure(failure);
        std::rethrow_exception(failure);
    }
    status = Status::Stable;
}

void MasterDataManager::FetchData() {
    if (!sqlite3Accessor)
        throw std::logic_error(std::string(kTag) + "FetchData needs the database of a load");
    loads_.push_back(std::make_unique<KorvoMasterData::MasterDataTables>());
    KorvoMasterData::FetchMasterTables(*sqlite3Accessor, *loads_.back());
}

const KorvoMasterData::MasterVersions* MasterDataManager::GetAssetVersion() const {
    return FirstVersionOfType(Tables(), "android_asset");
}

const KorvoMasterData::MasterVersions* MasterDataManager::GetMasterDataVersion() const {
    return FirstVersionOfType(Tables(), "masterdata");
}

std::string MasterDataManager::DeleteTypeSpecificationLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    int lineFeeds = 0;
    for (char c : text) {
        if (c == '\n') ++lineFeeds;
        if (lineFeeds != 1) result.push_back(c);
    }
    return result;
}

std::vector<std::pair<int, int>> MasterDataManager::ParsePairParams(std::string_view paramString) {
    if (paramString.empty()) throw ArgumentException("GetPairParamList: the text is empty", "paramString");
    std::vector<std::pair<int, int>> pairs;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = paramString.find('/', start);
        const std::string_view piece = Trim(paramString.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (piece.empty())
            throw ArgumentException("GetPairParamList: an empty pair in \"" + std::string(paramString) + "\"",
                                    "paramString");
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos)
            throw ArgumentException("GetPairParamList: no ':' in \"" + std::string(piece) + "\"",
                                    "paramString");
        const std::string_view rest = piece.substr(colon + 1);
        const std::optional<int> key = ParseInt(piece.substr(0, colon));
        const std::optional<int> value = ParseInt(rest.substr(0, rest.find(':')));
        if (!key || !value)
            throw ArgumentException(
                "GetPairParamList: not a pair of integers: \"" + std::string(piece) + "\"", "paramString");
        pairs.emplace_back(*key, *value);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return pairs;
}

float MasterDataManager::GetFloatByInt10000(int v) {
    return static_cast<float>(v) / 10000.0f;
}

MasterDataManager::ColonParamsParser::ColonParamsParser(std::string_view paramsStr) {
    if (paramsStr.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = paramsStr.find(':', start);
        const std::string_view piece =
            paramsStr.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        values.emplace_back(Trim(piece));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    Count = static_cast<int>(values.size());
}

std::string_view MasterDataManager::ColonParamsParser::Trim(std::string_view text) {
    return ::Trim(text);
}

const std::string& MasterDataManager::ColonParamsParser::At(int index) const {
    if (index < 0 || index >= Count)
        throw std::out_of_range("ColonParamsParser: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(Count - 1));
    return values[static_cast<std::size_t>(index)];
}

const std::string& MasterDataManager::ColonParamsParser::GetString(int index) const {
    return At(index);
}

int MasterDataManager::ColonParamsParser::GetInt(int index) const {
    return ParseInt(At(index)).value_or(0);
}

float MasterDataManager::ColonParamsParser::GetFloatRate(int index) const {
    return GetFloatByInt10000(GetInt(index));
}

bool MasterDataManager::ColonParamsParser::CanUseIndex(int index) const {
    return index >= 0 && index < Count && ParseInt(values[static_cast<std::size_t>(index)]).has_value();
}
