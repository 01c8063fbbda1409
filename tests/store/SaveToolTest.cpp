/*
 * Runs the built game binary as a child process with its save commands, then reads the save back
 * through the store in this process. A save can be open in only one place at a time, so the
 * helpers close their store before the tool starts, and one test keeps it open on purpose to see
 * the tool refuse. The tests expect exit code 0 for success, 1 for a key that get does not find
 * and 2 for an error that leaves the save as it was.
 */
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/SqlitePreferenceStore.h"
#include "store/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct Result {
    // Stays -1 when the command did not exit normally, so it matches none of the expected codes.
    int exitCode = -1;
    std::string out, err;
};

// Runs `digvault --data-dir DIR ARGS` with its output caught in files.
// The arguments are test-made words without quotes or blanks.
Result RunSaveTool(const test::TempDir& dir, const std::string& args) {
    // Both files lie beside the data folder and are overwritten by the next run, which is why the
    // result carries their contents and not their paths.
    fs::path out = dir.path / "stdout", err = dir.path / "stderr";
    // The arguments go in unquoted so that the shell splits them into words; a caller that passes
    // a path puts its own single quotes around it.
    std::string command = fmt::format("'{}' --data-dir '{}' {} >'{}' 2>'{}'", DV_BINARY, (dir.path / "data").string(),
                                      args, out.string(), err.string());
    int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code itself: a tool that exits with 2
    // gives 512 on Linux, which the macro turns back into 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFile(out), test::ReadFile(err)};
}

// Compares position by position, so both lists must be in the same order. Plain equality would be
// too lax for floats, since 0.0 equals -0.0, and too strict, since a NaN does not equal itself.
bool SameEntries(const std::vector<PrefEntry>& a, const std::vector<PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The kinds must match before the values are compared: an int 2 is not a float 2.0, and
        // std::get below would throw on the wrong kind.
        if (a[i].first != b[i].first || a[i].second.index() != b[i].second.index()) return false;
        const float* fa = std::get_if<float>(&a[i].second);
        // The bits themselves, so that a NaN matches only the same NaN.
        if (fa ? std::memcmp(fa, &std::get<float>(b[i].second), sizeof(float)) !=
                     0  // NOLINT(bugprone-suspicious-memory-comparison)
               : a[i].second != b[i].second)
            return false;
    }
    return true;
}

class SaveToolTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // The same folder that RunSaveTool passes as --data-dir, so the tool and the tests work on one
    // save.
    SaveLocation location{dir.path / "data"};

    // Sorted by key, the order in which the store lists them, because the comparison goes by
    // position. The values sit at the edges: both ends of int, the smallest and largest float, a
    // negative zero, and 0.3, which has no exact binary form. The s suffix keeps the text after
    // the embedded zero byte, which a plain literal would lose.
    const std::vector<PrefEntry> saved_ = {
        {"", std::string("an empty key")},
        {"activecrystals", std::string("1.5E+20")},
        {"ad_watch_points", INT_MIN},
        {"is_first_launch", INT_MAX},
        {"music", 0.3f},
        {"odd \"key\" \\ ✓", "tab\there, quote \" backslash \\ nul \0 end"s},
        {"playername", std::string("Игрок 名前 🙂")},
        {"sound", -0.0f},
        {"tiny", 1e-45f},
        {"whole", 2.0f},
        {"wide", 3.4028235e38f},
    };

    void Fill() {
        SqlitePreferenceStore store{location};
        store.ReplaceAll(saved_);
    }
    // The temporary store is closed again at the end of the statement, so the tool can run right
    // after it.
    std::vector<PrefEntry> Saved() const { return SqlitePreferenceStore{location}.All(); }
};

TEST_F(SaveToolTest, ExportThenImportReproducesTheSaveExactly) {
    Fill();
    Result toFile = RunSaveTool(dir, fmt::format("save export '{}'", (dir.path / "save.json").string()));
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    Result toStdout = RunSaveTool(dir, "save export");
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, test::ReadFile(dir.path / "save.json"));
    // Floats are written in the shortest form that reads back the same, 0.3 and not 0.30000001,
    // and a whole one keeps its ".0".
    EXPECT_NE(toStdout.out.find(R"("music": {"kind": "float", "value": 0.3})"), std::string::npos) << toStdout.out;
    EXPECT_NE(toStdout.out.find(R"("whole": {"kind": "float", "value": 2.0})"), std::string::npos);

    {
        SqlitePreferenceStore store{location};
        // Replaces everything with a key that the export does not have. The import has to bring
        // all the old entries back and also drop money.
        store.ReplaceAll({{"money", std::string("5")}});
    }
    Result imported = RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "save.json").string()));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_TRUE(SameEntries(Saved(), saved_));
}

