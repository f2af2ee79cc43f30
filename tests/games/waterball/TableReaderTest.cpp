// The configuration-table reader, byte by byte: row count, row length, int and string fields, the
// string length that counts its own two bytes, the failures and their exact messages, the rows kept
// before a failure, and duplicate IDs.
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/waterball/framework/LocalBean.h"
#include "games/waterball/tables/Tables.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace skorvel::waterball::LocalModels {

// A table of our own: an int ID, a string and a flag, and a row that may refuse itself.
namespace Bean {
// Tests the table reader against files built byte by byte with a small row type. U16, U32, Row and
// Table assemble big-endian bytes, Write puts them where the resource loader looks, and
// constructing the model loads the table at once, so the file must be written first. The tests
// then compare the rows kept and the exact log lines, which carry byte positions. The last test
// skips files and feeds single fields straight to the reader.
class Probe_Row : public LocalBean {
public:
    static constexpr const char* data_file = "Probe_Row";
    int32_t ID = 0;
    std::string Name;
    int32_t Refuse = 0;
    std::string GetFilename() const override { return data_file; }
    // Makes a new object on each call, so rows don't share their fields.
    std::shared_ptr<LocalBean> createBean() const override { return std::make_shared<Probe_Row>(); }
    using LocalBean::readBool;
    using LocalBean::readDate;

protected:
    bool readImpl() override {
        // The order of these reads is the layout of the row; Row below writes the fields in the
        // same order.
        ID = readInt();
        Name = readLocalString();
        Refuse = readInt();
        // False refuses the row, but the fields are already filled by then, which is why a refused
        // row can still be listed with its ID and name.
        return Refuse == 0;
    }
};
}  // namespace Bean

namespace ModelImpl {
class Probe_RowModelImpl final : public TableModelImpl<Bean::Probe_Row> {
public:
    // Loads during construction, so a model never picks up bytes written after it was made.
    Probe_RowModelImpl() { initialise(); }
};
}  // namespace ModelImpl

namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<uint8_t>;

// High byte first. Taking an int lets tests write values such as 0x8000 that read back as
// negative.
void U16(Bytes& b, int v) {
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    b.push_back(static_cast<uint8_t>(v & 0xFF));
}
void U32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>((v >> s) & 0xFF));
}
// One row: length, ID, string (length given as written, then its bytes), refuse flag.
void Row(Bytes& b, int id, const std::string& name, int refuse = 0, int stringLength = -1) {
    // The 12 is the row length itself (2), the ID (4), the string length (2) and the flag (4);
    // "one" makes it 15.
    U16(b, 12 + static_cast<int>(name.size()));
    U32(b, static_cast<uint32_t>(id));
    // A negative argument means the correct length, which counts its own two bytes; other values
    // are written as they are, to build broken rows.
    U16(b, stringLength < 0 ? static_cast<int>(name.size()) + 2 : stringLength);
    b.insert(b.end(), name.begin(), name.end());
    U32(b, static_cast<uint32_t>(refuse));
}
// Writes just the row count. It isn't tied to the rows appended later, so a test can claim more
// rows than it writes.
Bytes Table(uint32_t count) {
    Bytes b;
    U32(b, count);
    return b;
}

class TableReader : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The process ID keeps test processes that run at the same time out of each other's
        // directory.
        root = std::filesystem::temp_directory_path() / ("waterball_tables_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Pack" / "ExcelData");
        engine::Resources::SetRoot(root);
        sink = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            // The level goes in front of the text, so one comparison checks both.
            logs.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(text));
        });
    }
    void TearDown() override {
        engine::Debug::RemoveSink(sink);
        // Puts the real assets back, because the root would otherwise still point at the directory
        // deleted on the next line.
        engine::Resources::SetRoot(SKORVEL_ASSETS_DIR);
        std::filesystem::remove_all(root);
    }
    void Write(const Bytes& bytes) {
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before anything reads it.
        std::ofstream(root / "Pack" / "ExcelData" / "Probe_Row.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The path is the same each time, so without this a later model could get the bytes of an
        // earlier Write.
        engine::Resources::ClearCache();
    }
    // Gives the rows as "ID=Name" in list order, so one comparison covers count, order and
    // content.
    static std::vector<std::string> Names(const ModelImpl::Probe_RowModelImpl& model) {
        std::vector<std::string> names;
        for (const auto& row : model.GetAllElement()) names.push_back(std::to_string(row->ID) + "=" + row->Name);
        return names;
    }
    std::filesystem::path root;
    std::vector<std::string> logs;
    int sink = 0;
};

