#pragma once
// Marker interface of every master-data row: a text form of the row.
#include <string>

namespace KorvoMasterData {
struct TableSchema;
}

namespace Orvex {

class IDBData {
  public:
    virtual ~IDBData() = default;
    virtual std::string ToString() const = 0;
};

}  // namespace Orvex
