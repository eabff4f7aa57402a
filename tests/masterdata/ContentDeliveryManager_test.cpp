/*
 * Builds the master data hash request from a URL, an authorization value and a set of timeouts,
 * and inspects the returned request field by field.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/http/HttpRequest.h"
#include "masterdata/ContentDeliveryManager.h"

using Orvex::ContentDeliveryManager;
using Orvex::RequestTimeouts;

TEST(MasterDataHashRequest, CarriesTheAuthorizationTheGivenLimitsAndAMinuteInTotalByDefault) {
    struct Case {
        RequestTimeouts timeouts;
        std::chrono::milliseconds total;
    };
    // An unset total becomes 60 seconds, while connect and stall pass through unchanged. In the
    // last case the total of 5 seconds is shorter than the stall limit of 7, and both are kept as
    // given.
    const Case cases[] = {
        {{}, std::chrono::seconds(60)},
        {{std::chrono::milliseconds(2500), std::chrono::seconds(7)}, std::chrono::seconds(60)},
        {{std::chrono::milliseconds(2500), std::chrono::seconds(7), std::chrono::seconds(5)},
         std::chrono::seconds(5)},
    };
    for (const Case& c : cases) {
        const engine::HttpRequest request = ContentDeliveryManager::BuildMasterDataHashRequest(
            "http://127.0.0.1:1/meta/masterdata.db", "Bearer key-1", c.timeouts);
        EXPECT_EQ(request.method, engine::HttpMethod::Get);
        EXPECT_EQ(request.url, "http://127.0.0.1:1/meta/masterdata.db");
        // FindHeader returns a pointer that the next check dereferences, so a null must end the
        // test here.
        ASSERT_NE(engine::FindHeader(request.headers, "Authorization"), nullptr);
        EXPECT_EQ(engine::FindHeader(request.headers, "Authorization")->value, "Bearer key-1");
        EXPECT_EQ(request.connectTimeout, c.timeouts.connect);
        EXPECT_EQ(request.stallTimeout, c.timeouts.stall);
        EXPECT_EQ(request.totalTimeout, c.total);
    }
}
