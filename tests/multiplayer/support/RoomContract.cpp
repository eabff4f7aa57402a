/*
 * Starts the real room service on first use and lists rooms on it for the tests. ListRoom logs a
 * raw client in, creates the room and closes it if asked, running frames after each request until
 * the holder or the client shows the result.
 */
#include "support/RoomContract.h"

#include <gtest/gtest.h>

#include "support/RoomHolder.h"

namespace roomtest {

testsupport::RoomServiceProcess& RealService() {
    static testsupport::RoomServiceProcess service(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR);
    return service;
}

std::string RealRoomBackend::ListRoom(const ListedRoom& room, const std::function<void()>& frame) {
    auto service = std::static_pointer_cast<KorvoRoomClient>(NewService());
    auto holder = std::make_shared<RoomHolder>();
    service->SetCallbacks(holder.get());
    const Credentials login = Login("holder");
    RoomConnectSettings settings;
    settings.customAuthentication = true;
    settings.authParameters = {{"userId", login.first}, {"sessionToken", login.second}};
    const auto step = [&] {
        service->Service();
        service->Flush();
        frame();
    };
    EXPECT_TRUE(service->ConnectUsingSettings(settings));
    EXPECT_TRUE(testsupport::FramesUntil(step, [&] { return holder->connected; }));
    RoomCreateOptions options;
    options.customProperties["lkp"] = std::string("host");
    if (room.questId) options.customProperties["lkq"] = *room.questId;
    if (room.roomNumber) options.customProperties["lkn"] = *room.roomNumber;
    // Runs after the optional properties are set, so that they become lobby keys too.
    for (const auto& [key, value] : options.customProperties)
        options.lobbyKeys.push_back(key);
    EXPECT_TRUE(service->CreateRoom(options));
    EXPECT_TRUE(testsupport::FramesUntil(step, [&] { return holder->joined; }));
    if (!room.open) {
        service->SetRoomOpen(false);
        EXPECT_TRUE(testsupport::FramesUntil(step, [&] { return !service->IsRoomOpen(); }));
    }
    // Keeps both alive after the return: the client was handed only a raw pointer to the holder.
    holders_.emplace_back(service, holder);
    return service->RoomName();
}

}  // namespace roomtest
