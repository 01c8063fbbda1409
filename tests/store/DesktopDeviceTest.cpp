#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/DesktopDevice.h"
#include "store/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    void Set(const std::string& name, const char* value) {
        // Only the first Set of a name saves the old value; a second one would save what the test
        // itself had written.
        if (!saved_.count(name)) {
            const char* old = getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    // An empty optional means the variable did not exist and is to be unset again, which differs
    // from one that existed with an empty value.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DesktopDevice, SystemLanguageFollowsTheLocaleEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset, so "",
    // "ja_JP.UTF-8", "de_DE" gives ja; "C" counts as set, so the last case gives en and not ru.
    // The language is the part before the underscore in lower case: "EN_us" gives en.
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, "pt_BR", "pt"},
        {nullptr, nullptr, "de", "de"},
        {nullptr, nullptr, "EN_us", "en"},
        {nullptr, nullptr, "fil_PH.UTF-8", "fil"},
        {nullptr, nullptr, "sr_RS@latin", "sr"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "/etc/weird", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {"", "", "", "en"},
        {"fr_FR.UTF-8", "ru_RU", "de_DE", "fr"},
        {"", "ja_JP.UTF-8", "de_DE", "ja"},
        {"C", "ru_RU", "ru_RU", "en"},
    };
    test::TempDir dir;
    // Built once, before any variable is set, so SystemLanguage has to read the environment at
    // each call.
    DesktopDevice device{SaveLocation{dir.path}};
    for (const Case& c : cases) {
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        // A null pointer must not be streamed as text, so unset variables print as "-".
        EXPECT_EQ(device.SystemLanguage(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(DesktopDevice, WithoutAMachineIdTheDeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    test::TempDir dir;
    const fs::path noMachineId = dir.path / "no-machine-id";
    SaveLocation location{dir.path / "data"};
    std::string id = DesktopDevice{location, noMachineId}.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(test::ReadFile(location.DeviceIdFile()), id + "\n");
    // A second device object shares no memory with the first, so an equal id has to come from the
    // file.
    EXPECT_EQ(DesktopDevice(location, noMachineId).DeviceId(), id);

    test::TempDir other;
    // Another data folder gives another id, so the id does not rest on something fixed about the
    // machine.
    EXPECT_NE(DesktopDevice(SaveLocation{other.path}, noMachineId).DeviceId(), id);

    // A blank id, one with a character that is not accepted and one that is too long are each
    // replaced. The second device returning the same id shows that the replacement was written
    // down.
    for (const char* unusable : {"  \n", "bad;id\n", "a-very-long-id-that-the-top-list-server-would-never-take-1234567890\n"}) {
        SCOPED_TRACE(unusable);
        test::WriteFile(location.DeviceIdFile(), unusable);
        std::string remade = DesktopDevice{location, noMachineId}.DeviceId();
        EXPECT_EQ(remade.size(), 32u);
        EXPECT_EQ(DesktopDevice(location, noMachineId).DeviceId(), remade);
    }
}

TEST(DesktopDevice, TheDeviceIdIsAKeyedHashOfTheMachineIdUnlessOneIsKept) {
    test::TempDir dir;
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    test::WriteFile(dir.path / "machine-id", machineId + "\n");
    SaveLocation first{dir.path / "first"};
    const std::string id = DesktopDevice(first, dir.path / "machine-id").DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, machineId);
    EXPECT_EQ(DesktopDevice(SaveLocation{dir.path / "second"}, dir.path / "machine-id").DeviceId(), id);
    // A derived id is not stored: the same machine id gives it again, as the second folder has
    // just shown.
    EXPECT_FALSE(fs::exists(first.DeviceIdFile()));

    first.EnsureExists();
    test::WriteFile(first.DeviceIdFile(), "kept-from-before\n");
    // A kept id wins over the machine id, and its line end is dropped.
    EXPECT_EQ(DesktopDevice(first, dir.path / "machine-id").DeviceId(), "kept-from-before");
}

TEST(DesktopDevice, OpenUrlHandsTheAddressToXdgOpenAsOneArgument) {
    test::TempDir dir;
    fs::path record = dir.path / "opened";
    // The script appends the number of its arguments and then each argument, all ended by "|", so
    // one address handed over whole gives "1|address|".
    test::WriteFile(dir.path / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" + record.string() + "'\n");
    fs::permissions(dir.path / "xdg-open", fs::perms::owner_all);
    EnvGuard env;
    env.Set("PATH", dir.path.c_str());
    DesktopDevice device{SaveLocation{dir.path}};

    // Neither of these may reach the script: one would read as an option, the other holds a line
    // break. The record below therefore contains the third address alone.
    device.OpenUrl("--help");
    device.OpenUrl("https://example.org/\nsecond line");
    const std::string url = "https://example.org/a b?q=1;touch pwned&x=$(touch pwned)'\"";
    device.OpenUrl(url);

    // The script may still be running when OpenUrl returns. This waits up to 500 x 10 ms = 5
    // seconds for the record to appear, then 100 ms more for it to be written out.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(test::ReadFile(record), "1|" + url + "|");
    // Had a shell read the address, touch would have left this file in the working folder.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
}

}  // namespace
}  // namespace dv
