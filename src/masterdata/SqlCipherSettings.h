#pragma once
// How the master-data file is enciphered. The builder that writes the file and the client that
// opens it apply the same settings; the defaults are SQLCipher 3's own.

namespace Orvex {

struct SqlCipherSettings {
    // Bytes per database page (PRAGMA cipher_page_size).
    int pageSize = 1024;
    // PBKDF2-HMAC-SHA1 iterations that turn the password into the key (PRAGMA kdf_iter).
    int kdfIterations = 64000;
    // Whether every page carries an HMAC-SHA1 checked on read (PRAGMA cipher_use_hmac).
    bool useHmac = true;
};

}  // namespace Orvex
