#pragma once
// Loads, for a set of keys, the object templates whose paths a table gives, in one request to
// AssetCrateManager under the Ingame label, and answers which template belongs to each key.
// Enemies load by enemy kind ("InGameEnemy/" + path); IndividualPathResourcesLoader<> is the
// integer-keyed form the map and player objects use ("InGameMap/", "InGamePlayer/").
//
// Each load numbers its call: only the latest call writes the table when it completes, so an
// older load that ends later changes nothing. A key listed twice or without a path refuses the
// call before anything is requested, naming the key. A failed or cancelled load fails its task
// and leaves the table of the last completed load. The templates stay loaded until the Ingame
// label is released; the loader releases nothing. Main thread only.
//
// The state lives apart from the loader, so a load still running when its loader is destroyed
// (disposed, hence cancelled) ends on that state without touching the loader.
#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "core/errors/StandardErrors.h"
#include "core/utility/EnumExtensions.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/templates/ObjectTemplate.h"

// The key type of the integer-keyed loader: an enumeration without named values that carries
// integer keys (IndividualPathResourcesLoader<>::IntKeyAsEnum).
enum class IndividualPathIntKeyAsEnum : int {};

template <class T = IndividualPathIntKeyAsEnum>
class IndividualPathResourcesLoader {
    static_assert(std::is_enum_v<T>, "the loader is keyed by an enumeration");

  public:
    using Key = T;
    using IntKeyAsEnum = IndividualPathIntKeyAsEnum;
    using Template = std::shared_ptr<engine::ObjectTemplate>;
    static constexpr bool kIntegerKeyed = std::is_same_v<T, IntKeyAsEnum>;

    IndividualPathResourcesLoader() : state_(std::make_shared<State>()) {}
    IndividualPathResourcesLoader(const IndividualPathResourcesLoader&) = delete;
    IndividualPathResourcesLoader& operator=(const IndividualPathResourcesLoader&) = delete;
    virtual ~IndividualPathResourcesLoader() { Dispose(); }

    // Loads the templates of the requested keys from pathPrefix + pathDic[key] + pathSuffix and,
    // when this is still the latest call, makes them the table. A key listed twice or missing from
    // pathDic fails the task (ArgumentException naming the key) before anything is requested or
    // changed; so does a load after Dispose or without an AssetCrateManager
    // (InvalidOperationException).
    engine::Task<void> LoadResourcesAsync(const std::unordered_map<T, std::string>& pathDic,
                                          const std::vector<T>& requestlist, const std::string& pathPrefix,
                                          const std::string& pathSuffix,
                                          engine::CancellationToken cancellationToken = {}) {
        std::vector<std::pair<T, std::string>> paths;
        AssetCrateManager* facade = nullptr;
        std::exception_ptr refusal;
        try {
            paths = FullPaths(pathDic, requestlist, pathPrefix, pathSuffix);
            if (state_->disposed)
                throw InvalidOperationException("IndividualPathResourcesLoader: load after Dispose");
            facade = AssetCrateManager::Instance();
            if (!facade)
                throw InvalidOperationException("IndividualPathResourcesLoader: no AssetCrateManager");
        } catch (...) {
            refusal = std::current_exception();
        }
        if (!refusal) {
            state_->isLoading = true;
            ++state_->calls;
        }
        return Load(state_, state_->calls, facade, std::move(paths), std::move(cancellationToken), refusal);
    }

    bool IsLoading() const { return state_->isLoading; }

    // The template the latest completed load holds for the key; KeyNotFoundException naming the
    // key when it holds none.
    Template GetGameObject(T key) const {
        if (state_->loadedAssetsTable) {
            const auto found = state_->loadedAssetsTable->find(key);
            if (found != state_->loadedAssetsTable->end()) return found->second;
        }
        throw KeyNotFoundException("IndividualPathResourcesLoader: no template is loaded for " +
                                   KeyName(key));
    }

    // Whether the latest completed load holds the key; false before the first has completed.
    bool ContainsKey(T key) const {
        return state_->loadedAssetsTable && state_->loadedAssetsTable->contains(key);
    }

    // Cancels the wait of every running load. Calling it again does nothing.
    virtual void Dispose() {
        if (state_->disposed) return;
        state_->disposed = true;
        state_->cancellationByDispose.Cancel();
    }

