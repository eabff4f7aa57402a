#include "support/TestRoom.h"

#include <stdexcept>
#include <utility>

namespace roomtest {

class TestRoom::Device final : public IRoomService {
  public:
    Device(std::shared_ptr<TestRoom> room, int actorNumber) : room_(std::move(room)), actor_(actorNumber) {}

    bool InRoom() const override { return room_ && room_->Find(actor_) != nullptr; }
    int LocalActorNumber() const override { return InRoom() ? actor_ : 0; }
    int MasterClientActorNumber() const override { return InRoom() ? room_->master_ : 0; }
    std::vector<RoomMember> Players() const override {
        std::vector<RoomMember> players;
        if (!InRoom()) return players;
        for (const Member& member : room_->members_)
            players.push_back({member.actorNumber, &member.properties});
        return players;
    }
    const PropertyTable* RoomProperties() const override { return InRoom() ? &room_->room_ : nullptr; }
    std::int32_t ServerTimestamp() const override { return InRoom() ? room_->serverTime_ : 0; }
    void SetRoomProperties(const PropertyTable& table) override {
        if (!InRoom()) return;
        room_->Apply({actor_, true, table});
    }
    void SetLocalPlayerProperties(const PropertyTable& table) override {
        if (!InRoom()) return;
        room_->Apply({actor_, false, table});
    }
    void SetNickName(const std::string& nickName) override {
        if (Member* member = InRoom() ? room_->Find(actor_) : nullptr) member->nickName = nickName;
    }
    void Disconnect() override {
        if (InRoom()) room_->Leave(actor_);
    }

  private:
    std::shared_ptr<TestRoom> room_;
    int actor_;
};

std::shared_ptr<IRoomService> TestRoom::Join(int actorNumber) {
    if (members_.empty() && master_ == 0) master_ = actorNumber;
    members_.push_back({actorNumber, "", {}});
    return std::make_shared<Device>(shared_from_this(), actorNumber);
}

void TestRoom::Leave(int actorNumber) {
    members_.remove_if([actorNumber](const Member& member) { return member.actorNumber == actorNumber; });
}

std::shared_ptr<IRoomService> TestRoom::Outside() {
    return std::make_shared<Device>(nullptr, 0);
}

PropertyTable& TestRoom::PlayerProperties(int actorNumber) {
    if (Member* member = Find(actorNumber)) return member->properties;
    throw std::out_of_range("no member " + std::to_string(actorNumber));
}

TestRoom::Member* TestRoom::Find(int actorNumber) {
    for (Member& member : members_) {
        if (member.actorNumber == actorNumber) return &member;
    }
    return nullptr;
}

void TestRoom::Apply(const Send& send) {
    sends_.push_back(send);
    if (hold_) {
        held_.push_back(send);
    } else {
        Reach(send);
    }
}

void TestRoom::Reach(const Send& send) {
    if (send.toRoom) {
        Merge(room_, send.table);
    } else if (Member* member = Find(send.actorNumber)) {
        Merge(member->properties, send.table);
    }
}

void TestRoom::Deliver() {
    for (const Send& send : std::exchange(held_, {}))
        Reach(send);
}

void TestRoom::Merge(PropertyTable& into, const PropertyTable& update) {
    for (const auto& [key, value] : update) {
        if (std::holds_alternative<std::monostate>(value)) {
            into.erase(key);
        } else {
            into[key] = value;
        }
    }
}

}  // namespace roomtest
