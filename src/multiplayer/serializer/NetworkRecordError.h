#pragma once
// A record from a peer that cannot be read: the bytes end before a field, or a count is larger
// than the bytes left. Names the record type, the field and the offset where the field began.
// No record is produced.
#include <stdexcept>
#include <string>

class NetworkRecordError : public std::runtime_error {
  public:
    NetworkRecordError(std::string record, std::string field, int offset);

    const std::string& Record() const { return record_; }
    const std::string& Field() const { return field_; }
    int Offset() const { return offset_; }

  private:
    std::string record_;
    std::string field_;
    int offset_;
};
