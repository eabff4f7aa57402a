/*
 * Defines the constructors of the critical exceptions, which the game publishes through
 * ExceptionHandler. A default constructor hands its class name down in a DefaultMessageOf, so
 * what() names the concrete class even when it is read through the base; constructors given a
 * message use that instead.
 */
#include "core/errors/KorvoCriticalException.h"

#include <utility>

// The name comes in as text because a base constructor cannot ask for the derived type.
// "KorvoApiException" gives "Exception of type 'KorvoApiException' was thrown." It must not be
// null.
std::string DefaultExceptionMessage(const char* className) {
    return std::string("Exception of type '") + className + "' was thrown.";
}

// The DefaultMessageOf wrapper selects the constructor that builds the sentence; a bare string
// would become the whole message.
KorvoCriticalException::KorvoCriticalException()
    : KorvoCriticalException(DefaultMessageOf{"KorvoCriticalException"}) {}

KorvoCriticalException::KorvoCriticalException(const std::string& message) : std::runtime_error(message) {}

KorvoCriticalException::KorvoCriticalException(const std::string& message, std::exception_ptr innerException)
    : std::runtime_error(message), innerException_(std::move(innerException)) {}

KorvoCriticalException::KorvoCriticalException(DefaultMessageOf type)
    : std::runtime_error(DefaultExceptionMessage(type.className)) {}

KorvoApiException::KorvoApiException() : KorvoCriticalException(DefaultMessageOf{"KorvoApiException"}) {}

// The single string is the maintenance text, not the message as in the base class; what() keeps
// the default sentence.
KorvoMaintenanceException::KorvoMaintenanceException(std::string maintenanceText)
    : KorvoCriticalException(DefaultMessageOf{"KorvoMaintenanceException"}),
      maintenanceText_(std::move(maintenanceText)) {}

KorvoMaintenanceException::KorvoMaintenanceException(const std::string& message, std::string maintenanceText)
    : KorvoCriticalException(message), maintenanceText_(std::move(maintenanceText)) {}

KorvoMaintenanceException::KorvoMaintenanceException(const std::string& message,
                                                     std::exception_ptr innerException,
                                                     std::string maintenanceText)
    : KorvoCriticalException(message, std::move(innerException)),
      maintenanceText_(std::move(maintenanceText)) {}

// This class and those below set nothing beyond the message, so a subscriber tells them apart by
// type.
KorvoPlayerBannedException::KorvoPlayerBannedException()
    : KorvoCriticalException(DefaultMessageOf{"KorvoPlayerBannedException"}) {}

NotAllowedApplicationVersionException::NotAllowedApplicationVersionException()
    : KorvoCriticalException(DefaultMessageOf{"NotAllowedApplicationVersionException"}) {}

NotAllowedMasterDataVersionException::NotAllowedMasterDataVersionException()
    : KorvoCriticalException(DefaultMessageOf{"NotAllowedMasterDataVersionException"}) {}

NotAllowedRemoteAssetsVersionException::NotAllowedRemoteAssetsVersionException()
    : KorvoCriticalException(DefaultMessageOf{"NotAllowedRemoteAssetsVersionException"}) {}

InvalidVersionFormatException::InvalidVersionFormatException()
    : KorvoCriticalException(DefaultMessageOf{"InvalidVersionFormatException"}) {}

ChangedDateException::ChangedDateException()
    : KorvoCriticalException(DefaultMessageOf{"ChangedDateException"}) {}

FetchableDownloadException::FetchableDownloadException()
    : KorvoCriticalException(DefaultMessageOf{"FetchableDownloadException"}) {}

// Nothing ties the literal to the class, so a rename has to change both.
QuestStartFailedException::QuestStartFailedException()
    : KorvoCriticalException(DefaultMessageOf{"QuestStartFailedException"}) {}
