/*
 * Gathers SQL row scripts in a fixed order and runs them after the schema, as one transaction,
 * into a new SQLite database. The work happens on a side file that takes the output's name only as
 * the last step.
 */
#include "MasterDatabaseBuilder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/platform/FileUtil.h"
#include "masterdata/SqlCipherDatabase.h"

namespace masterdata_build {

namespace fs = std::filesystem;

std::vector<std::string> RowFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".sql") files.push_back(it->path().string());
    }
    // Directory iteration has no set order, so sorting makes builds repeatable. Names compare as
    // text: 10.sql runs before 2.sql.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return fs::path(a).filename() < fs::path(b).filename();
    });
    return files;
}

bool BuildMasterDatabase(const BuildOptions& options, std::string* error) {
    const std::string temporary = options.outputPath + ".building";
    std::error_code ec;
    // The result goes unchecked because a bare file name has an empty parent path; a folder still
    // missing makes the open below fail.
    fs::create_directories(fs::path(options.outputPath).parent_path(), ec);
    // A leftover of an interrupted build could already hold tables, and CREATE TABLE would fail on
    // them.
    fs::remove(temporary, ec);

    const auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        fs::remove(temporary, ec);
        return false;
    };

    {
        // Scoped so that the database object is gone before the file is renamed.
        Orvex::SqlCipherDatabase db;
        std::string cause;
        if (!db.Open(temporary, options.password, options.cipher, Orvex::SqlCipherDatabase::OpenMode::Create,
                     &cause))
            return fail(cause);
        if (!db.ExecuteScript("BEGIN;", &cause)) return fail(cause);
        std::vector<std::string> scripts{options.schemaPath};
        scripts.insert(scripts.end(), options.rowFiles.begin(), options.rowFiles.end());
        for (const std::string& path : scripts) {
            std::string readError;
            const std::optional<std::string> script = engine::FileUtil::ReadAllBytes(path, &readError);
            if (!script) return fail(path + ": cannot read: " + readError);
            if (!db.ExecuteScript(*script, &cause)) return fail(path + ", " + cause);
        }
        if (!db.ExecuteScript("COMMIT;", &cause)) return fail(cause);
    }
    fs::rename(temporary, options.outputPath, ec);
    if (ec) return fail("cannot move the database to " + options.outputPath + ": " + ec.message());
    return true;
}

}  // namespace masterdata_build
