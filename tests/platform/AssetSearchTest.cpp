/*
 * Checks which assets folder FindAssetsDir picks when several candidates exist, or none. Each case
 * builds its folders under a scratch root, and Search describes the candidates to the function: an
 * override, the install prefix, the checkout and a colon-separated list of data dirs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/AssetPaths.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

class AssetSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("digvault-assets-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Make(const std::string& rel) const {
        fs::create_directories(root_ / rel);
        return root_ / rel;
    }
    // Only names the places and creates none of them; which ones exist is decided by the calls to
    // Make.
    AssetSearch Search(const std::string& overrideDir, const std::string& dataDirs) const {
        return AssetSearch{overrideDir, root_ / "prefix/share/digvault/assets", root_ / "checkout/assets", dataDirs};
    }

    fs::path root_;
};

TEST_F(AssetSearchTest, TakesTheFirstPlaceThatExistsInItsOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> existing;
        bool overridden;
        std::vector<std::string> dataDirs;  // under the scratch root, but for "" and "relative"
        std::string found;
    };
    const Case cases[] = {
        {"the override wins, even over an install", {"prefix/share/digvault/assets", "mine"}, true, {}, "mine"},
        {"an installed binary uses its own prefix",
         {"prefix/share/digvault/assets", "checkout/assets", "xdg/digvault/assets"},
         false,
         {"xdg"},
         "prefix/share/digvault/assets"},
        {"a build's binary uses its checkout over an installed copy",
         {"checkout/assets", "xdg/digvault/assets"},
         false,
         {"xdg"},
         "checkout/assets"},
        {"without install and checkout, the first data dir that has them",
         {"b/digvault/assets", "c/digvault/assets"},
         false,
         {"a", "b", "c"},
         "b/digvault/assets"},
        {"empty and relative data dir entries are skipped",
         {"c/digvault/assets"},
         false,
         {"", "", "relative", "c"},
         "c/digvault/assets"},
        {"nothing anywhere names the checkout", {}, false, {"a"}, "checkout/assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before created, as a leftover folder of higher rank would win. Make
        // creates the root again where it is needed.
        fs::remove_all(root_);
        for (const auto& rel : c.existing) Make(rel);
        std::string dataDirs;
        for (const auto& entry : c.dataDirs) {
            // The first entry is told by its address, since its text can occur twice. The list
            // with two empty entries becomes "::relative:" followed by the full path of c.
            if (&entry != &c.dataDirs.front()) dataDirs += ":";
            dataDirs += entry.empty() || entry == "relative" ? entry : (root_ / entry).string();
        }
        const std::string overrideDir = c.overridden ? (root_ / "mine").string() : "";
        // In the last case the expected folder does not exist: the checkout is the answer when
        // nothing is found.
        EXPECT_EQ(FindAssetsDir(Search(overrideDir, dataDirs)), root_ / c.found);
    }
}

}  // namespace

}  // namespace dv::test
