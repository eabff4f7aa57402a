/*
 * Builds the exception for a failed start-up step. The factory functions fix the step's number and
 * choose the constructor: without a cause the message is the class's default text, with one the
 * message is empty and the details travel in InnerException. The number is stored as an int
 * because 0, for no known step, is not a value of the enum.
 */
#include "core/errors/InitializationFailedException.h"

#include <utility>

#include "core/errors/KorvoCriticalException.h"

using Types = InitializationFailedException::InitializationFailedTypes;

InitializationFailedException::InitializationFailedException(
    InitializationFailedTypes initializationFailedType)
    : std::runtime_error(DefaultExceptionMessage("InitializationFailedException")),
      initializationFailedType_(static_cast<int>(initializationFailedType)) {}

InitializationFailedException::InitializationFailedException(const std::string& message)
    : std::runtime_error(message) {}

// An exception_ptr shares ownership, so the cause stays alive as long as this exception or a copy
// of it does.
InitializationFailedException::InitializationFailedException(
    const std::string& message, std::exception_ptr innerException,
    InitializationFailedTypes initializationFailedType)
    : std::runtime_error(message),
      initializationFailedType_(static_cast<int>(initializationFailedType)),
      innerException_(std::move(innerException)) {}

InitializationFailedException InitializationFailedException::OnLoginFailed() {
    return InitializationFailedException(Types::Login);
}

InitializationFailedException InitializationFailedException::OnLoginFailed(
    std::exception_ptr innerException) {
    // what() is empty here, unlike in the overload without a cause, so a log that wants the reason
    // has to rethrow InnerException.
    return InitializationFailedException("", std::move(innerException), Types::Login);
}

InitializationFailedException InitializationFailedException::OnMasterDataFailed(
    std::exception_ptr innerException) {
    return InitializationFailedException("", std::move(innerException), Types::MasterData);
}

InitializationFailedException InitializationFailedException::OnAssetCrateFailed() {
    return InitializationFailedException(Types::AssetCrate);
}

InitializationFailedException InitializationFailedException::OnAssetCrateFailed(
    std::exception_ptr innerException) {
    return InitializationFailedException("", std::move(innerException), Types::AssetCrate);
}

InitializationFailedException InitializationFailedException::OnOtherFailed(
    std::exception_ptr innerException) {
    return InitializationFailedException("", std::move(innerException), Types::Other);
}
