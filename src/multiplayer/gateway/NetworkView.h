#pragma once
// The room identity of an object the room service created from a template path: its view id and
// the actor number of the device that owns it. The owner's device holds the object itself and
// every other device a copy; the gateway makes them (KorvoPhotonManager::SyncNetworkObjects) and
// destroys them when they leave the room. Calls on the view (RPC) go through the gateway's room
// service; calls that arrive for it go to the components of its object that implement
// INetworkCallReceiver, in component order.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "multiplayer/gateway/IRoomService.h"

class KorvoPhotonManager;

class INetworkCallReceiver {
  public:
    virtual ~INetworkCallReceiver() = default;
    virtual void OnRemoteCall(const RemoteCallInfo& call) = 0;
};

class NetworkView : public engine::Behaviour {
  public:
    // The gateway that made the object sends its calls.
    void Setup(KorvoPhotonManager* gateway, int viewId, int ownerActorNumber, bool isMine);
    int ViewId() const { return viewId_; }
    int OwnerActorNumber() const { return owner_; }
    // This device owns the object (a copy otherwise).
    bool IsMine() const { return isMine_; }
    KorvoPhotonManager* Gateway() const;
    // A named call with one argument or none, through the gateway's room service (nothing
    // outside a room).
    void RPC(const std::string& name, KorvoRoomWire::CallTarget target,
             const KorvoRoomWire::RoomValue* argument);
    // A call that arrived for this view.
    void Receive(const RemoteCallInfo& call);

  private:
    engine::ObjectRef<KorvoPhotonManager> gateway_;
    int viewId_ = 0;
    int owner_ = 0;
    bool isMine_ = false;
};
