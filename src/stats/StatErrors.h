#pragma once
// The refusal of the stat engine: a master row it needs is missing. Names the table and the key,
// and, for a key read from another row, that row (the context).
#include <string>

#include "core/errors/StandardErrors.h"

class MasterRowMissingException : public KeyNotFoundException {
  public:
    MasterRowMissingException(std::string table, std::string key, const std::string& context = "");

    const std::string& Table() const { return table_; }
    const std::string& Key() const { return key_; }

  private:
    std::string table_;
    std::string key_;
};
