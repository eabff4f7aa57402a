#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "(center " << bounds.center << ", extents " << bounds.extents << ")";
}

}  // namespace engine
