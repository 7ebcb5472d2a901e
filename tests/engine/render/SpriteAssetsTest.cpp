/*
 * Checks how a sprite name becomes a number and then a pixel rectangle, pivot and scale, read from
 * a PNG and the JSON beside it. A test looks a name up with Find, which gives -1 and a reason on
 * failure, and passes the number to Get. Results are remembered between calls, so a test that
 * rewrites files under the same names has to clear the caches first. The PNG size reader is also
 * tested by itself.
 */
#include "engine/render/SpriteAssets.h"

#include <filesystem>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempContent.h"

using namespace engine;

namespace {
using SpriteAssetsTest = DrawingContentTest;

// "halves" is 16 pixels wide and 1 unit in the world, which means 16 pixels per unit, while "red"
// comes out at 100.
TEST_F(SpriteAssetsTest, WholePictureTakesItsSizeFromThePngAndItsPixelsPerUnitFromTheJsonBesideIt) {
    const SpriteInfo& s = SpriteAssets::Get(SpriteAssets::Find("halves"));
    EXPECT_EQ(s.pixels, (Rect{0, 0, 16, 16}));
    EXPECT_EQ(s.worldSize(), (Vec2{1, 1}));
    const SpriteInfo& plain = SpriteAssets::Get(SpriteAssets::Find("red"));
    EXPECT_FLOAT_EQ(plain.pixelsPerUnit, 100);
    EXPECT_EQ(plain.pivot, (Vec2{0.5f, 0.5f}));
}

// A name is the picture, then # and a frame. In the grid sheet the frame is a cell number: cell 3
// of 8-pixel cells starts at x = 3 * 8 = 24.
TEST_F(SpriteAssetsTest, SheetFramesComeFromNamedRectanglesOrAGrid) {
    struct Case {
        const char* name;
        Rect pixels;
        Vec2 pivot;
    } cases[] = {
        {"hero#idle", {0, 0, 32, 32}, {0.5f, 0.5f}},
        {"hero#run", {32, 0, 32, 32}, {0.5f, 0}},
        {"strip#0", {0, 0, 8, 8}, {0.5f, 0.5f}},
        {"strip#3", {24, 0, 8, 8}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int id = SpriteAssets::Find(c.name);
        ASSERT_GE(id, 0);
        EXPECT_EQ(SpriteAssets::Get(id).pixels, c.pixels);
        EXPECT_EQ(SpriteAssets::Get(id).pivot, c.pivot);
        EXPECT_EQ(SpriteAssets::Find(c.name), id) << "the same name gives the same sprite";
    }
}

// Each reason is matched as a part of the message. The 20-digit frame number does not fit 64 bits
// and must be refused like any unknown frame, without wrapping round to a valid cell.
TEST_F(SpriteAssetsTest, BadNamesAreRefusedWithAReasonNamingTheFile) {
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"nothing", "no picture sprites/nothing.png"},
        {"hero#jump", "sprites/hero.json has no frame \"jump\""},
        {"strip#4", "sprites/strip.json has no frame \"4\""},
        {"strip#99999999999999999999", "sprites/strip.json has no frame \"99999999999999999999\""},
        {"strip#-1", "has no frame"},
        {"../secret", "not a plain name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(SpriteAssets::Find(c.name, &error), -1);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The text is emptied so that the second lookup has to write the reason again; otherwise
        // the first message would satisfy the check.
        error.clear();
        SpriteAssets::Find(c.name, &error);
        EXPECT_FALSE(error.empty()) << "a remembered failure still says why";
    }
}

// The JSON file lies in the same folder as the picture, so its refusal comes from its content and
// not from a missing file.
TEST(PngHeader, SizeIsReadWithoutDecodingAndOtherFilesAreRejected) {
    int w = 0, h = 0;
    EXPECT_TRUE(
        ReadPngSize(std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/render/sprites/hero.png", w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_FALSE(
        ReadPngSize(std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/render/sprites/hero.json", w, h));
}
TEST(SpriteSheetFile, WrongTypesAndNumbersOutOfRangeAreReportedNotThrown) {
    testsupport::TempContent content;
    std::filesystem::create_directories(content.root() + "/sprites");
    const std::string strip = std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/render/sprites/strip.png";
    // The numbers break different limits: 1e30 fits a float but no integer type, 1e39 is beyond
    // the largest float (about 3.4e38), and the 20-digit height is beyond 64 bits.
    const char* sheets[] = {
        R"({"grid": {"cellWidth": "8", "cellHeight": 8}})",
        R"({"grid": {"cellWidth": 1e30, "cellHeight": 99999999999999999999}})",
        R"({"pixelsPerUnit": 1e39, "pivot": [1e39, "x"], "grid": {"cellWidth": 8, "cellHeight": -8}})",
        R"({"frames": {"0": {"rect": [0, 0, 1e39, 8]}}})",
    };
    for (const char* sheet : sheets) {
        SCOPED_TRACE(sheet);
        // Each round reuses the names "strip" and "strip#0", so without this the answer remembered
        // from the previous sheet would be tested again.
        SpriteAssets::ClearCaches();
        std::filesystem::copy_file(strip, content.root() + "/sprites/strip.png",
                                   std::filesystem::copy_options::overwrite_existing);
        content.Write("sprites/strip.json", sheet);
        std::string error;
        EXPECT_EQ(SpriteAssets::Find("strip#0", &error), -1);
        EXPECT_NE(error.find("sprites/strip.json"), std::string::npos) << error;
        // A bad sheet costs only its frames: the whole picture is still found, with a scale above
        // zero that can be divided by.
        const int whole = SpriteAssets::Find("strip");
        ASSERT_GE(whole, 0);
        EXPECT_GT(SpriteAssets::Get(whole).pixelsPerUnit, 0);
    }
    // Sprites found in the temporary folder must not be remembered by the tests that follow.
    SpriteAssets::ClearCaches();
}

}  // namespace
