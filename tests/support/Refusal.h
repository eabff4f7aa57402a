#pragma once
// The text of the exception E that a call throws, or "(no refusal)" when it throws none: refusals
// are compared by what they say. Any other exception goes on to the test.
#include <string>

namespace testsupport {

template <class E, class F>
std::string RefusalOf(F&& run) {
    try {
        run();
    } catch (const E& e) {
        return e.what();
    }
    return "(no refusal)";
}

}  // namespace testsupport
