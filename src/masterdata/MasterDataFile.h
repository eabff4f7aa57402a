#pragma once
// The tables of a master-data file read at once, without the download or the manager: the list
// lookups over one load of the file, for the developer scenes and the tests of the libraries that
// read master data through MasterDataListLookups.
#include <memory>
#include <string>

#include "masterdata/MasterDataListLookups.gen.h"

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

}  // namespace KorvoMasterData
