#pragma once
// Reads the login token of the account login: Base64 of the RSA-encrypted (PKCS #1 v1.5) compact
// JSON {"id": device id, "timestamp": Unix seconds}, under the server's private key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

struct LoginToken {
    std::string deviceId;
    std::int64_t timestamp = 0;
};

class LoginTokenDecoder {
  public:
    // Loads the PEM private key; none (and why) when the file holds no RSA private key.
    static std::optional<LoginTokenDecoder> FromPemFile(const std::string& path, std::string* error);

    // The token's content; none for anything that is not such a token (the reason in *reason,
    // never quoting the token).
    std::optional<LoginToken> Decode(std::string_view base64Token, std::string* reason) const;

  private:
    struct Key;
    explicit LoginTokenDecoder(std::shared_ptr<Key> key) : key_(std::move(key)) {}
    std::shared_ptr<Key> key_;
};

}  // namespace localserver
