/*
 * Pins down what callers can read from an InitializationFailedException: a numeric type, a message
 * and an optional inner exception. The enum values are fixed first, then a table runs the factory
 * functions and compares the three properties, and the last test covers the constructor that takes
 * a message and no type. The tests share no state and can run in any order.
 */
#include "core/errors/InitializationFailedException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "core/errors/KorvoCriticalException.h"

namespace {

using Types = InitializationFailedException::InitializationFailedTypes;

TEST(InitializationFailedExceptionTest, TheStepNumbersAreTheUserVisibleErrorCodes) {
    EXPECT_EQ(static_cast<int>(Types::Login), 1);
    EXPECT_EQ(static_cast<int>(Types::MasterData), 2);
    // The numbering jumps from 2 to 4, so the values have to be given explicitly in the enum;
    // plain counting would make this one 3.
    EXPECT_EQ(static_cast<int>(Types::AssetCrate), 4);
    EXPECT_EQ(static_cast<int>(Types::Other), 5);
    static_assert(!std::is_base_of_v<KorvoCriticalException, InitializationFailedException>,
                  "never a critical exception");
}

TEST(InitializationFailedExceptionTest, FactoriesSetTheTypeAndKeepTheInnerExceptionWithAnEmptyMessage) {
    const std::exception_ptr inner = std::make_exception_ptr(std::runtime_error("timeout"));
    struct Case {
        InitializationFailedException ex;
        int type;
        bool hasInner;
        const char* message;
    };
    // Text expected when no inner exception is passed. With one, the message is the empty string
    // and not the inner text "timeout".
    const char* const unnamed = "Exception of type 'InitializationFailedException' was thrown.";
    const Case cases[] = {
        {InitializationFailedException::OnLoginFailed(), 1, false, unnamed},
        {InitializationFailedException::OnLoginFailed(inner), 1, true, ""},
        {InitializationFailedException::OnMasterDataFailed(inner), 2, true, ""},
        {InitializationFailedException::OnAssetCrateFailed(), 4, false, unnamed},
        {InitializationFailedException::OnAssetCrateFailed(inner), 4, true, ""},
        {InitializationFailedException::OnOtherFailed(inner), 5, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.ex.InitializationFailedType(), c.type);
        EXPECT_STREQ(c.ex.what(), c.message);
        EXPECT_EQ(static_cast<bool>(c.ex.InnerException()), c.hasInner);
        if (c.hasInner) {
            // Equality of exception_ptr means the same exception object, so a copy or a rewrapped
            // error would not pass.
            EXPECT_EQ(c.ex.InnerException(), inner);
        }
    }
}

// Zero matches none of the four values checked above, so it marks a failure without a known step.
TEST(InitializationFailedExceptionTest, BuiltFromAMessageAloneItHasTypeZero) {
    const InitializationFailedException ex("master data hash mismatch");
    EXPECT_EQ(ex.InitializationFailedType(), 0);
    EXPECT_STREQ(ex.what(), "master data hash mismatch");
    EXPECT_FALSE(ex.InnerException());
}

}  // namespace
