// Writes WaterBall's configuration tables from their readable sources and checks their rules.
//
//   waterball_tables SOURCES OUT        writes OUT/<Table>.bytes from SOURCES/<Table>.tsv
//   waterball_tables --check SOURCES SHIPPED
//                                       fails unless SHIPPED holds exactly what SOURCES give
//
// A source is tab-separated: a header naming the table's fields in file order, then one row per
// line. A table file is a big-endian row count, then per row a 16-bit row length and the fields:
// ints as 32 bits, strings as a 16-bit length that counts its own two bytes, then UTF-8.
//
// The rules the game relies on, checked on every run: levels sorted with ID = Level = 1..N, each
// unlocked by the one before, crown limits 1 > 2 > 3 > 0; every shop row and prize names an item;
// exactly one free default per cosmetic kind and none among wheel items; water icons are RRGGBBAA;
// six wheel rows with some positive power; a prize pool that is never empty.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads six tab-separated sources, checks them against each other and turns them into binary
// tables, or compares the result with tables that already exist. main runs Read for each schema,
// CheckRules once all six have loaded, and Encode only while no error has been noted. Problems go
// through Fail into one global list instead of stopping the run, so a single run reports as many
// as it can. kSchemas ties it together: its names and order give the file names, the required
// header and the byte layout.
enum class Kind { Int, Text };
struct Field {
    // Serves both as the column's title in the source and as the key of the cell in a Row.
    const char* name;
    Kind kind;
};
struct Schema {
    const char* table;
    std::vector<Field> fields;
};

// Nothing in the output names a field, so a change of order or kind here changes the bytes a
// reader has to expect. CheckRules looks tables and fields up by these same names with at(), which
// throws on a name that is gone.
const std::vector<Schema> kSchemas = {
    {"Level_Item",
     {{"ID", Kind::Int}, {"Level", Kind::Int}, {"Map", Kind::Int}, {"UnlockPreposition", Kind::Int},
      {"RewardGold", Kind::Int}, {"Crown", Kind::Text}, {"guide", Kind::Int}}},
    {"Shop_Shop", {{"ID", Kind::Int}, {"ItemId", Kind::Int}, {"Type", Kind::Int}, {"Price", Kind::Int}}},
    {"ItemTemp_Award",
     {{"ID", Kind::Int}, {"Describe", Kind::Text}, {"Type", Kind::Int}, {"Name", Kind::Text}, {"Icon", Kind::Text},
      {"IsNormar", Kind::Int}}},
    {"Turntable_Award",
     {{"ID", Kind::Int}, {"Describe", Kind::Text}, {"Type", Kind::Int}, {"Name", Kind::Text}, {"Icon", Kind::Text},
      {"power", Kind::Int}, {"num", Kind::Int}}},
    {"VideoReward_Gold", {{"ID", Kind::Int}, {"Gold", Kind::Int}, {"Probability", Kind::Int}}},
    {"VideoReward_Item", {{"ID", Kind::Int}, {"ItemId", Kind::Int}, {"Probability", Kind::Int}}},
};

// The stored length includes its own two bytes and must fit a signed 16-bit number: 32767 - 2 =
// 32765 bytes of text.
constexpr int kMaxText = 0x7FFF - 2;
constexpr int kWheelRows = 6;
constexpr int kWheelItem = 4;
constexpr int kWaterItem = 1;
// The water type, 1, is one of these kinds; the wheel type, 4, is not.
const std::set<int> kCosmeticKinds = {0, 1, 2};

using Row = std::map<std::string, std::string>;
struct Table {
    std::vector<Row> rows;
};

// One entry is enough to keep any table from being written and to make the exit status 1.
std::vector<std::string> errors;

void Fail(const std::string& message) { errors.push_back(message); }

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    // getline yields no cell after a final tab, so "a<TAB>b<TAB>" would give two cells; this adds
    // the empty third one, which keeps the cell count right when the last field is blank.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

std::optional<int32_t> ParseInt(const std::string& text) {
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used);
        // stoll stops at the first character it cannot use: for "12x" it reads 2 of 3 characters,
        // and the text is refused. Empty text and numbers too long for a long long throw and end
        // in the catch.
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(value);
    } catch (...) {
        return std::nullopt;
    }
}

// A cell that is no number counts as 0. Read has reported it by then, so the 0 only lets the other
// checks go on and cannot end up in a table.
int Int(const Row& row, const char* field) { return ParseInt(row.at(field)).value_or(0); }

