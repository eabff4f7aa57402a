#pragma once
// The sweep of a kind family: every member of the kind enumeration (its generated member list,
// not the table, so a kind whose table line was forgotten is found), minus the family's written
// list of kinds that have no class. Each kind the table holds is handed to the family's own sweep
// step (create, set up, step, return to its pool); what is wrong is collected by name.
#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utility/EnumExtensions.h"

namespace ingametest {

struct KindSweepResult {
    std::string table;
    // Members that are neither in the table nor in the list of kinds without a class.
    std::vector<std::string> missing;
    // Kinds listed as having no class that the table holds: the list is out of date.
    std::vector<std::string> listedButRegistered;
    // Kinds the table holds that are no member of the enumeration: never swept.
    std::vector<std::string> notMembers;
    // "Kind: what it threw" for each kind whose sweep step threw.
    std::vector<std::string> failed;
    // The kinds swept, by name, in member order.
    std::vector<std::string> swept;

    bool Passed() const {
        return missing.empty() && listedButRegistered.empty() && notMembers.empty() && failed.empty();
    }
    std::string Report() const {
        std::string text = "sweep of " + table + ":";
        const auto list = [&text](const char* what, const std::vector<std::string>& names) {
            if (names.empty()) return;
            text += std::string("\n  ") + what + ":";
            for (const std::string& name : names)
                text += " " + name;
        };
        list("no table line (add one, or list the kind as having no class)", missing);
        list("listed as having no class but registered", listedButRegistered);
        list("registered but no member of the enumeration", notMembers);
        list("failed", failed);
        return text;
    }
};

// Walks every member of the table's kind enumeration; `sweepOne` runs for each kind the table
// holds, and `between` after each one (the fixture steps a frame there).
template <class Table>
KindSweepResult SweepKinds(const Table& table, std::initializer_list<typename Table::Kind> withoutClass,
                           const std::function<void(typename Table::Kind)>& sweepOne,
                           const std::function<void()>& between = {}) {
    using Kind = typename Table::Kind;
    const auto listed = [&withoutClass](Kind kind) {
        return std::find(withoutClass.begin(), withoutClass.end(), kind) != withoutClass.end();
    };
    KindSweepResult result{table.Name(), {}, {}, {}, {}, {}};
    for (const EnumMember<Kind>& member : EnumMembers<Kind>::List()) {
        const Kind kind = member.value;
        const std::string name = NameOf(kind);
        if (listed(kind)) {
            if (table.Contains(kind)) result.listedButRegistered.push_back(name);
            continue;
        }
        if (!table.Contains(kind)) {
            result.missing.push_back(name);
            continue;
        }
        try {
            sweepOne(kind);
            result.swept.push_back(name);
        } catch (const std::exception& e) {
            result.failed.push_back(name + ": " + e.what());
        }
        if (between) between();
    }
    for (const Kind kind : table.Kinds())
        if (EnumExtensions::GetName(kind).empty()) result.notMembers.push_back(NameOf(kind));
    return result;
}

// Fails the running test, naming every fault of the sweep.
inline void ExpectSweptAll(const KindSweepResult& result) {
    EXPECT_TRUE(result.Passed()) << result.Report();
}

}  // namespace ingametest
