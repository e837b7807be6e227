/*
 * Checks that JsonFile saves a document and loads it back, keeps unparsable files aside, and
 * leaves the old document in place when a save fails. The file tests work in the fixture's fresh
 * folder and look at the directory itself as well as at what Load returns. A separate test covers
 * Base64 in both directions.
 */
#include "platform/JsonFile.h"

#include <nlohmann/json.hpp>

#include "PlatformTestFolder.h"
#include "platform/Base64.h"

namespace platform::testing {
namespace {

using JsonFileTest = PlatformTestFolder;

TEST_F(JsonFileTest, SavesAndLoadsWithoutLeavingATemporaryFile) {
    const JsonFile file(folder / "store.json");
    EXPECT_FALSE(file.Load().has_value());
    ASSERT_TRUE(file.Save({{"best", 42}, {"name", "kim"}}));
    // Saving twice covers replacing an existing file as well as creating one.
    ASSERT_TRUE(file.Save({{"best", 43}, {"name", "kim"}}));
    EXPECT_EQ(file.Load()->at("best"), 43);
    // The prefix would also match store.json.tmp, so a single name shows that it is gone.
    EXPECT_EQ(FilesStartingWith("store.json"), std::vector<std::string>{"store.json"});
}

TEST_F(JsonFileTest, SavesIntoAFolderThatDoesNotExistYet) {
    const JsonFile file(folder / "new" / "deeper" / "store.json");
    ASSERT_TRUE(file.Save({{"x", 1}}));
    EXPECT_EQ(file.Load()->at("x"), 1);
}

TEST_F(JsonFileTest, UnreadableFileIsKeptAsideAndTheNextSaveDoesNotTouchIt) {
    for (const std::string broken : {"{\"best\": 4", "", "\xff\xfe garbage"}) {
        WriteFile("store.json", broken);
        const JsonFile file(folder / "store.json");
        EXPECT_FALSE(file.Load().has_value());
        ASSERT_TRUE(file.Save({{"fresh", true}}));
        EXPECT_EQ(file.Load()->at("fresh"), true);
        const auto aside = FilesStartingWith("store.json.corrupt-");
        ASSERT_FALSE(aside.empty());
        bool kept = false;
        // Kept files pile up over the rounds, so the text of this round may be under any of the
        // names.
        for (const auto& name : aside) kept = kept || ReadFile(name) == broken;
        EXPECT_TRUE(kept) << "broken text not kept: " << broken;
    }
    EXPECT_EQ(FilesStartingWith("store.json.corrupt-").size(), 3u);
}

TEST_F(JsonFileTest, FailedSaveKeepsTheOldDocument) {
    const JsonFile file(folder / "store.json");
    ASSERT_TRUE(file.Save({{"best", 1}}));
    // With a directory on the temporary path the save fails before store.json is touched.
    BlockFile("store.json.tmp");
    EXPECT_FALSE(file.Save({{"best", 2}}));
    EXPECT_EQ(file.Load()->at("best"), 1);
}

TEST_F(JsonFileTest, InvalidUtf8InATextIsReplacedNotThrown) {
    const JsonFile file(folder / "store.json");
    // 0xC3 starts a two-byte UTF-8 sequence that never continues; nlohmann's dump throws on that
    // by default.
    EXPECT_TRUE(file.Save({{"description", std::string("saved \xc3")}}));
    EXPECT_TRUE(file.Load().has_value());
}

TEST(Base64Test, RoundTripsEveryLengthAndRejectsBadText) {
    std::vector<uint8_t> bytes;
    for (int length = 0; length < 8; ++length) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
        // Lengths 0 to 7 are tested, so each remainder modulo 3, and with it each padding form,
        // occurs at least twice.
        bytes.push_back(static_cast<uint8_t>(0xF0 + length));
    }
    EXPECT_EQ(Base64::Encode({'M', 'a'}), "TWE=");
    for (const char* bad : {"TWE", "TW=E", "T===", "TWE=TWE=", "TW!="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace platform::testing