    // --- The integer-keyed form (IndividualPathResourcesLoader<>): the keys converted and
    // forwarded.
    engine::Task<void> LoadResourcesAsync(
        const std::unordered_map<int, std::string>& pathDic, const std::vector<int>& requestlist,
        const std::string& pathPrefix, const std::string& pathSuffix,
        engine::CancellationToken cancellationToken = {}) requires kIntegerKeyed {
        std::unordered_map<T, std::string> keyed;
        for (const auto& [key, path] : pathDic)
            keyed.emplace(static_cast<T>(key), path);
        std::vector<T> requested;
        requested.reserve(requestlist.size());
        for (int key : requestlist)
            requested.push_back(static_cast<T>(key));
        return LoadResourcesAsync(keyed, requested, pathPrefix, pathSuffix, std::move(cancellationToken));
    }
    Template GetGameObject(int key) const requires kIntegerKeyed {
        return GetGameObject(static_cast<T>(key));
    }
    bool ContainsKey(int key) const requires kIntegerKeyed { return ContainsKey(static_cast<T>(key)); }

  private:
    struct State {
        bool isLoading = true;
        bool disposed = false;
        // Absent before the first completed load; replaced as a whole by each later one.
        std::optional<std::unordered_map<T, Template>> loadedAssetsTable;
        engine::CancellationTokenSource cancellationByDispose;
        std::uint64_t calls = 0;  // the number of the latest call
    };

    static std::string KeyName(T key) {
        if constexpr (ListedEnum<T>)
            return NameOf(key);
        else
            return std::to_string(static_cast<std::underlying_type_t<T>>(key));
    }

    static std::vector<std::pair<T, std::string>> FullPaths(const std::unordered_map<T, std::string>& pathDic,
                                                            const std::vector<T>& requestlist,
                                                            const std::string& pathPrefix,
                                                            const std::string& pathSuffix) {
        std::vector<std::pair<T, std::string>> paths;
        std::unordered_set<T> seen;
        for (T key : requestlist) {
            if (!seen.insert(key).second)
                throw ArgumentException("IndividualPathResourcesLoader: " + KeyName(key) +
                                        " is requested twice");
            const auto path = pathDic.find(key);
            if (path == pathDic.end())
                throw ArgumentException("IndividualPathResourcesLoader: " + KeyName(key) + " has no path");
            paths.emplace_back(key, pathPrefix + path->second + pathSuffix);
        }
        return paths;
    }

    // One call: its own source linked to the disposal and the caller's token, kept while it runs
    // so that Dispose reaches every running call, the latest and the older ones.
    static engine::Task<void> Load(std::shared_ptr<State> state, std::uint64_t call,
                                   AssetCrateManager* facade, std::vector<std::pair<T, std::string>> paths,
                                   engine::CancellationToken cancellationToken, std::exception_ptr refusal) {
        if (refusal) std::rethrow_exception(refusal);
        engine::CancellationTokenSource cancellationLinked =
            engine::CancellationTokenSource::CreateLinkedTokenSource(
                {state->cancellationByDispose.Token(), cancellationToken});
        std::vector<std::string> fullPaths;
        fullPaths.reserve(paths.size());
        for (const auto& [key, path] : paths)
            fullPaths.push_back(path);
        // An empty request (a quest without enemies, say) loads nothing and leaves an empty table.
        std::map<std::string, Template> loaded;
        if (!fullPaths.empty())
            loaded = co_await facade->LoadAssetsAsync<engine::ObjectTemplate>(
                std::move(fullPaths), AssetCrateReleaseLabel::Ingame, cancellationLinked.Token());
        // A cached answer does not watch the token: a cancellation meanwhile still fails the call.
        cancellationLinked.Token().ThrowIfCancellationRequested();
        std::unordered_map<T, Template> table;
        for (const auto& [key, path] : paths) {
            const auto found = loaded.find(path);
            if (found == loaded.end())
                throw KeyNotFoundException("IndividualPathResourcesLoader: the load did not answer " + path +
                                           " (" + KeyName(key) + ")");
            table.emplace(key, found->second);
        }
        if (call != state->calls) co_return;  // a later call decides the table
        state->loadedAssetsTable = std::move(table);
        state->isLoading = false;
    }

    std::shared_ptr<State> state_;
};
