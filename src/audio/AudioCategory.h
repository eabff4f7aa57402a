#pragma once
// Inside AudioManager: one sound category as the generic loaders, players and path builders see
// it. Included only by AudioManager's sources.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "audio/AudioManager.h"

namespace KorvoAudioDefinition {

// How a category's one-kind load differs from the others: one constexpr rule per category.
struct AudioLoadRule {
    enum class RegisteredTest {
        AfterPath,       // right after resolving the path
        AfterExistence,  // after the existence check
        None,            // only at registration
    };
    // The name of the one-kind load, for the log.
    std::string_view coreName;
    // IsExistAsset before loading; a kind whose asset the catalogue does not know is skipped.
    bool checksExistence;
    RegisteredTest registeredTest;
    // A failed clip load is logged and the kind skipped, instead of failing the load.
    bool logsClipFailure;
};

template <class Kind, class Row>
struct AudioManager::Category {
    std::optional<AudioMasterBank<Kind, Row>>& master;
    ClipDictionary<Kind>& clips;
    engine::ObjectRef<AudioPlayerListContainer>& container;
    std::string (*pathOf)(const Row& row);
    std::shared_ptr<AudioClipInfo> (*descriptorOf)(Kind kind, const Row& row);
    const AudioLoadRule& rule;
};

template <class Kind, class Row>
std::optional<std::string> AudioManager::ResourcePath(const Category<Kind, Row>& bank, Kind kind) {
    if (!bank.master) return std::nullopt;
    const Row* row = bank.master->Find(kind);
    if (!row) return std::nullopt;
    return bank.pathOf(*row);
}

template <class Kind, class Row>
AudioPlayerGroup* AudioManager::GroupOf(const Category<Kind, Row>& bank, Kind kind) {
    const auto found = bank.clips.find(kind);
    if (found == bank.clips.end()) return nullptr;
    AudioPlayerListContainer* container = bank.container.Get();
    return container ? container->GetAudioPlayerList(found->second) : nullptr;
}

}  // namespace KorvoAudioDefinition
