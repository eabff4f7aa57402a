#pragma once
// The account login ("AccountLogin"): proves the installation by its device id inside an
// RSA-encrypted token and receives the user id, the session token and whether the account was
// created by this login. Errors take the default handling (a critical KorvoApiException). A token
// that cannot be made (no usable public key) is a fault of the configuration: the login raises
// BackendConfigurationException instead of sending an empty token.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/core/Requester.h"
#include "backend/records/LoginRecords.h"

namespace KorvoFunctionApp::API {

class AccountLogin : public ::Requester {
  public:
    // The plain token: the device id and the Unix seconds of the game clock.
    struct TokenFormat {
        std::string id;
        std::int64_t timestamp = 0;
    };

    // The parameter is not used.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& parameter,
                               engine::CancellationToken cancellationToken) override;

    // The answer of a successful login; null otherwise.
    const std::shared_ptr<AccountLoginApiResponse>& accountLoginResponse() const {
        return accountLoginResponse_;
    }

    // The compact JSON {"id":...,"timestamp":...}, members in that order, no blanks.
    static std::string TokenText(const TokenFormat& token);
    // Base64 of the token text RSA-encrypted (PKCS #1 v1.5) under the project configuration's
    // public key. Raises BackendConfigurationException without a configuration, with a key text
    // that holds no RSA public key, or with a key too small for the token.
    static std::string GetEncryptedToken(const std::string& customId);
    // The two-letter region of the current locale (LC_ALL, LC_MESSAGES, LANG); when none names one
    // (the C and POSIX locales), the configuration's fallbackRegion ("JP" without one).
    static std::string CurrentRegion();

  private:
    std::shared_ptr<AccountLoginApiResponse> accountLoginResponse_;
};

}  // namespace KorvoFunctionApp::API
