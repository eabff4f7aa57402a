/*
 * Turns a request method into its upper-case HTTP name; a value outside the enumeration falls past
 * the switch and gives GET.
 */
#include "engine/http/HttpRequest.h"

namespace engine {

std::string_view ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Head:
            return "HEAD";
    }
    return "GET";
}

}  // namespace engine
