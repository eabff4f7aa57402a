// Generates the master-data code that follows from content/masterdata/schema.tables:
//   <out>/masterdata/columns/<RowClass>Columns.gen.h  one struct per table with a member per column
//   <out>/masterdata/TableSchemas.gen.cpp             the column bindings and the list in load order
//   <out>/masterdata/MasterDataLists.gen.h            the list field of every table and the load order
//   <out>/masterdata/MasterDataListLookups.gen.h/.cpp the manager's list lookups
//   <out>/masterdata/schema.sql                       CREATE TABLE statements for the sample database
// from content/masterdata/kinds.enums:
//   <out>/masterdata/definitions/<Namespace><Enum>.gen.h  the enumeration and its EnumMembers
//   <out>/masterdata/KindNames.gen.cpp                    the member lists (names and values)
// and from content/masterdata/catalogue.table, the in-game object catalogue:
//   <out>/masterdata/definitions/<Namespace><Enum>.gen.h           its kind enumeration, as above
//   <out>/masterdata/definitions/<Namespace><Enum>Catalogue.gen.h  its rows
// and from content/masterdata/loading.table, the tables of the battle's classes by class name:
//   <out>/masterdata/definitions/LoadingTargetDefsTables.gen.h  the process tables (kind -> class),
//       the loading targets (class -> catalogue kinds with counts, class -> player sounds) and the
//       base type of each component type
// A file is rewritten only when its content changes, so unchanged tables do not rebuild.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DeclarationFile.h"

namespace fs = std::filesystem;

