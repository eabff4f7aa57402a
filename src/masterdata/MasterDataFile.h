#pragma once
// Master tables without the download or the manager, for the developer scenes, tests and
// benchmarks of the libraries that read master data through MasterDataListLookups: the tables of a
// master-data file read at once, or tables written by code.
#include <memory>
#include <string>

#include "masterdata/MasterDataListLookups.gen.h"
#include "masterdata/MasterDataLists.gen.h"

namespace KorvoMasterData {

struct MasterDataTables;

class MasterDataFileTables : public MasterDataListLookups {
  public:
    // Reads every table of the file; std::runtime_error when it cannot be opened,
    // MasterDataLoadException when a table cannot be read.
    MasterDataFileTables(const std::string& path, const std::string& password);
    ~MasterDataFileTables();

    const MasterDataTables& Tables() const { return *tables_; }

  private:
    const MasterDataLists& Lists() const override;

    std::unique_ptr<MasterDataTables> tables_;
};

// Lists filled by the caller (rows as they would be read; no index is built).
class MasterDataWrittenTables : public MasterDataListLookups {
  public:
    MasterDataLists lists;

  private:
    const MasterDataLists& Lists() const override { return lists; }
};

}  // namespace KorvoMasterData
