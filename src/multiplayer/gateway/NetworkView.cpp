/*
 * Links a room object to its gateway: outgoing calls carry this view's id, and arriving ones are
 * handed to the receivers on the same object.
 */
#include "multiplayer/gateway/NetworkView.h"

#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

void NetworkView::Setup(KorvoPhotonManager* gateway, int viewId, int ownerActorNumber, bool isMine) {
    gateway_ = gateway;
    viewId_ = viewId;
    owner_ = ownerActorNumber;
    isMine_ = isMine;
}

// The gateway is looked up on each call, and without it or a joined room the call is dropped
// silently.
void NetworkView::RPC(const std::string& name, KorvoRoomWire::CallTarget target,
                      const KorvoRoomWire::RoomValue* argument) {
    KorvoPhotonManager* gateway = gateway_.Get();
    IRoomService* service = gateway ? gateway->RoomService() : nullptr;
    if (service && service->InRoom()) service->Call(viewId_, name, target, argument);
}

void NetworkView::Receive(const RemoteCallInfo& call) {
    for (INetworkCallReceiver* receiver : gameObject()->GetComponents<INetworkCallReceiver>())
        receiver->OnRemoteCall(call);
}

KorvoPhotonManager* NetworkView::Gateway() const {
    return gateway_.Get();
}