namespace {

using codegen::Fail;
using codegen::IsIdentifier;
using codegen::ReadDeclarationLines;
using codegen::Words;
using codegen::WriteIfChanged;

struct Column {
    std::string name;
    std::string type;  // int, long, string
    bool fileOnly = false;
};

struct Table {
    std::string name;
    std::string rowClass;
    bool enableFilter = false;
    std::string family;                // header src/masterdata/tables/<family>.h
    std::string listField;             // field of MasterDataLists
    std::vector<std::string> getters;  // list lookups of the manager
    std::vector<Column> columns;
};

// "key=value" of a table line: the value, or empty when the word has another key.
std::string Attribute(const std::string& word, const std::string& key) {
    return word.rfind(key + "=", 0) == 0 ? word.substr(key.size() + 1) : std::string();
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

std::vector<Table> Parse(const std::string& path) {
    std::vector<Table> tables;
    const int number = ReadDeclarationLines(path, "schema", [&](int number, const std::string& line) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) return;
        if (line[0] != ' ') {
            if (w.size() < 6 || w[0] != "table" || (w[3] != "enable" && w[3] != "all"))
                Fail(path, number,
                     "expected: table <name> <RowClass> enable|all in=<Family> list=<field> "
                     "[get=<Getter>,...]");
            if (!IsIdentifier(w[1]) || !IsIdentifier(w[2])) Fail(path, number, "bad table or class name");
            Table table{w[1], w[2], w[3] == "enable", {}, {}, {}, {}};
            for (size_t i = 4; i < w.size(); ++i) {
                if (std::string v = Attribute(w[i], "in"); !v.empty() && table.family.empty())
                    table.family = v;
                else if (std::string v = Attribute(w[i], "list"); !v.empty() && table.listField.empty())
                    table.listField = v;
                else if (std::string v = Attribute(w[i], "get"); !v.empty() && table.getters.empty())
                    table.getters = SplitCommas(v);
                else
                    Fail(path, number, "unknown or repeated attribute " + w[i]);
            }
            if (!IsIdentifier(table.family) || !IsIdentifier(table.listField))
                Fail(path, number, "a table needs in=<Family> and list=<field>");
            for (const std::string& getter : table.getters)
                if (!IsIdentifier(getter)) Fail(path, number, "bad getter name " + getter);
            for (const Table& t : tables) {
                if (t.name == table.name || t.rowClass == table.rowClass)
                    Fail(path, number, "table or class declared twice");
                if (t.listField == table.listField) Fail(path, number, "list field declared twice");
                for (const std::string& getter : table.getters)
                    for (const std::string& other : t.getters)
                        if (getter == other) Fail(path, number, "getter declared twice: " + getter);
            }
            tables.push_back(std::move(table));
            return;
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
    });
    for (const Table& t : tables) {
        bool hasEnable = false;
        for (const Column& c : t.columns)
            hasEnable = hasEnable || c.name == "enable";
        if (t.enableFilter && !hasEnable)
            Fail(path, number, t.name + " is read with the enable filter but has no enable column");
    }
    return tables;
}

constexpr const char* kGenerated = "// Generated from content/masterdata/schema.tables; do not edit.\n";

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
    o << kGenerated << "#pragma once\n#include <string>\n\n"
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
    o << kGenerated;
    for (const Table& t : tables)
        o << "#include \"masterdata/columns/" << t.rowClass << "Columns.gen.h\"\n";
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

// The list field of every table and the load order, for MasterDataTables and the load.
std::string ListsHeader(const std::vector<Table>& tables) {
    std::ostringstream o;
    o << kGenerated << "#pragma once\n#include <optional>\n\n#include \"masterdata/MasterIndex.h\"\n";
    std::vector<std::string> families;
    for (const Table& t : tables)
        if (std::find(families.begin(), families.end(), t.family) == families.end())
            families.push_back(t.family);
    std::sort(families.begin(), families.end());
    for (const std::string& family : families)
        o << "#include \"masterdata/tables/" << family << ".h\"\n";
    o << "\nnamespace KorvoMasterData {\n\n"
      << "// The rows of every table of one load, in load order; a list is absent when its table was not "
         "read.\n"
      << "struct MasterDataLists {\n";
    for (const Table& t : tables)
        o << "    std::optional<MasterList<" << t.rowClass << ">> " << t.listField << ";\n";
    o << "};\n\n// The list fields in load order.\nusing MasterDataLoadOrder = ListFields<\n";
    for (size_t i = 0; i < tables.size(); ++i)
        o << "    &MasterDataLists::" << tables[i].listField << (i + 1 < tables.size() ? ",\n" : ">;\n");
    o << "\n}  // namespace KorvoMasterData\n";
    return o.str();
}

// The base of MasterDataManager with one list lookup per declared getter.
std::string LookupsHeader(const std::vector<Table>& tables) {
    std::ostringstream o;
    o << kGenerated
      << "#pragma once\n#include \"masterdata/MasterIndex.h\"\n\nnamespace KorvoMasterData {\n\n";
    for (const Table& t : tables)
        o << "class " << t.rowClass << ";\n";
    o << "struct MasterDataLists;\n\n"
      << "// List lookups: a table's rows as loaded, shared and never copied; null when the table was not\n"
      << "// read.\n"
      << "class MasterDataListLookups {\n  public:\n";
    for (const Table& t : tables)
        for (const std::string& getter : t.getters)
            o << "    const MasterList<" << t.rowClass << ">* " << getter << "() const;\n";
    o << "\n  protected:\n    ~MasterDataListLookups() = default;\n"
      << "    // The lists of the latest load.\n"
      << "    virtual const MasterDataLists& Lists() const = 0;\n};\n\n}  // namespace KorvoMasterData\n";
    return o.str();
}

std::string LookupsSource(const std::vector<Table>& tables) {
    std::ostringstream o;
    o << kGenerated << "#include \"masterdata/MasterDataListLookups.gen.h\"\n\n"
      << "#include \"masterdata/MasterDataLists.gen.h\"\n\nnamespace KorvoMasterData {\n\n";
    for (const Table& t : tables)
        for (const std::string& getter : t.getters)
            o << "const MasterList<" << t.rowClass << ">* MasterDataListLookups::" << getter << "() const {\n"
              << "    return Lists()." << t.listField << " ? &*Lists()." << t.listField
              << " : nullptr;\n}\n\n";
    o << "}  // namespace KorvoMasterData\n";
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

// One enumeration of kinds.enums: "enum <Namespace>::<Name>", then "<member> <value>" lines.
struct KindEnum {
    std::string space;  // the namespace, possibly nested (A::B)
    std::string name;
    std::vector<std::pair<std::string, long long>> members;
    std::string source = "content/masterdata/kinds.enums";  // named in the generated header
};

// A member's value: a decimal 32-bit integer.
long long ReadValue(const std::string& path, int number, const std::string& text) {
    long long value = 0;
    try {
        size_t used = 0;
        value = std::stoll(text, &used);
        if (used != text.size()) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        Fail(path, number, "bad value " + text);
    }
    if (value < INT32_MIN || value > INT32_MAX) Fail(path, number, "value out of int range: " + text);
    return value;
}

// "enum <Namespace>::<Enum>" read from the words of a declaration line, the name checked.
KindEnum ReadEnumName(const std::string& path, int number, const std::string& word) {
    const size_t split = word.rfind("::");
    if (split == std::string::npos) Fail(path, number, "expected: enum <Namespace>::<Enum>");
    KindEnum e{word.substr(0, split), word.substr(split + 2), {}};
    std::istringstream parts(e.space);
    for (std::string part; std::getline(parts, part, ':');)
        if (!part.empty() && !IsIdentifier(part)) Fail(path, number, "bad namespace " + e.space);
    if (!IsIdentifier(e.name)) Fail(path, number, "bad enumeration name " + e.name);
    return e;
}

std::vector<KindEnum> ParseKinds(const std::string& path) {
    std::vector<KindEnum> enums;
    const int number =
        ReadDeclarationLines(path, "kind enumerations", [&](int number, const std::string& line) {
            const std::vector<std::string> w = Words(line);
            if (w.empty()) return;
            if (line[0] != ' ') {
                if (w[0] != "enum" || w.size() != 2) Fail(path, number, "expected: enum <Namespace>::<Enum>");
                KindEnum e = ReadEnumName(path, number, w[1]);
                for (const KindEnum& other : enums)
                    if (other.space == e.space && other.name == e.name)
                        Fail(path, number, w[1] + " declared twice");
                enums.push_back(std::move(e));
                return;
            }
            if (enums.empty()) Fail(path, number, "member before the first enum");
            if (w.size() != 2 || !IsIdentifier(w[0])) Fail(path, number, "expected: <member> <value>");
            const long long value = ReadValue(path, number, w[1]);
            KindEnum& e = enums.back();
            for (const auto& [name, v] : e.members) {
                if (name == w[0]) Fail(path, number, "member declared twice: " + w[0]);
                if (v == value) Fail(path, number, w[0] + " has the value of " + name);
            }
            e.members.emplace_back(w[0], value);
        });
    for (const KindEnum& e : enums)
        if (e.members.empty()) Fail(path, number, e.space + "::" + e.name + " has no members");
    return enums;
}

std::string FileStem(const KindEnum& e) {
    std::string stem;
    for (char c : e.space)
        if (c != ':') stem += c;
    return stem + e.name;
}

std::string KindHeader(const KindEnum& e) {
    std::ostringstream o;
    o << "// Generated from " << e.source
      << "; do not edit.\n#pragma once\n#include <span>\n\n#include \"core/utility/EnumExtensions.h\"\n\n"
      << "namespace " << e.space << " {\n\nenum class " << e.name << " : int {\n";
    for (const auto& [name, value] : e.members)
        o << "    " << name << " = " << value << ",\n";
    o << "};\n\n}  // namespace " << e.space << "\n\n"
      << "// The " << e.members.size() << " members in declaration order, by name (NameOf).\n"
      << "template <>\nstruct EnumMembers<" << e.space << "::" << e.name << "> {\n"
      << "    static std::span<const EnumMember<" << e.space << "::" << e.name << ">> List();\n};\n";
    return o.str();
}

std::string KindNamesSource(const std::vector<KindEnum>& enums) {
    std::ostringstream o;
    o << "// Generated from content/masterdata/kinds.enums and catalogue.table; do not edit.\n";
    for (const KindEnum& e : enums)
        o << "#include \"masterdata/definitions/" << FileStem(e) << ".gen.h\"\n";
    for (const KindEnum& e : enums) {
        const std::string type = e.space + "::" + e.name;
        o << "\nstd::span<const EnumMember<" << type << ">> EnumMembers<" << type << ">::List() {\n"
          << "    using E = " << type << ";\n    static constexpr EnumMember<E> members[] = {\n";
        for (const auto& [name, value] : e.members)
            o << "        {E::" << name << ", \"" << name << "\"},\n";
        o << "    };\n    return members;\n}\n";
    }
    return o.str();
}

// The in-game object catalogue: a kind enumeration whose members are grouped by the folder of their
// object template, each row giving the template's address, component type and content label.
struct CatalogueRow {
    long long value = 0;
    std::string member;
    std::string address;  // relative to the in-game asset root, with its extension
    std::string componentType;
    std::string label;  // empty: loaded by path
};

struct Catalogue {
    KindEnum kinds;
    std::vector<CatalogueRow> rows;  // in file order
};

// The asset name of an address: its file name without folders and without its last extension.
std::string AssetName(const std::string& address) {
    const size_t slash = address.rfind('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Splits a catalogue line into words; a word in double quotes may hold spaces.
std::vector<std::string> CatalogueWords(const std::string& path, int number, const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) Fail(path, number, "unterminated quote");
            words.push_back(line.substr(i, end + 1 - i));
            i = end + 1;
            continue;
        }
        const size_t end = std::min(line.find(' ', i), line.size());
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string Unquote(const std::string& path, int number, const std::string& word, const char* what) {
    if (word.size() < 3 || word.front() != '"' || word.back() != '"')
        Fail(path, number, std::string("expected a quoted ") + what);
    return word.substr(1, word.size() - 2);
}

// The catalogue file: "enum <Namespace>::<Enum> <first> <last>", then "group "<folder>"" blocks of
// rows "<value> <member> "<address>" <component type> <label|->" rising in value, and one "kinds"
// block of members without a template ("<value> <member>"). Every value of first..last has one
// member; no two rows share an address or an asset name.
Catalogue ParseCatalogue(const std::string& path) {
    Catalogue catalogue;
    long long first = 0, last = -1;
    bool declared = false;
    std::string folder;  // of the open group; empty in the kinds block
    bool inBlock = false;
    long long previous = 0;
    bool hasPrevious = false;
    std::vector<int> lineOfMember;
    auto row = [&](const std::string& what) { return "row " + what + ": "; };
    const int number = ReadDeclarationLines(path, "catalogue", [&](int number, const std::string& line) {
        const std::vector<std::string> w = CatalogueWords(path, number, line);
        if (w.empty()) return;
        if (line[0] != ' ') {
            if (w[0] == "enum") {
                if (declared || w.size() != 4)
                    Fail(path, number, "expected one line: enum <Namespace>::<Enum> <first> <last>");
                catalogue.kinds = ReadEnumName(path, number, w[1]);
                catalogue.kinds.source = "content/masterdata/catalogue.table";
                first = ReadValue(path, number, w[2]);
                last = ReadValue(path, number, w[3]);
                if (last < first) Fail(path, number, "the last value is below the first");
                declared = true;
            } else if (w[0] == "group" && w.size() == 2) {
                folder = Unquote(path, number, w[1], "folder");
                if (folder.empty() || folder.back() != '/') Fail(path, number, "a folder ends with /");
            } else if (w[0] == "kinds" && w.size() == 1) {
                folder.clear();
            } else {
                Fail(path, number, "expected: enum, group \"<folder>\" or kinds");
            }
            if (!declared) Fail(path, number, "the enum line comes first");
            inBlock = w[0] != "enum";
            hasPrevious = false;
            return;
        }
        if (!inBlock) Fail(path, number, "row before the first group");
        const size_t wanted = folder.empty() ? 2 : 5;
        if (w.size() != wanted || !IsIdentifier(w[1]))
            Fail(path, number,
                 folder.empty() ? "expected: <value> <member>"
                                : "expected: <value> <member> \"<address>\" <component type> <label|->");
        const long long value = ReadValue(path, number, w[0]);
        const std::string& member = w[1];
        if (value < first || value > last)
            Fail(path, number,
                 row(member) + "value " + w[0] + " outside " + std::to_string(first) + ".." +
                     std::to_string(last));
        if (hasPrevious && value <= previous)
            Fail(path, number,
                 row(member) + "value " + w[0] + " out of order in its group (after " +
                     std::to_string(previous) + ")");
        previous = value;
        hasPrevious = true;
        for (size_t i = 0; i < catalogue.kinds.members.size(); ++i) {
            const auto& [name, v] = catalogue.kinds.members[i];
            const std::string seen = " (line " + std::to_string(lineOfMember[i]) + ")";
            if (name == member) Fail(path, number, row(member) + "member repeated" + seen);
            if (v == value) Fail(path, number, row(member) + "value " + w[0] + " repeated: " + name + seen);
        }
        catalogue.kinds.members.emplace_back(member, value);
        lineOfMember.push_back(number);
        if (folder.empty()) return;
        CatalogueRow r{value, member, Unquote(path, number, w[2], "address"), w[3], w[4] == "-" ? "" : w[4]};
        if (r.address.rfind(folder, 0) != 0 || r.address.find('/', folder.size()) != std::string::npos)
            Fail(path, number, row(member) + "address " + r.address + " is not in the folder " + folder);
        if (AssetName(r.address).empty()) Fail(path, number, row(member) + "address without a file name");
        if (!IsIdentifier(r.componentType)) Fail(path, number, row(member) + "bad component type " + w[3]);
        if (!r.label.empty() && !IsIdentifier(r.label)) Fail(path, number, row(member) + "bad label " + w[4]);
        for (const CatalogueRow& other : catalogue.rows) {
            if (other.address == r.address)
                Fail(path, number, row(member) + "address " + r.address + " repeated: " + other.member);
            if (AssetName(other.address) == AssetName(r.address))
                Fail(path, number,
                     row(member) + "asset name " + AssetName(r.address) + " repeated: " + other.member);
        }
        catalogue.rows.push_back(std::move(r));
    });
    if (!declared) Fail(path, number, "no enum line");
    std::vector<bool> taken(static_cast<size_t>(last - first + 1));
    for (const auto& [name, value] : catalogue.kinds.members)
        taken[static_cast<size_t>(value - first)] = true;
    for (size_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            Fail(path, number,
                 "value " + std::to_string(first + static_cast<long long>(i)) + " has no member");
    std::sort(catalogue.kinds.members.begin(), catalogue.kinds.members.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return catalogue;
}

std::string CatalogueHeader(const Catalogue& c) {
    const KindEnum& e = c.kinds;
    std::ostringstream o;
    o << "// Generated from " << e.source << "; do not edit.\n#pragma once\n"
      << "#include <string_view>\n\n#include \"masterdata/definitions/" << FileStem(e) << ".gen.h\"\n\n"
      << "namespace " << e.space << " {\n\n"
      << "// A catalogue row: the object template of a kind (address relative to the in-game asset root),\n"
      << "// the component type that drives it and its content label (empty: loaded by path).\n"
      << "struct " << e.name << "CatalogueRow {\n    " << e.name << " kind;\n    std::string_view address;\n"
      << "    std::string_view componentType;\n    std::string_view label;\n};\n\n"
      << "// The " << c.rows.size() << " rows in catalogue order.\n"
      << "inline constexpr " << e.name << "CatalogueRow k" << e.name << "Catalogue[] = {\n";
    for (const CatalogueRow& r : c.rows)
        o << "    {" << e.name << "::" << r.member << ", \"" << r.address << "\", \"" << r.componentType
          << "\", \"" << r.label << "\"},\n";
    o << "};\n\n}  // namespace " << e.space << "\n";
    return o.str();
}

// The tables of loading.table, by class name. Words are checked against the kind enumerations and
// the catalogue; the player sounds are checked by the compiler (the generated code names them).
struct ProcessRow {
    std::string processClass;
    std::vector<std::string> kinds;  // members of SkillDefs::Kind
};
struct ProcessTable {
    std::string name;  // "<Owner>.<table>"
    std::vector<ProcessRow> rows;
};
struct AttackRow {
    std::string processClass;
    std::vector<std::pair<std::string, long long>> pairs;  // catalogue member, count
};
struct SoundRow {
    std::string processClass;
    std::vector<std::string> sounds;
};
struct LoadingTables {
    std::vector<ProcessTable> processTables;
    std::vector<AttackRow> attackTable;
    std::vector<SoundRow> seTable;
    std::vector<std::pair<std::string, std::string>> bases;  // component type, its base type
};

bool IsMember(const KindEnum& e, const std::string& name) {
    return std::any_of(e.members.begin(), e.members.end(), [&](const auto& m) { return m.first == name; });
}

// The file: blocks opened by "process <Owner>.<table>", "attackTable", "seTable" or "bases", each
// followed by indented rows:
//   process:     <class> <kind>...            (a kind of SkillDefs::Kind once per table)
//   attackTable: <class> <catalogue kind>:<count>...  (a kind in one row only, with one count)
//   seTable:     <class> <player sound>...
//   bases:       <component type> <base type>  (no chain returns to its start)
// A class stands once in each table.
LoadingTables ParseLoadingTables(const std::string& path, const std::vector<KindEnum>& kinds,
                                 const Catalogue& catalogue) {
    LoadingTables t;
    const KindEnum* skills = nullptr;
    for (const KindEnum& e : kinds)
        if (e.space == "SkillDefs" && e.name == "Kind") skills = &e;
    std::string block;
    std::vector<std::string> classes;                              // of the open block
    std::vector<std::pair<std::string, std::string>> attackOwner;  // kind, class of its row
    ReadDeclarationLines(path, "loading tables", [&](int number, const std::string& line) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) return;
        if (line[0] != ' ') {
            block = w[0];
            classes.clear();
            if (block == "process" && w.size() == 2 && w[1].find('.') != std::string::npos) {
                for (const ProcessTable& other : t.processTables)
                    if (other.name == w[1]) Fail(path, number, "process table " + w[1] + " declared twice");
                t.processTables.push_back({w[1], {}});
            } else if (!((block == "attackTable" || block == "seTable" || block == "bases") &&
                         w.size() == 1)) {
                Fail(path, number, "expected: process <Owner>.<table>, attackTable, seTable or bases");
            }
            return;
        }
        if (block.empty()) Fail(path, number, "row before the first block");
        const std::string row = "row " + w[0] + ": ";
        if (!IsIdentifier(w[0])) Fail(path, number, "bad class name " + w[0]);
        if (w.size() < 2) Fail(path, number, row + "no entries");
        if (std::find(classes.begin(), classes.end(), w[0]) != classes.end())
            Fail(path, number, row + "repeated in its table");
        classes.push_back(w[0]);
        if (block == "process") {
            if (!skills) Fail(path, number, "the kind file declares no SkillDefs::Kind");
            ProcessTable& table = t.processTables.back();
            ProcessRow r{w[0], {w.begin() + 1, w.end()}};
            for (const std::string& kind : r.kinds) {
                if (!IsMember(*skills, kind))
                    Fail(path, number, row + kind + " is no member of SkillDefs::Kind");
                for (const ProcessRow& other : table.rows)
                    if (std::find(other.kinds.begin(), other.kinds.end(), kind) != other.kinds.end())
                        Fail(path, number, row + kind + " already has the class " + other.processClass);
                if (std::count(r.kinds.begin(), r.kinds.end(), kind) > 1)
                    Fail(path, number, row + kind + " listed twice");
            }
            table.rows.push_back(std::move(r));
        } else if (block == "attackTable") {
            AttackRow r{w[0], {}};
            for (size_t i = 1; i < w.size(); ++i) {
                const size_t colon = w[i].find(':');
                if (colon == std::string::npos)
                    Fail(path, number, row + "expected <kind>:<count>, not " + w[i]);
                const std::string kind = w[i].substr(0, colon);
                const long long count = ReadValue(path, number, w[i].substr(colon + 1));
                if (count < 1) Fail(path, number, row + kind + " has a count below 1");
                const bool templated = std::any_of(catalogue.rows.begin(), catalogue.rows.end(),
                                                   [&](const CatalogueRow& c) { return c.member == kind; });
                if (!templated) Fail(path, number, row + kind + " is no catalogue kind with a template");
                for (const auto& [seen, owner] : attackOwner)
                    if (seen == kind && owner != r.processClass)
                        Fail(path, number, row + kind + " already stands in the row of " + owner);
                for (const auto& [seen, seenCount] : r.pairs)
                    if (seen == kind && seenCount != count)
                        Fail(path, number, row + kind + " stands twice with two counts");
                attackOwner.emplace_back(kind, r.processClass);
                r.pairs.emplace_back(kind, count);
            }
            t.attackTable.push_back(std::move(r));
        } else if (block == "seTable") {
            SoundRow r{w[0], {w.begin() + 1, w.end()}};
            for (const std::string& sound : r.sounds) {
                if (!IsIdentifier(sound)) Fail(path, number, row + "bad sound " + sound);
                if (std::count(r.sounds.begin(), r.sounds.end(), sound) > 1)
                    Fail(path, number, row + sound + " listed twice");
            }
            t.seTable.push_back(std::move(r));
        } else {
            if (w.size() != 2 || !IsIdentifier(w[1]) || w[1] == w[0])
                Fail(path, number, row + "expected: <component type> <base type>");
            std::string base = w[1];
            for (size_t steps = 0; steps <= t.bases.size(); ++steps) {
                const auto next = std::find_if(t.bases.begin(), t.bases.end(),
                                               [&](const auto& b) { return b.first == base; });
                if (next == t.bases.end()) break;
                base = next->second;
                if (base == w[0]) Fail(path, number, row + "its base chain returns to " + w[0]);
            }
            t.bases.emplace_back(w[0], w[1]);
        }
    });
    return t;
}

std::string LoadingTablesHeader(const LoadingTables& t, const Catalogue& c) {
    const std::string objects = c.kinds.space + "::" + c.kinds.name;
    const std::string sound = "KorvoAudioDefinition::InGamePlayerSoundDefs::Kind";
    std::ostringstream o;
    o << "// Generated from content/masterdata/loading.table; do not edit.\n#pragma once\n"
      << "#include <span>\n#include <string_view>\n\n"
      << "#include \"masterdata/definitions/" << FileStem(c.kinds) << ".gen.h\"\n"
      << "#include \"masterdata/definitions/InGamePlayerSoundDefs.h\"\n"
      << "#include \"masterdata/definitions/SkillDefsKind.gen.h\"\n\n"
      << "namespace LoadingTargetDefs {\n\n"
      << "// A process table: each kind with the class that runs it.\n"
      << "struct ProcessClassRow {\n    SkillDefs::Kind kind;\n    std::string_view processClass;\n};\n"
      << "struct ProcessClassTable {\n    std::string_view name;  // \"<Owner>.<table>\"\n"
      << "    std::span<const ProcessClassRow> rows;\n};\n"
      << "// A class's catalogue objects with the instances it needs at once, and its player sounds.\n"
      << "struct LoadedObjectCount {\n    " << objects << " kind;\n    int count;\n};\n"
      << "struct AttackTableRow {\n    std::string_view processClass;\n"
      << "    std::span<const LoadedObjectCount> pairs;\n};\n"
      << "struct SeTableRow {\n    std::string_view processClass;\n    std::span<const " << sound
      << "> sounds;\n};\n"
      << "// A component type and the class it derives from.\n"
      << "struct ComponentBaseRow {\n    std::string_view type;\n    std::string_view base;\n};\n\n";
    for (size_t i = 0; i < t.processTables.size(); ++i) {
        o << "inline constexpr ProcessClassRow kProcessRows" << i << "[] = {\n";
        for (const ProcessRow& r : t.processTables[i].rows)
            for (const std::string& kind : r.kinds)
                o << "    {SkillDefs::Kind::" << kind << ", \"" << r.processClass << "\"},\n";
        o << "};\n";
    }
    o << "// The " << t.processTables.size() << " process tables.\n"
      << "inline constexpr ProcessClassTable kProcessClassTables[] = {\n";
    for (size_t i = 0; i < t.processTables.size(); ++i)
        o << "    {\"" << t.processTables[i].name << "\", kProcessRows" << i << "},\n";
    o << "};\n\n";
    for (size_t i = 0; i < t.attackTable.size(); ++i) {
        o << "inline constexpr LoadedObjectCount kAttackPairs" << i << "[] = {\n";
        for (const auto& [kind, count] : t.attackTable[i].pairs)
            o << "    {" << objects << "::" << kind << ", " << count << "},\n";
        o << "};\n";
    }
    o << "// attackTable: " << t.attackTable.size() << " rows.\n"
      << "inline constexpr AttackTableRow kAttackTable[] = {\n";
    for (size_t i = 0; i < t.attackTable.size(); ++i)
        o << "    {\"" << t.attackTable[i].processClass << "\", kAttackPairs" << i << "},\n";
    o << "};\n\n";
    for (size_t i = 0; i < t.seTable.size(); ++i) {
        o << "inline constexpr " << sound << " kSounds" << i << "[] = {\n";
        for (const std::string& s : t.seTable[i].sounds)
            o << "    " << sound << "::" << s << ",\n";
        o << "};\n";
    }
    o << "// seTable: " << t.seTable.size() << " rows.\n"
      << "inline constexpr SeTableRow kSeTable[] = {\n";
    for (size_t i = 0; i < t.seTable.size(); ++i)
        o << "    {\"" << t.seTable[i].processClass << "\", kSounds" << i << "},\n";
    o << "};\n\n// " << t.bases.size() << " component types with their base types.\n"
      << "inline constexpr ComponentBaseRow kComponentBases[] = {\n";
    for (const auto& [type, base] : t.bases)
        o << "    {\"" << type << "\", \"" << base << "\"},\n";
    o << "};\n\n}  // namespace LoadingTargetDefs\n";
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: masterdata_codegen <schema.tables> <kinds.enums> <catalogue.table> "
                     "<loading.table> <output dir>\n";
        return 2;
    }
    const std::vector<Table> tables = Parse(argv[1]);
    std::vector<KindEnum> kinds = ParseKinds(argv[2]);
    const Catalogue catalogue = ParseCatalogue(argv[3]);
    for (const KindEnum& e : kinds)
        if (e.space == catalogue.kinds.space && e.name == catalogue.kinds.name)
            Fail(argv[2], 0, e.space + "::" + e.name + " is declared by the catalogue " + argv[3]);
    const LoadingTables loading = ParseLoadingTables(argv[4], kinds, catalogue);
    kinds.push_back(catalogue.kinds);
    const fs::path out = fs::path(argv[5]) / "masterdata";
    for (const Table& t : tables)
        WriteIfChanged(out / "columns" / (t.rowClass + "Columns.gen.h"), ColumnsHeader(t));
    WriteIfChanged(out / "TableSchemas.gen.cpp", SchemasSource(tables));
    WriteIfChanged(out / "MasterDataLists.gen.h", ListsHeader(tables));
    WriteIfChanged(out / "MasterDataListLookups.gen.h", LookupsHeader(tables));
    WriteIfChanged(out / "MasterDataListLookups.gen.cpp", LookupsSource(tables));
    WriteIfChanged(out / "schema.sql", SchemaSql(tables));
    for (const KindEnum& e : kinds)
        WriteIfChanged(out / "definitions" / (FileStem(e) + ".gen.h"), KindHeader(e));
    WriteIfChanged(out / "KindNames.gen.cpp", KindNamesSource(kinds));
    WriteIfChanged(out / "definitions" / (FileStem(catalogue.kinds) + "Catalogue.gen.h"),
                   CatalogueHeader(catalogue));
    WriteIfChanged(out / "definitions" / "LoadingTargetDefsTables.gen.h",
                   LoadingTablesHeader(loading, catalogue));
    return 0;
}
