#pragma once
// "Home": the player's whole state for the out-game screens. A successful answer is copied section
// by section into the player data cache (CopyIntoCache). Errors take the default handling.
#include "backend/core/Requester.h"

namespace KorvoFunctionApp {
struct HomeData;
}

namespace KorvoFunctionApp::API {

class Home : public ::Requester {
  public:
    // Any parameter is ignored. An answer without one of the sections Home always carries (the
    // player, stamina, equipment, decks and items) writes nothing: the call fails and raises
    // PlayerDataError naming the section.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    // Checks the required sections, then writes the answer into PlayerDataManager in the order the
    // screens rely on: the player record (and the stamina settings) first, the features before the
    // expedition, the damage-ranking event before its event rights. Lists are moved out of data.
    // Raises PlayerDataError naming a missing required section before the first write.
    static void CopyIntoCache(KorvoFunctionApp::HomeData& data);
};

}  // namespace KorvoFunctionApp::API