TEST_F(SaveToolTest, AnEmptySaveExportsAsAnEmptyObjectAndImportsBack) {
    // Nothing has been saved yet at this point, and the export still has to print an object.
    Result exported = RunSaveTool(dir, "save export");
    EXPECT_EQ(exported.out, "{}\n");
    test::WriteFile(dir.path / "empty.json", exported.out);
    // Filled in between so that the import has something to remove: importing replaces the save
    // and does not merge into it.
    Fill();
    EXPECT_EQ(RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "empty.json").string())).exitCode, 0);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(SaveToolTest, AnImportWithOneBadEntryChangesNothingAndNamesIt) {
    struct Case {
        const char* file;
        const char* named;  // what the message must name
    };
    // In many cases a good entry stands before the bad one, so an import that wrote as it read
    // would be caught. The numbers lie just outside: 2147483648 is one above the largest int, 1e39
    // is above the largest float and 1e400 is above even a double. When several things are wrong
    // the first in the file is named, so "z" comes before "a", and a bad value comes before the
    // broken JSON that follows it.
    const Case cases[] = {
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": 2147483648}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": -2147483649}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": 18446744073709551615}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": 1.5}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": "1"}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "float", "value": "0.3"}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "float", "value": 1e39}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "string", "value": 5}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "double", "value": 5}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "float", "value": 1e400}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": -1e400}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "string", "value": [1e999]}})", "\"bad\""},
        {R"({"money": {"kind": "string", "value": "5"}, "money\u0000": {"kind": "string", "value": "9"}})",
         R"("money\u0000")"},
        {R"({"tab\there": {"kind": "int", "value": 1}})", R"("tab\there")"},
        {"{\"c1\u0085\": {\"kind\": \"int\", \"value\": 1}}", "\"c1\u0085\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"value": 5}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": 5, "extra": 0}})", "\"bad\""},
        {R"({"good": {"kind": "int", "value": 1}, "bad": 5})", "\"bad\""},
        {R"({"bad": {"kind": "int", "value": 1}, "bad": {"kind": "int", "value": 2}})", "\"bad\""},
        {R"({"z": {"kind": "int", "value": "first"}, "a": {"kind": "int", "value": "second"}})", "\"z\""},
        {R"({"a": {"kind": "int", "value": "first"}, "b": {"kind": "int", "value": 1}, "b": {"kind": "int", "value": 1}})",
         "\"a\""},
        {R"({"a": {"kind": "int", "value": "first"}, "b": )", "\"a\""},
        {R"([{"kind": "int", "value": 1}])", "one JSON object"},
        {R"({"good": {"kind": "int", "value": 1})", "not JSON"},
        {"", "not JSON"},
    };
    // Filled once for all cases: each must leave the save alone, so the next one starts from the
    // same entries.
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::WriteFile(dir.path / "bad.json", c.file);
        Result result = RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "bad.json").string()));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("not changed"), std::string::npos) << result.err;
        EXPECT_TRUE(SameEntries(Saved(), saved_));
    }
    // A file that cannot be read is refused with the same code, and the message has to give its
    // name.
    Result missing = RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "missing.json").string()));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("missing.json"), std::string::npos);
}

// A real save has about a hundred keys; a file far past that is refused by its size or
// its number of keys, with the limit named, before it can take long.
TEST_F(SaveToolTest, AnImportPastTheLimitsIsRefusedWithTheLimitNamed) {
    auto keys = [](int count, std::size_t keyLength) {
        std::string json = "{";
        for (int i = 0; i < count; ++i) {
            std::string key = std::to_string(i);
            // Pads the number on the left, so 12 at length 8 becomes kkkkkk12 and the keys stay
            // distinct. The comparison keeps the unsigned subtraction from wrapping when the
            // number is already longer.
            key.insert(0, keyLength > key.size() ? keyLength - key.size() : 0, 'k');
            json += fmt::format(R"({}"{}": {{"kind": "int", "value": {}}})", i ? "," : "", key, i);
        }
        return json + "}";
    };
    struct Case {
        std::string file;
        const char* named;
    };
    // The first two cases go one past their limit, 10001 keys and 129 bytes. In the third the
    // value alone fills 16 MiB, and the JSON around it takes the file over.
    const Case cases[] = {
        {keys(10001, 8), "10000 keys"},
        {keys(1, 129), "128 bytes"},
        {R"({"big": {"kind": "string", "value": ")" + std::string(16 * 1024 * 1024, 'x') + R"("}})", "16 MiB"},
    };
    Fill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        test::WriteFile(dir.path / "big.json", c.file);
        Result result = RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "big.json").string()));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_TRUE(SameEntries(Saved(), saved_));
    }
    // Exactly at both key limits and well below the size limit, so this one has to be accepted; it
    // shows that the limits themselves are still allowed.
    test::WriteFile(dir.path / "most.json", keys(10000, 128));
    Result most = RunSaveTool(dir, fmt::format("save import '{}'", (dir.path / "most.json").string()));
    EXPECT_EQ(most.exitCode, 0) << most.err;
    EXPECT_EQ(Saved().size(), 10000u);
}

