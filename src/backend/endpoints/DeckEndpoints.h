#pragma once
// The deck functions. "GetDeckList" (DeckList) replaces the cached deck list with the answer's;
// "SetDeck" (SetDeckList) sends the decks given and merges the answer's decks into the cache by
// number, then stores the badges. Code 840 (a deck name holding a forbidden word) is a handled
// failure of SetDeckList: no exception, the caller's failed action gets the error. Other errors
// take the default handling. Any parameter is ignored.
#include <vector>

#include "backend/core/Requester.h"
#include "backend/records/DeckFunctionRecords.h"

namespace KorvoFunctionApp::API {

class DeckList final : public ::Requester {
  public:
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
};

class SetDeckList final : public ::Requester {
  public:
    static constexpr int kNgWordUsed = 840;

    SetDeckList(std::vector<SetDeckInfo> deckList, bool isTutorial)
        : deckList_(std::move(deckList)), isTutorial_(isTutorial) {}

    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;
    void HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) override;

  private:
    std::vector<SetDeckInfo> deckList_;
    bool isTutorial_ = false;
};

}  // namespace KorvoFunctionApp::API
