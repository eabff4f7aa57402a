#pragma once
// Builds the enciphered master-data database from the SQL schema and the row files.
#include <string>
#include <vector>

#include "masterdata/SqlCipherSettings.h"

namespace masterdata_build {

struct BuildOptions {
    std::string schemaPath;             // CREATE TABLE statements
    std::vector<std::string> rowFiles;  // applied in this order, after the schema
    std::string outputPath;             // replaced only by a complete build
    std::string password;               // empty: the file is not enciphered
    Orvex::SqlCipherSettings cipher;
};

// The *.sql files of a folder, sorted by name; an empty list when the folder does not exist.
std::vector<std::string> RowFilesIn(const std::string& folder);

// Writes the database to a temporary file beside outputPath and moves it over outputPath once
// every statement ran. On failure the error names the file, the line and the statement, and
// outputPath is left as it was.
bool BuildMasterDatabase(const BuildOptions& options, std::string* error);

}  // namespace masterdata_build
