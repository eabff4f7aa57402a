#include "LoginTokenDecoder.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"

namespace localserver {

struct LoginTokenDecoder::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

std::optional<LoginTokenDecoder> LoginTokenDecoder::FromPemFile(const std::string& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (error) *error = "cannot read the login private key " + path;
        return std::nullopt;
    }
    auto key = std::make_shared<Key>();
    key->pkey = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!key->pkey || EVP_PKEY_get_base_id(key->pkey) != EVP_PKEY_RSA) {
        if (error) *error = "the file " + path + " holds no RSA private key";
        return std::nullopt;
    }
    return LoginTokenDecoder(std::move(key));
}

std::optional<LoginToken> LoginTokenDecoder::Decode(std::string_view base64Token, std::string* reason) const {
    auto fail = [reason](const char* why) -> std::optional<LoginToken> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    const std::optional<engine::crypto::Bytes> cipher = engine::crypto::TryBase64Decode(base64Token);
    if (!cipher || cipher->empty()) return fail("the token is not Base64");
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key_->pkey, nullptr);
    if (!context) return fail("the key cannot decrypt");
    std::vector<unsigned char> plain;
    std::size_t length = 0;
    const bool decrypted =
        EVP_PKEY_decrypt_init(context) > 0 && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) > 0 &&
        EVP_PKEY_decrypt(context, nullptr, &length, cipher->data(), cipher->size()) > 0 &&
        (plain.resize(length), true) &&
        EVP_PKEY_decrypt(context, plain.data(), &length, cipher->data(), cipher->size()) > 0;
    EVP_PKEY_CTX_free(context);
    if (!decrypted) return fail("the token does not decrypt under the login key");
    const nlohmann::json json = nlohmann::json::parse(plain.begin(), plain.begin() + length, nullptr, false);
    if (!json.is_object() || json.size() != 2 || !json.contains("id") || !json["id"].is_string() ||
        !json.contains("timestamp") || !json["timestamp"].is_number_integer())
        return fail("the token is not {\"id\", \"timestamp\"}");
    LoginToken token{json["id"].get<std::string>(), json["timestamp"].get<std::int64_t>()};
    if (token.deviceId.empty()) return fail("the token names no device");
    return token;
}

}  // namespace localserver
