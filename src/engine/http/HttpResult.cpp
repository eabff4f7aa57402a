/*
 * Gives a request outcome its enumerator's name as text; a value outside the enumeration falls
 * past the switch and gives ConnectionError.
 */
#include "engine/http/HttpResult.h"

namespace engine {

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "ConnectionError";
}

}  // namespace engine
