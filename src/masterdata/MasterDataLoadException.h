#pragma once
// A master-data load that stopped at one table: the table could not be read, an index met a
// repeated key, or a row initialiser failed. The message names the table and the cause.
#include <exception>
#include <stdexcept>
#include <string>

class MasterDataLoadException : public std::runtime_error {
  public:
    MasterDataLoadException(std::string table, const std::string& cause,
                            std::exception_ptr innerException = nullptr);

    // The name of the table the load stopped at.
    const std::string& Table() const noexcept { return table_; }
    // The error raised by the index or the initialiser; empty when the table could not be read.
    const std::exception_ptr& InnerException() const noexcept { return innerException_; }

  private:
    std::string table_;
    std::exception_ptr innerException_;
};