TEST_F(SaveToolTest, GetPrintsTheRawValueOrNothing) {
    Fill();
    const std::pair<const char*, const char*> cases[] = {
        {"playername", "Игрок 名前 🙂\n"},
        {"ad_watch_points", "-2147483648\n"},
        {"music", "0.3\n"},
        {"wide", "3.4028235e+38\n"},
        {"absent", ""},
    };
    for (const auto& [key, printed] : cases) {
        Result result = RunSaveTool(dir, fmt::format("save get {}", key));
        EXPECT_EQ(result.out, printed) << key;
        // The expected code follows from the expected output: a key that prints nothing is absent
        // and gives 1, the others give 0.
        EXPECT_EQ(result.exitCode, std::string(printed).empty() ? 1 : 0) << key;
    }
}

TEST_F(SaveToolTest, ASaveInUseIsAClearErrorAndStaysUntouched) {
    Fill();
    // An empty object would wipe the save if the import got through, so the comparison at the end
    // would notice.
    test::WriteFile(dir.path / "empty.json", "{}");
    {
        // Holds the save open in this process while the tool runs in another, as a running game
        // would.
        SqlitePreferenceStore running{location};
        for (const std::string& args :
             {"save get music"s, "save export"s, fmt::format("save import '{}'", (dir.path / "empty.json").string())}) {
            Result result = RunSaveTool(dir, args);
            EXPECT_EQ(result.exitCode, 2) << args;
            EXPECT_NE(result.err.find("in use by another running game"), std::string::npos) << result.err;
        }
    }
    // Read only after the block has closed the store, since a second open would be refused in the
    // same way.
    EXPECT_TRUE(SameEntries(Saved(), saved_));
}

// Without --data-dir the save goes where the desktop keeps program data.
TEST(SaveToolDefaultPlace, XdgDataHomeOrElseTheHomeFolder) {
    struct Case {
        const char* environment;  // "@" stands for the test folder
        const char* saveUnder;    // inside the test folder
    };
    // These go to the env command: "-u" removes the variable and a bare "=" sets it to nothing,
    // and both must lead to the home folder just as a relative path does.
    const Case cases[] = {
        {"XDG_DATA_HOME='@/xdg'", "xdg/digvault"},
        {"-u XDG_DATA_HOME", "home/.local/share/digvault"},
        {"XDG_DATA_HOME=", "home/.local/share/digvault"},
        {"XDG_DATA_HOME=relative", "home/.local/share/digvault"},  // only an absolute path counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        test::TempDir dir;
        std::string environment = c.environment;
        if (auto at = environment.find('@'); at != std::string::npos) environment.replace(at, 1, dir.path.string());
        test::WriteFile(dir.path / "one.json", R"({"money": {"kind": "string", "value": "12.5"}})");
        // HOME points into the test folder, so the user's own save is never touched. Changing the
        // directory lets one.json be found by its bare name and would also keep a wrongly used
        // relative path inside the test folder.
        const std::string command = fmt::format("cd '{}' && env {} HOME='{}/home' '{}' save import one.json >/dev/null",
                                                dir.path.string(), environment, dir.path.string(), DV_BINARY);
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        // Opens the place where the save should be. Had the tool written elsewhere, money would be
        // missing here.
        EXPECT_EQ(SqlitePreferenceStore{SaveLocation{dir.path / c.saveUnder}}.Get("money"),
                  PrefValue{std::string("12.5")});
    }
}

}  // namespace
}  // namespace dv
