#include "masterdata/MasterDataFile.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoad.h"
#include "masterdata/MasterDataTables.h"

namespace KorvoMasterData {

MasterDataFileTables::MasterDataFileTables(const std::string& path, const std::string& password)
    : tables_(std::make_unique<MasterDataTables>()) {
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(path, password);
    try {
        FetchMasterTables(db, *tables_);
    } catch (...) {
        db.SQLiteClose();
        throw;
    }
    db.SQLiteClose();
}

MasterDataFileTables::~MasterDataFileTables() = default;

const MasterDataLists& MasterDataFileTables::Lists() const {
    return *tables_;
}

}  // namespace KorvoMasterData
