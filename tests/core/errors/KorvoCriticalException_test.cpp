/*
 * Runs the same two tests over the critical exception base class and eight classes derived from
 * it, then tests the maintenance exception by itself. Each Kind pairs a class with the name its
 * default message must contain, and the typed suite creates one set of tests per pair. Together
 * they check default text, kept message, kept inner exception and catching through the base class.
 * A new critical exception with the same constructors needs a name constant and an entry in Kinds.
 */
#include "core/errors/KorvoCriticalException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Carries the expected class name as a template argument, because a typed test receives nothing
// but a type.
template <class T, const char* Name>
struct Kind {
    using Type = T;
    static constexpr const char* name = Name;
};

// The names are arrays at namespace scope because a string literal cannot be a template argument,
// while the address of such an array can.
constexpr char kBase[] = "KorvoCriticalException";
constexpr char kApi[] = "KorvoApiException";
constexpr char kBanned[] = "KorvoPlayerBannedException";
constexpr char kAppVersion[] = "NotAllowedApplicationVersionException";
constexpr char kMasterVersion[] = "NotAllowedMasterDataVersionException";
constexpr char kAssetsVersion[] = "NotAllowedRemoteAssetsVersionException";
constexpr char kFormat[] = "InvalidVersionFormatException";
constexpr char kDate[] = "ChangedDateException";
constexpr char kDownload[] = "FetchableDownloadException";

template <class K>
class CriticalExceptionKindTest : public ::testing::Test {};

using Kinds =
    ::testing::Types<Kind<KorvoCriticalException, kBase>, Kind<KorvoApiException, kApi>,
                     Kind<KorvoPlayerBannedException, kBanned>,
                     Kind<NotAllowedApplicationVersionException, kAppVersion>,
                     Kind<NotAllowedMasterDataVersionException, kMasterVersion>,
                     Kind<NotAllowedRemoteAssetsVersionException, kAssetsVersion>,
                     Kind<InvalidVersionFormatException, kFormat>, Kind<ChangedDateException, kDate>,
                     Kind<FetchableDownloadException, kDownload>>;
TYPED_TEST_SUITE(CriticalExceptionKindTest, Kinds);

TYPED_TEST(CriticalExceptionKindTest, BuiltWithoutAMessageItNamesItsClass) {
    using T = typename TypeParam::Type;
    // Holds for KorvoCriticalException too, since std::is_base_of counts a class as its own base.
    static_assert(std::is_base_of_v<KorvoCriticalException, T>);
    const T ex;
    EXPECT_EQ(std::string(ex.what()), std::string("Exception of type '") + TypeParam::name + "' was thrown.");
    EXPECT_FALSE(ex.InnerException());
}

TYPED_TEST(CriticalExceptionKindTest, KeepsItsMessageAndInnerExceptionAndIsCaughtAsCritical) {
    using T = typename TypeParam::Type;
    const std::exception_ptr inner = std::make_exception_ptr(std::logic_error("root cause"));
    try {
        // Thrown as the derived type and caught by reference to the base, so nothing is sliced off
        // and what() still answers for the object thrown.
        throw T("Login : player not found", inner);
    } catch (const KorvoCriticalException& caught) {
        EXPECT_STREQ(caught.what(), "Login : player not found");
        // Stops here if the pointer is null, because std::rethrow_exception must not be given a
        // null pointer.
        ASSERT_TRUE(caught.InnerException());
        EXPECT_THROW(std::rethrow_exception(caught.InnerException()), std::logic_error);
    }
    // Separates an empty message from a missing one: only the constructor without a message falls
    // back to the default text.
    EXPECT_STREQ(T("").what(), "") << "an empty message stays empty";
}

// Kept out of the typed suite because its single string argument is the notice, not the message;
// what() then still gives the default text.
TEST(KorvoMaintenanceExceptionTest, CarriesTheNoticeInEveryForm) {
    const KorvoMaintenanceException plain("Back at 15:00");
    EXPECT_EQ(plain.MaintenanceText(), "Back at 15:00");
    EXPECT_STREQ(plain.what(), "Exception of type 'KorvoMaintenanceException' was thrown.");

    const KorvoMaintenanceException withMessage("Login : maintenance", "Back at 15:00");
    EXPECT_STREQ(withMessage.what(), "Login : maintenance");
    EXPECT_EQ(withMessage.MaintenanceText(), "Back at 15:00");

    // The inner exception may be of any type, here an int, and stands between the message and the
    // notice.
    const KorvoMaintenanceException withInner("m", std::make_exception_ptr(1), "notice");
    EXPECT_TRUE(withInner.InnerException());
    EXPECT_EQ(withInner.MaintenanceText(), "notice");
    static_assert(std::is_base_of_v<KorvoCriticalException, KorvoMaintenanceException>);
}

}  // namespace
