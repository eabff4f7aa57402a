#include "engine/crypto/RsaPublicKey.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace {

using namespace engine::crypto;

// A key pair made by OpenSSL for the test; the private half decrypts what the class encrypted.
class RsaKeyPair {
  public:
    RsaKeyPair() : key_(EVP_RSA_gen(1024), &EVP_PKEY_free) {}

    std::string PublicPem(const char* structure) const {
        std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> encoder(
            OSSL_ENCODER_CTX_new_for_pkey(key_.get(), EVP_PKEY_PUBLIC_KEY, "PEM", structure, nullptr),
            &OSSL_ENCODER_CTX_free);
        unsigned char* data = nullptr;
        std::size_t length = 0;
        if (!encoder || OSSL_ENCODER_to_data(encoder.get(), &data, &length) != 1) return {};
        std::string pem(reinterpret_cast<char*>(data), length);
        OPENSSL_free(data);
        return pem;
    }

    Bytes Param(const char* name) const {
        BIGNUM* number = nullptr;
        if (EVP_PKEY_get_bn_param(key_.get(), name, &number) != 1) return {};
        Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)));
        BN_bn2bin(number, bytes.data());
        BN_free(number);
        return bytes;
    }

    Bytes Decrypt(const Bytes& cipher) const {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr), &EVP_PKEY_CTX_free);
        std::size_t length = 0;
        if (!context || EVP_PKEY_decrypt_init(context.get()) != 1 ||
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
            EVP_PKEY_decrypt(context.get(), nullptr, &length, cipher.data(), cipher.size()) != 1) {
            return {};
        }
        Bytes plain(length);
        if (EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()) != 1)
            return {};
        plain.resize(length);
        return plain;
    }

  private:
    std::shared_ptr<EVP_PKEY> key_;
};

// One key pair for the suite: generating RSA keys is the slow part.
class RsaPublicKeyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { pair_ = std::make_unique<RsaKeyPair>(); }
    static void TearDownTestSuite() { pair_.reset(); }
    static inline std::unique_ptr<RsaKeyPair> pair_;
};

TEST_F(RsaPublicKeyTest, EachFormOfThePublicKeyEncryptsForThePrivateKey) {
    std::string spki = pair_->PublicPem("SubjectPublicKeyInfo");
    std::string pkcs1 = pair_->PublicPem("type-specific");
    ASSERT_NE(spki.find("BEGIN PUBLIC KEY"), std::string::npos);
    ASSERT_NE(pkcs1.find("BEGIN RSA PUBLIC KEY"), std::string::npos);
    const RsaPublicKey keys[] = {
        RsaPublicKey::FromPem(spki),
        RsaPublicKey::FromPem(pkcs1),
        RsaPublicKey::FromModulusExponent(pair_->Param(OSSL_PKEY_PARAM_RSA_N),
                                          pair_->Param(OSSL_PKEY_PARAM_RSA_E)),
    };
    const std::string messages[] = {"login-token-0123456789", "", std::string(128 - 11, 'x')};
    for (const RsaPublicKey& key : keys) {
        EXPECT_EQ(key.SizeInBytes(), 128u);
        for (const std::string& message : messages) {
            Bytes cipher = key.EncryptPkcs1v15(AsBytes(message));
            EXPECT_EQ(cipher.size(), 128u);
            EXPECT_EQ(ToText(pair_->Decrypt(cipher)), message);
        }
    }
}

TEST_F(RsaPublicKeyTest, PaddingIsRandomSoTheSameMessageEncryptsDifferently) {
    RsaPublicKey key = RsaPublicKey::FromPem(pair_->PublicPem("SubjectPublicKeyInfo"));
    EXPECT_NE(key.EncryptPkcs1v15(AsBytes("same")), key.EncryptPkcs1v15(AsBytes("same")));
}

TEST_F(RsaPublicKeyTest, AMessageLongerThanTheKeyAllowsIsAnError) {
    RsaPublicKey key = RsaPublicKey::FromPem(pair_->PublicPem("SubjectPublicKeyInfo"));
    EXPECT_THROW(key.EncryptPkcs1v15(Bytes(128 - 10, 0x61)), CryptoError);
}

TEST(RsaPublicKey, TextWithoutAnRsaPublicKeyIsAnError) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> ec(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> encoder(
        OSSL_ENCODER_CTX_new_for_pkey(ec.get(), EVP_PKEY_PUBLIC_KEY, "PEM", "SubjectPublicKeyInfo", nullptr),
        &OSSL_ENCODER_CTX_free);
    unsigned char* data = nullptr;
    std::size_t length = 0;
    ASSERT_EQ(OSSL_ENCODER_to_data(encoder.get(), &data, &length), 1);
    std::string ecPem(reinterpret_cast<char*>(data), length);
    OPENSSL_free(data);

    const std::string kTexts[] = {
        "",
        "not a key",
        "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n",
        ecPem,
    };
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(RsaPublicKey::FromPem(text), CryptoError);
    }
    EXPECT_THROW(RsaPublicKey::FromModulusExponent(Bytes{}, Bytes{1, 0, 1}), CryptoError);
}

}  // namespace
