// Generates the back end's master-table records from src/backend/records/master/MasterTables.records:
//   <out>/backend/records/master/MasterTableColumns.gen.h  one struct per record with a member per
//       column, its Fields() table and, where declared, its table; an extended record's struct is
//       <Record>Columns, completed by hand in MasterTableRecords.h; the list of every record
// The file is rewritten only when its content changes.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DeclarationFile.h"

namespace {

using codegen::Fail;
using codegen::IsIdentifier;

struct Column {
    std::string name;
    std::string type;  // int, long, bool, string
};

struct MasterRecord {
    std::string name;
    std::string table;  // empty: no table in the sample database
    bool extended = false;
    std::vector<Column> columns;

    std::string StructName() const { return extended ? name + "Columns" : name; }
};

// "<name>[:<type>]": the column, with int when no type is given.
Column ReadColumn(const std::string& path, int number, const std::string& word) {
    const std::size_t colon = word.find(':');
    Column c{word.substr(0, colon), colon == std::string::npos ? "int" : word.substr(colon + 1)};
    if (!IsIdentifier(c.name)) Fail(path, number, "bad column name " + c.name);
    if (c.type != "int" && c.type != "long" && c.type != "bool" && c.type != "string")
        Fail(path, number, "column " + c.name + ": unknown type " + c.type + " (long, bool or string)");
    return c;
}

std::vector<MasterRecord> Parse(const std::string& path) {
    std::vector<MasterRecord> records;
    codegen::ReadDeclarationLines(path, "master-table records", [&](int number, const std::string& line) {
        const std::vector<std::string> w = codegen::Words(line);
        if (w.empty()) return;
        const auto separator = std::find(w.begin(), w.end(), ":");
        if (separator == w.end() || separator == w.begin() || separator + 1 == w.end())
            Fail(path, number, "expected: <Record> [table=<table>] [extended] : <column>[:<type>] ...");
        MasterRecord r{w[0], {}, false, {}};
        if (!IsIdentifier(r.name)) Fail(path, number, "bad record name " + r.name);
        for (auto word = w.begin() + 1; word != separator; ++word) {
            if (word->rfind("table=", 0) == 0 && r.table.empty()) {
                r.table = word->substr(6);
                if (!IsIdentifier(r.table)) Fail(path, number, "bad table name " + r.table);
            } else if (*word == "extended" && !r.extended) {
                r.extended = true;
            } else {
                Fail(path, number, "unknown or repeated attribute " + *word);
            }
        }
        for (auto word = separator + 1; word != w.end(); ++word) {
            Column c = ReadColumn(path, number, *word);
            for (const Column& other : r.columns)
                if (other.name == c.name) Fail(path, number, "column declared twice: " + c.name);
            r.columns.push_back(std::move(c));
        }
        for (const MasterRecord& other : records) {
            if (other.name == r.name) Fail(path, number, "record declared twice: " + r.name);
            if (!r.table.empty() && other.table == r.table)
                Fail(path, number, "table " + r.table + " already belongs to " + other.name);
        }
        records.push_back(std::move(r));
    });
    return records;
}

std::string CppType(const std::string& type) {
    if (type == "int") return "std::int32_t";
    if (type == "long") return "std::int64_t";
    if (type == "bool") return "bool";
    return "std::optional<std::string>";
}

std::string Initializer(const std::string& type) {
    if (type == "string") return "";
    return type == "bool" ? " = false" : " = 0";
}

std::string ColumnsHeader(const std::vector<MasterRecord>& records) {
    std::ostringstream o;
    o << "// Generated from src/backend/records/master/MasterTables.records; do not edit.\n#pragma once\n"
      << "#include <cstdint>\n#include <optional>\n#include <string>\n#include <string_view>\n"
      << "#include <tuple>\n\n#include \"backend/records/RecordFields.h\"\n\n"
      << "namespace KorvoFunctionApp::AzureFunction::Model::MasterTable {\n\n";
    for (const MasterRecord& r : records) {
        const std::string s = r.StructName();
        o << "// " << (r.extended ? "The columns of " + r.name : r.name)
          << (r.table.empty() ? "; its table is not in the sample database" : ": table " + r.table) << ".\n"
          << "struct " << s << " {\n";
        for (const Column& c : r.columns)
            o << "    " << CppType(c.type) << " " << c.name << Initializer(c.type) << ";\n";
        o << "\n    using Columns = " << s << ";\n";
        if (!r.table.empty()) o << "    static constexpr std::string_view kTable = \"" << r.table << "\";\n";
        o << "    static constexpr auto Fields() {\n        return std::tuple{";
        for (std::size_t i = 0; i < r.columns.size(); ++i)
            o << (i ? ",\n                          " : "") << "Field{\"" << r.columns[i].name << "\", &" << s
              << "::" << r.columns[i].name << "}";
        o << "};\n    }\n};\n\n";
    }
    o << "// The records completed by hand (MasterTableRecords.h).\n";
    for (const MasterRecord& r : records)
        if (r.extended) o << "class " << r.name << ";\n";
    o << "\ntemplate <class... R>\nstruct RecordList {};\n\n"
      << "// Every record, in declaration order.\nusing AllMasterTableRecords = RecordList<\n";
    for (std::size_t i = 0; i < records.size(); ++i)
        o << "    " << records[i].name << (i + 1 < records.size() ? ",\n" : ">;\n");
    o << "\n}  // namespace KorvoFunctionApp::AzureFunction::Model::MasterTable\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mastertable_codegen <MasterTables.records> <output dir>\n";
        return 2;
    }
    const std::vector<MasterRecord> records = Parse(argv[1]);
    codegen::WriteIfChanged(
        std::filesystem::path(argv[2]) / "backend" / "records" / "master" / "MasterTableColumns.gen.h",
        ColumnsHeader(records));
    return 0;
}
