#pragma once
// Helpers of the record tests: read a JSON text into a record and write it back, compare written
// JSON with the members a case names, and list the members a record writes.
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "backend/records/RecordCodec.h"

namespace recordtest {

using KorvoFunctionApp::Json;
using KorvoFunctionApp::Record;

using ReadThenWrite = std::function<Json(const Json&)>;

template <Record R>
ReadThenWrite Via() {
    return [](const Json& json) {
        R record;
        KorvoFunctionApp::ReadRecord(json, record);
        return KorvoFunctionApp::WriteRecord(record);
    };
}

// Every member of `expected` is in `actual` with the same value (objects compared member-wise,
// so a case names only what it is about).
inline ::testing::AssertionResult Contains(const Json& actual, const Json& expected,
                                           const std::string& path = "") {
    if (expected.is_object()) {
        if (!actual.is_object())
            return ::testing::AssertionFailure() << path << " is not an object: " << actual;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!actual.contains(it.key()))
                return ::testing::AssertionFailure() << path << "." << it.key() << " is missing";
            auto inner = Contains(actual[it.key()], it.value(), path + "." + it.key());
            if (!inner) return inner;
        }
        return ::testing::AssertionSuccess();
    }
    if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto inner = Contains(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
            if (!inner) return inner;
        }
        return ::testing::AssertionSuccess();
    }
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " is " << actual << ", expected " << expected;
}

// The member names of a written record.
inline std::set<std::string> MemberNames(const Json& written) {
    std::set<std::string> names;
    for (auto it = written.begin(); it != written.end(); ++it)
        names.insert(it.key());
    return names;
}

// The words of a blank-separated list.
inline std::set<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> words;
    for (std::string word; in >> word;)
        words.insert(word);
    return words;
}

}  // namespace recordtest
