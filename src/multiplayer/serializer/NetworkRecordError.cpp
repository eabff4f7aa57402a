/*
 * Builds the message from record, field and offset first, while both strings are still whole, then
 * moves them into members.
 */
#include "multiplayer/serializer/NetworkRecordError.h"

#include <utility>

NetworkRecordError::NetworkRecordError(std::string record, std::string field, int offset)
    : std::runtime_error("[NetworkRecord] " + record + "." + field + " cannot be read at offset " +
                         std::to_string(offset)),
      record_(std::move(record)),
      field_(std::move(field)),
      offset_(offset) {}