TEST_F(TableReader, ReadsRowsBackToBackWithTheirLengthsAndFields) {
    Bytes b = Table(3);
    Row(b, 1, "one");
    Row(b, 2, "");                        // length 2: the empty string
    Row(b, 3, "\xC3\xA9t\xC3\xA9");       // UTF-8 passes through
    Write(b);
    ModelImpl::Probe_RowModelImpl model;
    EXPECT_THAT(Names(model), ElementsAre("1=one", "2=", "3=\xC3\xA9t\xC3\xA9"));
    // 12 fixed bytes plus the three of "one".
    EXPECT_EQ(model.GetAllElement()[0]->getLength(), 15);
    EXPECT_EQ(model.GetElementById(2)->Name, "");
    EXPECT_TRUE(logs.empty());
}

TEST_F(TableReader, AStringLengthOfThreeReadsOneByte) {
    Bytes b = Table(1);
    // A length of 3 is the two length bytes plus one character.
    Row(b, 4, "x", 0, 3);
    Write(b);
    ModelImpl::Probe_RowModelImpl model;
    EXPECT_THAT(Names(model), ElementsAre("4=x"));
}

TEST_F(TableReader, BadStringLengthsAndShortDataStopTheLoadAndKeepTheRowsBefore) {
    struct Case {
        const char* what;
        int badLength;  // written as the second row's string length; -1 for a truncated row
        const char* message;
    };
    // The count takes 4 bytes and the first row 12 + 4 = 16, so the second row starts at byte 20.
    // Its length and ID take 6 more, which puts the string length at byte 26. In the last case, 40
    // asks for 38 bytes from byte 28, up to 66, but the table ends at 51, and that end is the
    // position reported.
    const Case cases[] = {
        {"length 1", 1, "info: bad string length 1 at byte 26"},
        {"length 0", 0, "info: bad string length 0 at byte 26"},
        {"length 0x8000 reads as negative", 0x8000, "info: bad string length -32768 at byte 26"},
        {"length 0xFFFF", 0xFFFF, "info: bad string length -1 at byte 26"},
        {"a string past the end", 40, "info: read past the end of the table at byte 51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink runs for the whole test, so lines from the previous case must go first.
        logs.clear();
        Bytes b = Table(3);
        Row(b, 1, "kept");
        Row(b, 2, "ab", 0, c.badLength);
        // A well-formed row after the broken one: its absence shows that the load stops and does
        // not skip ahead.
        Row(b, 3, "never");
        Write(b);
        ModelImpl::Probe_RowModelImpl model;
        EXPECT_THAT(Names(model), ElementsAre("1=kept"));
        EXPECT_THAT(logs, ElementsAre(c.message));
    }
}

TEST_F(TableReader, ARowCountBeyondTheRowsKeepsTheCompleteRowsAndSaysWhere) {
    Bytes b = Table(5);
    Row(b, 1, "a");
    Row(b, 2, "b");
    // The count and two 13-byte rows make 30 bytes, and this one makes 31. The next row length
    // needs two bytes from 30, so the read fails and reports the table's end, 31.
    b.push_back(0x00);  // half a row length
    Write(b);
    ModelImpl::Probe_RowModelImpl model;
    EXPECT_THAT(Names(model), ElementsAre("1=a", "2=b"));
    EXPECT_THAT(logs, ElementsAre("info: read past the end of the table at byte 31"));
}

TEST_F(TableReader, ARowThatRefusesItselfIsKeptAndEndsTheLoad) {
    Bytes b = Table(3);
    Row(b, 1, "a");
    Row(b, 2, "b", 1);
    Row(b, 3, "c");
    Write(b);
    ModelImpl::Probe_RowModelImpl model;
    EXPECT_THAT(Names(model), ElementsAre("1=a", "2=b"));
    // A refusal is logged as an error naming the resource, while the malformed tables above log at
    // info level with a position.
    EXPECT_THAT(logs, ElementsAre("error: read resource file failed :: Pack/ExcelData/Probe_Row"));
}

TEST_F(TableReader, AMissingOrEmptyTableGivesAnEmptyModel) {
    {
        // No file has been written yet; the second model below gets an empty one. Both end with
        // the same message, hence the two equal lines.
        ModelImpl::Probe_RowModelImpl model;
        EXPECT_TRUE(model.GetAllElement().empty());
    }
    Write({});
    ModelImpl::Probe_RowModelImpl empty;
    EXPECT_TRUE(empty.GetAllElement().empty());
    EXPECT_THAT(logs, ElementsAre("error: Config file:Pack/ExcelData/Probe_Row not Find",
                                  "error: Config file:Pack/ExcelData/Probe_Row not Find"));
}

TEST_F(TableReader, NoRowsAndUnknownIdsWarnWithTheModelAndTheKey) {
    Write(Table(0));
    ModelImpl::Probe_RowModelImpl model;
    // A table with a count of 0 loads without complaint; the single warning comes from the lookup
    // of ID 7.
    EXPECT_TRUE(model.GetAllElement().empty());
    EXPECT_EQ(model.GetElementById(7), nullptr);
    EXPECT_THAT(logs, ElementsAre("warning: skorvel::waterball::LocalModels::ModelImpl::Probe_RowModelImpl find "
                                  "element Error key = 7"));
}

TEST_F(TableReader, DuplicateIdsStayInTheListAndTheLaterOneIsFoundById) {
    Bytes b = Table(2);
    Row(b, 5, "first");
    Row(b, 5, "second");
    Write(b);
    ModelImpl::Probe_RowModelImpl model;
    EXPECT_THAT(Names(model), ElementsAre("5=first", "5=second"));
    // The lookup by ID holds one row per ID and a later row replaces the earlier, while the list
    // keeps both.
    EXPECT_EQ(model.GetElementById(5)->Name, "second");
}

TEST_F(TableReader, BoolsAndDatesReadAsTheTablesWriteThem) {
    struct BoolCase {
        int value;
        bool expected;
    };
    // True needs the value 1 exactly, so 0xFFFF is false although it isn't zero, and 0x0100 would
    // be true only if the bytes were swapped.
    for (const BoolCase c : {BoolCase{0x0001, true}, {0x0100, false}, {0xFFFF, false}, {0x0000, false}}) {
        Bean::Probe_Row row;
        Bytes b;
        U16(b, 0);  // the row length readFromBytes takes first
        U16(b, c.value);
        // Deriving from the row lets the test set the buffer and position itself and read a single
        // field without a table.
        struct Reader : Bean::Probe_Row {
            bool Read(const Bytes& bytes) {
                raws = std::make_shared<const Bytes>(bytes);
                // Starts after the two bytes of row length.
                position = 2;
                return readBool();
            }
        } reader;
        EXPECT_EQ(reader.Read(b), c.expected) << c.value;
    }
    struct DateReader : Bean::Probe_Row {
        int64_t Read(int64_t ms) {
            Bytes b;
            // Eight bytes, highest first; the value is made unsigned before it is shifted.
            for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>((static_cast<uint64_t>(ms) >> s) & 0xFF));
            raws = std::make_shared<const Bytes>(b);
            position = 0;
            return readDate();
        }
    } dates;
    EXPECT_EQ(dates.Read(0), LocalBean::t19700101);
    // One day is 86,400,000 milliseconds and adds 864,000,000,000, so a millisecond counts 10,000
    // units.
    EXPECT_EQ(dates.Read(86400000), LocalBean::t19700101 + 864000000000LL);
    // Multiplied by 10,000 this no longer fits in 64 bits, so the read must throw and not return a
    // wrapped date.
    EXPECT_THROW(dates.Read(INT64_MAX / 2), TableReadError);
}

}  // namespace
}  // namespace skorvel::waterball::LocalModels
