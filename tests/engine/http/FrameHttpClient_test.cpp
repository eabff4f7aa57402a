/*
 * Checks that an HTTP client pumped by the frame loop has a waiter in IdleWait while transfers
 * run, and gives it up when they finish, are cancelled by the loop, or lose their client. Tests
 * send a request, run frames until the response arrives, and look at HasWaiters in between. The
 * loop is shared by all tests, so the fixture resets it before and after each one.
 */
#include "engine/http/FrameHttpClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "HttpTestServer.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/task/IdleWait.h"

using namespace engine;

namespace {

class FrameHttpClientTest : public testing::Test {
  protected:
    void SetUp() override {
        PlayerLoop::ResetForTests();
        server_.Start();
    }
    void TearDown() override {
        server_.Stop();
        PlayerLoop::ResetForTests();
    }
    HttpRequest Get(std::string_view path) {
        HttpRequest request;
        request.url = server_.Url(path);
        return request;
    }
    testsupport::HttpTestServer server_;
};

}  // namespace

TEST_F(FrameHttpClientTest, TheFramesIdleTimeWaitsOnTheTransfersOnlyWhileTheyRun) {
    FrameHttpClient client;
    EXPECT_FALSE(IdleWait::HasWaiters());
    std::optional<HttpResponse> got;
    client.Send(Get("/hello"), [&](const HttpResponse& response) { got = response; });
    // Send itself registers the waiter, before any frame has run.
    EXPECT_TRUE(IdleWait::HasWaiters());
    // Each frame waits on the sockets for at most its budget, so the loop stays paced.
    while (!got)
        PlayerLoop::RunFrame();
    EXPECT_EQ(got->result, HttpResult::Success);
    // The waiter is checked after one more frame, which gives the pump the chance to end.
    PlayerLoop::RunFrame();
    EXPECT_FALSE(IdleWait::HasWaiters());
}

TEST_F(FrameHttpClientTest, TheLoopsCancelTakesTheWaiterAndALaterSendPumpsAgain) {
    FrameHttpClient client;
    client.Send(Get("/hold"), [](const HttpResponse&) {});
    ASSERT_TRUE(IdleWait::HasWaiters());
    PlayerLoop::Shutdown();  // cancels the pump's wait
    EXPECT_FALSE(IdleWait::HasWaiters());
    std::optional<HttpResponse> got;
    // The same client is used after the shutdown, so Send must start the pump anew.
    client.Send(Get("/hello"), [&](const HttpResponse& response) { got = response; });
    EXPECT_TRUE(IdleWait::HasWaiters());
    while (!got)
        PlayerLoop::RunFrame();
    EXPECT_EQ(got->result, HttpResult::Success);
}

TEST_F(FrameHttpClientTest, DestroyingTheClientTakesTheWaiter) {
    {
        FrameHttpClient client;
        client.Send(Get("/hold"), [](const HttpResponse&) {});
        PlayerLoop::RunFrame();
    }
    PlayerLoop::RunFrame();  // the pump sees the client gone and ends
    EXPECT_FALSE(IdleWait::HasWaiters());
}
