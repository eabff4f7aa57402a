#include "masterdata/MasterDataManager.h"

#include <exception>

#include "core/configuration/ProjectDefinition.h"
#include "engine/log/Debug.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoad.h"
#include "masterdata/MasterDataTables.h"

namespace {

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

void MasterDataManager::LoadDatabaseFile(const std::string& path, const std::string& password) {
    status = Status::Setup;
    const auto accessor = std::make_shared<Orvex::LocalDatabaseManager>();
    sqlite3Accessor = accessor;
    try {
        accessor->SQLiteConnection(path, password);
        FetchData();
    } catch (...) {
        accessor->SQLiteClose();
        LogLoadFailure(std::current_exception());
        throw;
    }
    accessor->SQLiteClose();
    status = Status::Stable;
}

void MasterDataManager::FetchData() {
    if (!sqlite3Accessor)
        throw std::logic_error(std::string(kTag) + "FetchData needs the database of a load");
    loads_.push_back(std::make_unique<KorvoMasterData::MasterDataTables>());
    KorvoMasterData::FetchMasterTables(*sqlite3Accessor, *loads_.back());
}

const KorvoMasterData::MasterDataLists& MasterDataManager::Lists() const {
    return Tables();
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
