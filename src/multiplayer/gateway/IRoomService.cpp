/*
 * Maps each disconnect cause to a fixed name; the strings are literals, so callers may keep the
 * pointer and must not free it.
 */
#include "multiplayer/gateway/IRoomService.h"

const char* ToString(RoomDisconnectCause cause) {
    switch (cause) {
        case RoomDisconnectCause::None:
            return "None";
        case RoomDisconnectCause::DisconnectByClient:
            return "DisconnectByClient";
        case RoomDisconnectCause::ExceptionOnConnect:
            return "ExceptionOnConnect";
        case RoomDisconnectCause::CustomAuthenticationFailed:
            return "CustomAuthenticationFailed";
        case RoomDisconnectCause::DisconnectByServer:
            return "DisconnectByServer";
        case RoomDisconnectCause::ClientTimeout:
            return "ClientTimeout";
        case RoomDisconnectCause::BackgroundTimeout:
            return "BackgroundTimeout";
        case RoomDisconnectCause::MessageTooLarge:
            return "MessageTooLarge";
        case RoomDisconnectCause::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, compilers
    // can warn when a newly added cause has no case.
    return "Unknown";
}
