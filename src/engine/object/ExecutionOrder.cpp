/*
 * Keeps one process-wide map from concrete type to callback order, with a version that rises on
 * each write so that lists sorted earlier can tell they are stale.
 */
#include "engine/object/ExecutionOrder.h"

#include <unordered_map>

namespace engine {
namespace {

struct OrderTable {
    std::unordered_map<std::type_index, int> orders;
    std::uint64_t version = 1;
};

OrderTable& Table() {
    static OrderTable table;
    return table;
}

}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    OrderTable& table = Table();
    table.orders[type] = order;
    ++table.version;
}

int ExecutionOrder::Get(std::type_index type) {
    const OrderTable& table = Table();
    // find instead of operator[], so asking about a type never set adds no entry.
    auto it = table.orders.find(type);
    return it == table.orders.end() ? 0 : it->second;
}

void ExecutionOrder::Clear() {
    OrderTable& table = Table();
    table.orders.clear();
    ++table.version;
}

std::uint64_t ExecutionOrder::version() {
    return Table().version;
}

}  // namespace engine
