// Generates the master-data column code from content/masterdata/schema.tables:
//   <out>/masterdata/columns/<RowClass>Columns.h  one struct per table with a member per column
//   <out>/masterdata/TableSchemas.cpp            the column bindings and the list in load order
//   <out>/masterdata/schema.sql                  CREATE TABLE statements for the sample database
// A file is rewritten only when its content changes, so unchanged tables do not rebuild.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Column {
    std::string name;
    std::string type;  // int, long, string
    bool fileOnly = false;
};

struct Table {
    std::string name;
    std::string rowClass;
    bool enableFilter = false;
    std::vector<Column> columns;
};

[[noreturn]] void Fail(const std::string& path, int line, const std::string& message) {
    std::cerr << path << ":" << line << ": " << message << "\n";
    std::exit(1);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::vector<Table> Parse(const std::string& path) {
    std::ifstream in(path);
    if (!in) Fail(path, 0, "cannot open the schema");
    std::vector<Table> tables;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        if (line[0] != ' ') {
            if (w.size() != 4 || w[0] != "table" || (w[3] != "enable" && w[3] != "all"))
                Fail(path, number, "expected: table <name> <RowClass> enable|all");
            if (!IsIdentifier(w[1]) || !IsIdentifier(w[2])) Fail(path, number, "bad table or class name");
            for (const Table& t : tables)
                if (t.name == w[1] || t.rowClass == w[2]) Fail(path, number, "table or class declared twice");
            tables.push_back({w[1], w[2], w[3] == "enable", {}});
            continue;
        }
        if (tables.empty()) Fail(path, number, "column before the first table");
        if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "file-only"))
            Fail(path, number, "expected: <column> int|long|string [file-only]");
        if (!IsIdentifier(w[0])) Fail(path, number, "bad column name");
        if (w[1] != "int" && w[1] != "long" && w[1] != "string") Fail(path, number, "unknown type " + w[1]);
        Table& table = tables.back();
        for (const Column& c : table.columns)
            if (c.name == w[0]) Fail(path, number, "column declared twice: " + w[0]);
        table.columns.push_back({w[0], w[1], w.size() == 3});
    }
    for (const Table& t : tables) {
        bool hasEnable = false;
        for (const Column& c : t.columns)
            hasEnable = hasEnable || c.name == "enable";
        if (t.enableFilter && !hasEnable)
            Fail(path, number, t.name + " is read with the enable filter but has no enable column");
    }
    return tables;
}

void WriteIfChanged(const fs::path& path, const std::string& content) {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::stringstream old;
        old << existing.rdbuf();
        if (old.str() == content) return;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

std::string CppType(const std::string& type) {
    if (type == "int") return "int";
    if (type == "long") return "long long";
    return "std::string";
}

std::string ColumnKind(const std::string& type) {
    if (type == "int") return "ColumnType::Int";
    if (type == "long") return "ColumnType::Long";
    return "ColumnType::String";
}

std::string SqlType(const std::string& type) {
    return type == "string" ? "TEXT" : "INTEGER";
}

std::string ColumnsHeader(const Table& t) {
    std::ostringstream o;
    o << "// Generated from content/masterdata/schema.tables; do not edit.\n#pragma once\n#include "
         "<string>\n\n"
      << "#include \"masterdata/IDBData.h\"\n\nnamespace KorvoMasterData {\n\n"
      << "// Columns of \"" << t.name << "\" in file order.\n"
      << "struct " << t.rowClass << "Columns : public Orvex::IDBData {\n";
    for (const Column& c : t.columns) {
        if (c.fileOnly) continue;
        o << "    " << CppType(c.type) << " " << c.name << (c.type == "string" ? ";\n" : "{};\n");
    }
    o << "\n    // The struct the bindings of Schema() write to, as named from a row class.\n"
      << "    using Columns = " << t.rowClass << "Columns;\n"
      << "    static const TableSchema& Schema();\n"
      << "    std::string ToString() const override;\n};\n\n}  // namespace KorvoMasterData\n";
    return o.str();
}

std::string SchemasSource(const std::vector<Table>& tables) {
    std::ostringstream o;
    o << "// Generated from content/masterdata/schema.tables; do not edit.\n";
    for (const Table& t : tables)
        o << "#include \"masterdata/columns/" << t.rowClass << "Columns.h\"\n";
    o << "#include \"masterdata/ColumnBinding.h\"\n\nnamespace KorvoMasterData {\n\n";
    for (const Table& t : tables) {
        const std::string s = t.rowClass + "Columns";
        o << "namespace {\nconst ColumnBinding k" << t.rowClass << "[] = {\n";
        for (const Column& c : t.columns) {
            if (c.fileOnly)
                o << "    FileOnlyColumn(\"" << c.name << "\", " << ColumnKind(c.type) << "),\n";
            else
                o << "    Bind<&" << s << "::" << c.name << ">(\"" << c.name << "\"),\n";
        }
        o << "};\n}  // namespace\n\n"
          << "const TableSchema& " << s << "::Schema() {\n"
          << "    static const TableSchema schema{\"" << t.name << "\", \"" << t.rowClass << "\", "
          << (t.enableFilter ? "true" : "false") << ", k" << t.rowClass << "};\n    return schema;\n}\n\n"
          << "std::string " << s << "::ToString() const { return DescribeRow(Schema(), this); }\n\n";
    }
    o << "std::span<const TableSchema* const> AllTableSchemas() {\n    static const TableSchema* const all[] "
         "= {\n";
    for (const Table& t : tables)
        o << "        &" << t.rowClass << "Columns::Schema(),\n";
    o << "    };\n    return all;\n}\n\n}  // namespace KorvoMasterData\n";
    return o.str();
}

std::string SchemaSql(const std::vector<Table>& tables) {
    std::ostringstream o;
    o << "-- Generated from content/masterdata/schema.tables; do not edit.\n";
    for (const Table& t : tables) {
        o << "CREATE TABLE \"" << t.name << "\" (";
        for (size_t i = 0; i < t.columns.size(); ++i)
            o << (i ? ", " : "") << '"' << t.columns[i].name << "\" " << SqlType(t.columns[i].type);
        o << ");\n";
    }
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: masterdata_codegen <schema.tables> <output dir>\n";
        return 2;
    }
    const std::vector<Table> tables = Parse(argv[1]);
    const fs::path out = fs::path(argv[2]) / "masterdata";
    for (const Table& t : tables)
        WriteIfChanged(out / "columns" / (t.rowClass + "Columns.h"), ColumnsHeader(t));
    WriteIfChanged(out / "TableSchemas.cpp", SchemasSource(tables));
    WriteIfChanged(out / "schema.sql", SchemaSql(tables));
    return 0;
}