// Gives nullopt only for a missing file or a wrong header. Bad rows are reported, but the table is
// still returned, so having a table does not mean that its source had no errors.
std::optional<Table> Read(const fs::path& sources, const Schema& schema) {
    const fs::path path = sources / (std::string(schema.table) + ".tsv");
    std::ifstream in(path);
    if (!in) {
        Fail(path.string() + ": missing");
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    // A source saved with Windows line ends would otherwise carry the carriage return in its last
    // field name, and below in its last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = Split(line);
    std::vector<std::string> expected;
    for (const Field& f : schema.fields) expected.emplace_back(f.name);
    if (header != expected) {
        Fail(path.string() + ": the header must name the fields in file order");
        return std::nullopt;
    }
    Table table;
    for (int number = 2; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = Split(line);
        const std::string where = path.string() + ":" + std::to_string(number);
        if (cells.size() != schema.fields.size()) {
            Fail(where + ": " + std::to_string(cells.size()) + " cells for " + std::to_string(schema.fields.size()) + " fields");
            // Cells cannot be matched to fields here, so the row is dropped. In Level_Item that
            // moves later rows up by one, and they may then be reported for wrong IDs too.
            continue;
        }
        Row row;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Field& f = schema.fields[i];
            if (f.kind == Kind::Int && !ParseInt(cells[i])) Fail(where + ": " + f.name + " is not a 32-bit whole number");
            // Measures UTF-8 bytes, not characters, just as the stored length does.
            if (f.kind == Kind::Text && cells[i].size() > static_cast<size_t>(kMaxText))
                Fail(where + ": " + f.name + " is longer than a table string can be");
            row[f.name] = cells[i];
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// High byte first: 258 is written as 01 02. Anything above 16 bits is cut off, so callers keep the
// value in range.
void Put16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}
void Put32(std::vector<uint8_t>& out, int32_t value) {
    // Unsigned, so that the shifts work on the plain bit pattern; -1 comes out as four FF bytes.
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

std::vector<uint8_t> Encode(const Schema& schema, const Table& table) {
    std::vector<uint8_t> out;
    Put32(out, static_cast<int32_t>(table.rows.size()));
    for (const Row& row : table.rows) {
        // Collected apart from the output because the row's length stands before its fields and is
        // known only after them. A Shop_Shop row has four ints, 16 bytes, so its length is 18,
        // written as 00 12.
        std::vector<uint8_t> fields;
        for (const Field& f : schema.fields) {
            const std::string& cell = row.at(f.name);
            if (f.kind == Kind::Int) {
                Put32(fields, ParseInt(cell).value_or(0));
            } else {
                // "abc" is written as 00 05 and then its three bytes; an empty cell is just 00 02.
                Put16(fields, static_cast<int>(cell.size()) + 2);
                fields.insert(fields.end(), cell.begin(), cell.end());
            }
        }
        // The row length counts itself and the fields.
        Put16(out, static_cast<int>(std::min<size_t>(fields.size() + 2, 0x7FFF)));
        out.insert(out.end(), fields.begin(), fields.end());
    }
    return out;
}

// "k,limit" pieces separated by ";".
std::map<int, double> Crowns(const std::string& text, const std::string& where) {
    // For example, "1,90;2,60;3,30" gives 1 to 90, 2 to 60 and 3 to 30. If a key comes twice, the
    // later limit replaces the earlier one.
    std::map<int, double> limits;
    std::istringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ';')) {
        if (piece.empty()) continue;
        const size_t comma = piece.find(',');
        const auto key = comma == std::string::npos ? std::nullopt : ParseInt(piece.substr(0, comma));
        double limit = 0;
        try {
            size_t used = 0;
            limit = key ? std::stod(piece.substr(comma + 1), &used) : 0;
            // The limit must use up all the text after the comma. In "1,90s" that text is 3
            // characters long and stod reads 2, so the throw leads to the catch below, the same
            // way as text that is no number at all.
            if (key && used != piece.size() - comma - 1) throw std::invalid_argument("trailing");
        } catch (...) {
            Fail(where + ": crown piece \"" + piece + "\" is not two numbers");
            continue;
        }
        // Reached when the comma is missing or the key is no whole number; in both cases the limit
        // was not parsed.
        if (!key) {
            Fail(where + ": crown piece \"" + piece + "\" is not two numbers");
            continue;
        }
        limits[*key] = limit;
    }
    return limits;
}

bool IsColour(const std::string& text) {
    return text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Needs all six tables, because at() throws for one that is absent. Every broken rule is reported,
// not just the first.
void CheckRules(const std::map<std::string, Table>& tables) {
    const Table& levels = tables.at("Level_Item");
    if (levels.rows.empty()) Fail("Level_Item: no levels");
    for (size_t i = 0; i < levels.rows.size(); ++i) {
        const Row& row = levels.rows[i];
        const int n = static_cast<int>(i) + 1;
        const std::string where = "Level_Item row " + std::to_string(n);
        if (Int(row, "ID") != n || Int(row, "Level") != n) Fail(where + ": ID and Level must both be " + std::to_string(n));
        // For the first level this asks for 0, as no level comes before it.
        if (Int(row, "UnlockPreposition") != n - 1) Fail(where + ": must be unlocked by level " + std::to_string(n - 1));
        const auto crowns = Crowns(row.at("Crown"), where);
        // The keys are checked first, so the at() calls in the next branch cannot throw.
        if (!crowns.count(1) || !crowns.count(2) || !crowns.count(3) || crowns.size() != 3)
            Fail(where + ": crown limits must name exactly the keys 1, 2 and 3");
        else if (!(crowns.at(1) > crowns.at(2) && crowns.at(2) > crowns.at(3) && crowns.at(3) > 0))
            Fail(where + ": crown limits must fall from 1 to 3 and stay above 0");
        if (Int(row, "guide") != 0 && Int(row, "guide") != 1) Fail(where + ": guide is 0 or 1");
    }

    // Points into the rows of tables, which stay unchanged for as long as this function runs.
    std::map<int, const Row*> items;
    std::map<int, int> defaults;
    for (const Row& row : tables.at("ItemTemp_Award").rows) {
        const int id = Int(row, "ID"), type = Int(row, "Type");
        // emplace keeps the first item when an ID comes twice, so later lookups see that one.
        if (!items.emplace(id, &row).second) Fail("ItemTemp_Award: item " + std::to_string(id) + " twice");
        if (!kCosmeticKinds.count(type) && type != kWheelItem)
            Fail("ItemTemp_Award item " + std::to_string(id) + ": unknown type " + std::to_string(type));
        if (Int(row, "IsNormar") == 1) {
            if (type == kWheelItem) Fail("ItemTemp_Award item " + std::to_string(id) + ": a wheel item is never a free default");
            ++defaults[type];
        }
        if (type == kWaterItem && !IsColour(row.at("Icon")))
            Fail("ItemTemp_Award item " + std::to_string(id) + ": a water's icon is its colour, RRGGBBAA");
    }
    // A kind that no row marked as default reads as 0 from the map and is reported like one with
    // two.
    for (int kind : kCosmeticKinds)
        if (defaults[kind] != 1) Fail("ItemTemp_Award: kind " + std::to_string(kind) + " needs exactly one free default");
    for (const Row& row : tables.at("Shop_Shop").rows)
        if (!items.count(Int(row, "ItemId")))
            Fail("Shop_Shop row " + row.at("ID") + ": names no item (" + row.at("ItemId") + ")");

    const Table& wheel = tables.at("Turntable_Award");
    if (static_cast<int>(wheel.rows.size()) != kWheelRows) Fail("Turntable_Award: the wheel has six slots");
    long long power = 0;
    for (const Row& row : wheel.rows) {
        if (Int(row, "power") < 0) Fail("Turntable_Award row " + row.at("ID") + ": negative power");
        // Negative powers count as 0 so that they cannot cancel real ones: -5 and 5 add up to 5,
        // not 0. The wide sum keeps several large 32-bit powers from overflowing.
        power += std::max(0, Int(row, "power"));
    }
    if (power <= 0) Fail("Turntable_Award: no row has a positive power");

    // The pool always holds a wheel prize (never owned for good) and, once everything is owned, gold.
    bool alwaysPrize = false;
    for (const Row& row : tables.at("VideoReward_Item").rows) {
        const auto it = items.find(Int(row, "ItemId"));
        if (it == items.end()) Fail("VideoReward_Item row " + row.at("ID") + ": names no item");
        else if (Int(*it->second, "Type") == kWheelItem && Int(row, "Probability") > 0) alwaysPrize = true;
    }
    bool gold = false;
    for (const Row& row : tables.at("VideoReward_Gold").rows) gold = gold || Int(row, "Probability") > 0;
    if (!alwaysPrize) Fail("VideoReward_Item: the prize pool needs a wheel prize with a positive probability");
    if (!gold) Fail("VideoReward_Gold: the prize pool needs a gold prize with a positive probability");
}

// A file that cannot be opened gives no bytes. An encoded table has at least the four bytes of its
// row count, so under --check a missing file is reported as different.
std::vector<uint8_t> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (!check && argc != 3) {
        std::cerr << "usage: waterball_tables SOURCES OUT | --check SOURCES SHIPPED\n";
        return 2;
    }
    const fs::path sources = argv[check ? 2 : 1];
    const fs::path out = argv[check ? 3 : 2];
    std::map<std::string, Table> tables;
    for (const Schema& schema : kSchemas)
        if (auto table = Read(sources, schema)) tables[schema.table] = std::move(*table);
    // With a source missing or its header wrong, the rules are not checked at all; the error
    // already noted ends the run.
    if (tables.size() == kSchemas.size()) CheckRules(tables);
    // Nothing is written unless all sources passed, so a mistake in one table leaves every output
    // file as it was.
    if (errors.empty()) {
        if (!check) fs::create_directories(out);
        for (const Schema& schema : kSchemas) {
            const std::vector<uint8_t> bytes = Encode(schema, tables.at(schema.table));
            const fs::path file = out / (std::string(schema.table) + ".bytes");
            if (check) {
                // The loop goes on after a mismatch, so one run lists all the files that differ.
                if (Slurp(file) != bytes) Fail(file.string() + ": differs from its source; run the writer again");
                continue;
            }
            std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
        }
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    return errors.empty() ? 0 : 1;
}
