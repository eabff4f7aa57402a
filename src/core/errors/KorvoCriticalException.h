#pragma once
// Conditions from which the running screen cannot recover: the back end refuses the client's
// version or the player, the back end is in maintenance, the JST date has changed since the last
// check, a remote-asset download failed. Whoever detects one publishes it through
// ExceptionHandler<KorvoCriticalException>; one scene manager shows the matching popup and returns
// the user to the title.
//
// Every class has the same constructors: none (the message is "Exception of type '<class>' was
// thrown."), a message, and a message with the exception it was raised for. All subclasses derive
// directly from KorvoCriticalException.
#include <exception>
#include <stdexcept>
#include <string>

class KorvoCriticalException : public std::runtime_error {
  public:
    KorvoCriticalException();
    explicit KorvoCriticalException(const std::string& message);
    KorvoCriticalException(const std::string& message, std::exception_ptr innerException);

    // The exception this one was raised for; empty when none.
    const std::exception_ptr& InnerException() const noexcept { return innerException_; }

  protected:
    // The parameterless constructors of subclasses: the default message names the class.
    struct DefaultMessageOf {
        const char* className;
    };
    explicit KorvoCriticalException(DefaultMessageOf type);

  private:
    std::exception_ptr innerException_;
};

// The text of an exception built without a message.
std::string DefaultExceptionMessage(const char* className);

// An error response of the back end that no other class covers. Message: the back-end function
// name, " : " and the response's error text.
class KorvoApiException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    KorvoApiException();
};

// The back end is in maintenance; MaintenanceText is the notice to show.
class KorvoMaintenanceException : public KorvoCriticalException {
  public:
    explicit KorvoMaintenanceException(std::string maintenanceText);
    KorvoMaintenanceException(const std::string& message, std::string maintenanceText);
    KorvoMaintenanceException(const std::string& message, std::exception_ptr innerException,
                              std::string maintenanceText);

    const std::string& MaintenanceText() const noexcept { return maintenanceText_; }

  private:
    std::string maintenanceText_;
};

// The player is banned.
class KorvoPlayerBannedException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    KorvoPlayerBannedException();
};

// The back end no longer accepts this application version.
class NotAllowedApplicationVersionException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    NotAllowedApplicationVersionException();
};

// The back end no longer accepts the master-data version the client holds.
class NotAllowedMasterDataVersionException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    NotAllowedMasterDataVersionException();
};

// The remote-asset version the client holds is no longer accepted.
class NotAllowedRemoteAssetsVersionException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    NotAllowedRemoteAssetsVersionException();
};

// The back end could not read the client's version.
class InvalidVersionFormatException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    InvalidVersionFormatException();
};

// The JST date has changed since the last check.
class ChangedDateException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    ChangedDateException();
};

// A remote-asset download ended in the failed state.
class FetchableDownloadException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    FetchableDownloadException();
};

// The start of a quest failed (its message names the quest and the cause).
class QuestStartFailedException : public KorvoCriticalException {
  public:
    using KorvoCriticalException::KorvoCriticalException;
    QuestStartFailedException();
};
