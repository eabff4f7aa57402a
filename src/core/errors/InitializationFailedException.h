#pragma once
// A failed step of the start-up sequence, carried to the title screen, which shows the step's
// number as the error code of the start-up failure popup. Not a critical exception: it is never
// published to the exception hub.
#include <exception>
#include <stdexcept>
#include <string>

class InitializationFailedException : public std::runtime_error {
  public:
    // The failed step. The numbers are shown to the user and never change.
    enum class InitializationFailedTypes : int {
        Login = 1,
        MasterData = 2,
        AssetCrate = 4,
        Other = 5,
    };

    // No message (the default text of the class).
    explicit InitializationFailedException(InitializationFailedTypes initializationFailedType);
    // The type stays 0.
    explicit InitializationFailedException(const std::string& message);
    InitializationFailedException(const std::string& message, std::exception_ptr innerException,
                                  InitializationFailedTypes initializationFailedType);

    static InitializationFailedException OnLoginFailed();
    static InitializationFailedException OnLoginFailed(std::exception_ptr innerException);
    static InitializationFailedException OnMasterDataFailed(std::exception_ptr innerException);
    static InitializationFailedException OnAssetCrateFailed();
    static InitializationFailedException OnAssetCrateFailed(std::exception_ptr innerException);
    static InitializationFailedException OnOtherFailed(std::exception_ptr innerException);

    // A value of InitializationFailedTypes, or 0 when built from a message alone.
    int InitializationFailedType() const noexcept { return initializationFailedType_; }
    // The exception the step failed with; empty when none.
    const std::exception_ptr& InnerException() const noexcept { return innerException_; }

  private:
    int initializationFailedType_ = 0;
    std::exception_ptr innerException_;
};
