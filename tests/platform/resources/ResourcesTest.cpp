/*
 * Builds a throwaway assets folder on disk and checks how resource paths are matched to files and
 * how the loaders hand back what they read. Folder listings are cached at their first read, so
 * files have to be written before the first lookup in their folder unless the cache is cleared. A
 * log sink gathers warnings and errors, which lets a test tell a quiet miss from a rejected path
 * (a warning) or a file that fails to parse (an error). The resource root and the sink outlive a
 * single test, so both are put back afterwards.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

using engine::ResourceKind;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

// A root of mixed-case names and extensions, inside a folder that also holds a file the ".."
// cases would reach if they were let through.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skorvel-res-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so it needs the writable buffer, and the final
        // name can be taken from the string only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        top = pattern;
        root = top / "assets";
        // Read before SetRoot replaces it, or TearDown would have nothing to restore.
        savedRoot = Resources::Root();
        Write("../secret.txt", "outside");
        Write("Levels/_12.txt", "level twelve");
        Write("Levels/Sub/Deep.json", R"({"deep": true})");
        Write("Data/Table.csv", "a,b");
        Write("Data/Table.png", "PNG");
        Write("Data/Config.JSON", R"({"lives": 3, "name": "x"})");
        Write("Data/Broken.json", "{ not json");
        Write("Data/Layout.xml", R"(<root><item id="1"/></root>)");
        Write("Data/BadLayout.xml", "<root><item></root>");
        Write("Sounds/Beep.ogg", "ogg");
        Write("Sounds/Beep.wav", "wav");
        Write("Fonts/Title.OTF", "otf");
        // The explicit length keeps all three bytes; without it the leading zero byte would end
        // the literal and leave an empty file.
        Write("Blob.bytes", std::string("\0\x01\xff", 3));
        Write("Both.json", "{}");
        Write("Both.txt", "text wins");
        // These pairs differ only in case, so the fixture needs a case-sensitive file system;
        // elsewhere "Case/name.txt" would overwrite "Case/Name.txt".
        Write("Dup/x.txt", "upper folder");
        Write("dup/y.txt", "lower folder");
        Write("Case/Name.txt", "capital");
        Write("Case/name.txt", "small");
        Resources::SetRoot(root);
        sinkToken = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be gone before the vectors it appends to
        // are destroyed.
        engine::Debug::RemoveSink(sinkToken);
        Resources::SetRoot(savedRoot);
        engine::StaticState::ResetAll();
        std::error_code ec;
        fs::remove_all(top, ec);
    }

    void Write(const std::string& relative, const std::string& content) {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the next lookup. Binary mode keeps the bytes unchanged.
        std::ofstream(file, std::ios::binary) << content;
    }

    fs::path top, root, savedRoot;
    std::vector<std::string> warnings, errors;
    int sinkToken = 0;
};

TEST_F(ResourcesTest, FindsFilesByPathCaseAndKind) {
    struct Case {
        const char* path;
        ResourceKind kind;
        const char* expected;  // relative to the root; nullptr: none
    };
    // Paths carry no extension; the kind decides which extensions count and in what order.
    // "data/table" gives the .csv as text, the .png as texture or sprite, and nothing as a clip.
    // Where two files share a stem, .wav beats .ogg and .txt beats .json. When two names differ
    // only in case, "case/NAME" gives "Name.txt", the one first in byte order. A folder name or an
    // empty path finds nothing.
    const Case cases[] = {
        {"Levels/_12", ResourceKind::Text, "Levels/_12.txt"},
        {"levels/_12", ResourceKind::Text, "Levels/_12.txt"},
        {"LEVELS/_12", ResourceKind::Text, "Levels/_12.txt"},
        {"Levels\\_12", ResourceKind::Text, "Levels/_12.txt"},
        {"./Levels//_12", ResourceKind::Text, "Levels/_12.txt"},
        {"levels/sub/DEEP", ResourceKind::Text, "Levels/Sub/Deep.json"},
        {"data/table", ResourceKind::Text, "Data/Table.csv"},
        {"data/table", ResourceKind::Texture, "Data/Table.png"},
        {"data/table", ResourceKind::Sprite, "Data/Table.png"},
        {"data/table", ResourceKind::Clip, nullptr},
        {"data/config", ResourceKind::Text, "Data/Config.JSON"},
        {"sounds/beep", ResourceKind::Clip, "Sounds/Beep.wav"},
        {"fonts/title", ResourceKind::Font, "Fonts/Title.OTF"},
        {"both", ResourceKind::Text, "Both.txt"},
        {"blob", ResourceKind::Text, "Blob.bytes"},
        // "Dup" and "dup" are different folders on this disk; each is searched.
        {"dup/x", ResourceKind::Text, "Dup/x.txt"},
        {"DUP/y", ResourceKind::Text, "dup/y.txt"},
        {"case/NAME", ResourceKind::Text, "Case/Name.txt"},
        {"Levels/_12.txt", ResourceKind::Text, nullptr},
        {"Levels", ResourceKind::Text, nullptr},
        {"Levels/Missing", ResourceKind::Text, nullptr},
        {"Missing/_12", ResourceKind::Text, nullptr},
        {"", ResourceKind::Text, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " as kind " + std::to_string(int(c.kind)));
        const auto found = Resources::FindFile(c.path, c.kind);
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, root / c.expected);
        } else {
            // The streamed *found is evaluated only if the expectation fails, which is just when
            // the optional holds a value.
            EXPECT_FALSE(found.has_value()) << *found;
        }
        EXPECT_EQ(Resources::Exists(c.path, c.kind), c.expected != nullptr);
    }
    EXPECT_TRUE(warnings.empty()) << "a missing resource is not worth a warning";
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRejected) {
    // "Levels/../Levels/_12" would land back inside the root, and the last path is an absolute one
    // to a file that exists there; both are still refused, since the form of the path decides, not
    // where it ends up.
    const std::string paths[] = {
        "../secret",   "Levels/../../secret", "Levels/../Levels/_12", "..",
        "/etc/passwd", "\\Levels/_12",        "C:/Levels/_12",        (root / "Levels/_12").string()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Cleared for each path so that the count below is one warning per call: FindFile,
        // LoadText and LoadAllText.
        warnings.clear();
        EXPECT_FALSE(Resources::FindFile(path, ResourceKind::Text).has_value());
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_TRUE(Resources::LoadAllText(path).empty());
        ASSERT_EQ(warnings.size(), 3u);
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
    }
    // The length 12 takes in the zero byte and the "x" after the 10 characters of "Levels/_12"; a
    // lookup that stopped at the zero byte would find the real file.
    EXPECT_FALSE(Resources::FindFile(std::string_view("Levels/_12\0x", 12), ResourceKind::Text).has_value());
}

TEST_F(ResourcesTest, ListingsAreCachedUntilCleared) {
    // This lookup reads the Levels folder into the cache, which is what hides the file written
    // next.
    EXPECT_TRUE(Resources::Exists("Levels/_12", ResourceKind::Text));
    Write("Levels/Added.txt", "late");
    EXPECT_FALSE(Resources::Exists("levels/added", ResourceKind::Text)) << "the folder was read once";
    Resources::ClearCache();
    EXPECT_TRUE(Resources::Exists("levels/added", ResourceKind::Text));

    Write("Levels/AddedToo.txt", "later");
    engine::StaticState::ResetAll();
    EXPECT_TRUE(Resources::Exists("levels/addedtoo", ResourceKind::Text));
}

TEST_F(ResourcesTest, TextAndBytesKeepTheFileAsItIs) {
    const auto level = Resources::LoadText("levels/_12");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->name, "_12");
    EXPECT_EQ(level->text, "level twelve");

    const std::vector<uint8_t> blob = {0x00, 0x01, 0xff};
    const auto asText = Resources::LoadText("BLOB");
    ASSERT_TRUE(asText.has_value());
    // The name comes from the file on disk, not from the spelling that was asked for.
    EXPECT_EQ(asText->name, "Blob");
    EXPECT_EQ(asText->bytes(), blob);
    EXPECT_EQ(Resources::LoadBytes("blob"), blob);

    EXPECT_FALSE(Resources::LoadText("nothing").has_value());
    EXPECT_FALSE(Resources::LoadBytes("nothing").has_value());
    EXPECT_FALSE(Resources::LoadText("sounds/beep").has_value()) << "a clip is not text";
}

TEST_F(ResourcesTest, JsonAndXmlParseOrComeBackEmpty) {
    const auto config = Resources::LoadJson("data/CONFIG");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ((*config)["lives"], 3);
    EXPECT_EQ((*config)["name"], "x");

    const auto layout = Resources::LoadXml("data/layout");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->child("root").child("item").attribute("id").as_int(), 1);

    EXPECT_FALSE(Resources::LoadJson("missing").has_value());
    EXPECT_EQ(Resources::LoadXml("missing"), nullptr);
    EXPECT_TRUE(errors.empty()) << "missing is not an error";

    // A file that exists but does not parse gives the same empty result as a missing one; only the
    // logged error, which names the file, tells them apart.
    EXPECT_FALSE(Resources::LoadJson("data/broken").has_value());
    EXPECT_EQ(Resources::LoadXml("data/badlayout"), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Broken.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("BadLayout.xml"), std::string::npos) << errors[1];
}

// Sorting is on the lower-cased path, where "_" (0x5F) comes before "a" (0x61), so "_x" leads.
// "Sub/a.txt" sorts as "sub/a" and comes last although its name is just "a". "Both" appears once,
// with the .txt content, as in a single lookup.
TEST_F(ResourcesTest, LoadAllTextSortsByFoldedPathOnePerResource) {
    Write("All/b.txt", "b");
    Write("All/A.txt", "A");
    Write("All/C.json", "C");
    Write("All/_x.txt", "_x");
    Write("All/Sub/a.txt", "sub a");
    Write("All/image.png", "not text");
    Write("All/Both.txt", "both text");
    Write("All/both.json", "both json");

    std::vector<std::string> names, texts;
    for (const auto& asset : Resources::LoadAllText("all")) {
        names.push_back(asset.name);
        texts.push_back(asset.text);
    }
    // Byte order would put "A", "Both", "C" before "_x" and "b".
    EXPECT_EQ(names, (std::vector<std::string>{"_x", "A", "b", "Both", "C", "a"}));
    EXPECT_EQ(texts[3], "both text");
    EXPECT_EQ(texts[5], "sub a");

    EXPECT_TRUE(Resources::LoadAllText("missing").empty());
    // The whole root: 12 resources outside All/ (Case/ and Both count once each) and the 6 in it.
    EXPECT_EQ(Resources::LoadAllText("").size(), 18u);
}

}  // namespace
