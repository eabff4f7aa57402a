#include "masterdata/MasterDataLoadException.h"

#include <utility>

MasterDataLoadException::MasterDataLoadException(std::string table, const std::string& cause,
                                                 std::exception_ptr innerException)
    : std::runtime_error("master-data load failed at table \"" + table + "\": " + cause),
      table_(std::move(table)),
      innerException_(std::move(innerException)) {}
