/*
 * Composes the message of a missing master row.
 */
#include "stats/StatErrors.h"

#include <utility>

// The base is initialised first, so the message is built before both strings are moved from.
MasterRowMissingException::MasterRowMissingException(std::string table, std::string key,
                                                     const std::string& context)
    : KeyNotFoundException(table + ": no row for " + key + (context.empty() ? "" : " (" + context + ")")),
      table_(std::move(table)),
      key_(std::move(key)) {}
