// masterdata_build: turns the master-data SQL schema and the row files into the enciphered
// database file the client downloads. The password is read from a file (--password-file; its
// text up to the first line break) or else from the environment variable
// KORVO_MASTERDATA_PASSWORD, never from the command line; an empty password builds an
// unencrypted file.
//
//   masterdata_build --schema schema.sql --rows DIR --output FILE [--password-file FILE]
//                    [--page-size N] [--kdf-iter N] [--hmac on|off]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "MasterDatabaseBuilder.h"

namespace {

int Usage() {
    std::cerr << "usage: masterdata_build --schema schema.sql --rows DIR --output FILE [--password-file FILE]"
                 " [--page-size N] [--kdf-iter N] [--hmac on|off]\n"
                 "without --password-file the password is read from KORVO_MASTERDATA_PASSWORD\n";
    return 2;
}

bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size() && out > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    masterdata_build::BuildOptions options;
    std::string rows;
    std::string passwordFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--schema") {
            options.schemaPath = value;
        } else if (arg == "--rows") {
            rows = value;
        } else if (arg == "--password-file") {
            passwordFile = value;
        } else if (arg == "--output") {
            options.outputPath = value;
        } else if (arg == "--page-size") {
            if (!ParseInt(value, options.cipher.pageSize)) return Usage();
        } else if (arg == "--kdf-iter") {
            if (!ParseInt(value, options.cipher.kdfIterations)) return Usage();
        } else if (arg == "--hmac") {
            if (value != "on" && value != "off") return Usage();
            options.cipher.useHmac = value == "on";
        } else {
            return Usage();
        }
    }
    if (options.schemaPath.empty() || options.outputPath.empty()) return Usage();
    if (!passwordFile.empty()) {
        std::ifstream in(passwordFile, std::ios::binary);
        if (!in) {
            std::cerr << "masterdata_build: cannot read the password file " << passwordFile << "\n";
            return 2;
        }
        std::getline(in, options.password);
        if (!options.password.empty() && options.password.back() == '\r') options.password.pop_back();
    } else if (const char* password = std::getenv("KORVO_MASTERDATA_PASSWORD")) {
        options.password = password;
    } else {
        std::cerr << "masterdata_build: give --password-file or set KORVO_MASTERDATA_PASSWORD\n";
        return 2;
    }
    if (!rows.empty()) options.rowFiles = masterdata_build::RowFilesIn(rows);

    std::string error;
    if (!masterdata_build::BuildMasterDatabase(options, &error)) {
        std::cerr << "masterdata_build: " << error << "\n";
        return 1;
    }
    return 0;
}
