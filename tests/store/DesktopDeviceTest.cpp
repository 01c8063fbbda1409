/*
 * Checks what the desktop device takes from its surroundings: the language from the locale
 * variables, the device id from a kept file or the machine id, and the start of xdg-open for a
 * URL. Each test works in its own temporary folder and passes the paths in, so the real machine id
 * and save data play no part in the id tests. Environment variables belong to the whole process,
 * so a guard puts them back when a test or a single case ends.
 */
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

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
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A null value removes the variable. Only the first call for a name records the old value, so
    // setting it twice still restores what was there before the test. That value is copied into a
    // string, because a later setenv may make the pointer from getenv invalid.
    void Set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    // An empty optional means that the variable was not set at all, which differs from an empty
    // string and is restored with unsetenv.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DesktopDevice, SystemLanguageFollowsTheLocaleEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first variable with a non-empty value decides, in the order LC_ALL, LC_MESSAGES, LANG.
    // In the last row "C" in LC_ALL therefore gives "en" although the others say Russian. The
    // language is the part before "_", "." or "@" in lower case, and a value that names none gives
    // "en".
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
    DesktopDevice device{SaveLocation{dir.path}};
    for (const Case& c : cases) {
        // Made inside the loop so that each case puts the variables back before the next one sets
        // its own. The device is shared by all cases, which also shows that it reads the
        // environment on every call.
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(device.SystemLanguage(), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(DesktopDevice, WithoutAMachineIdTheDeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    test::TempDir dir;
    // Nothing is ever created at this path, so the device has no machine id to work from.
    const fs::path noMachineId = dir.path / "no-machine-id";
    SaveLocation location{dir.path / "data"};
    std::string id = DesktopDevice{location, noMachineId}.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(test::ReadFile(location.DeviceIdFile()), id + "\n");
    // A second device over the same folder must read the kept id and not make another.
    EXPECT_EQ(DesktopDevice(location, noMachineId).DeviceId(), id);

    test::TempDir other;
    // Without a machine id a different folder gets a different id, so the made id does not depend
    // on anything the two folders share.
    EXPECT_NE(DesktopDevice(SaveLocation{other.path}, noMachineId).DeviceId(), id);

    // Blank, with a character that is not allowed, and too long: each kind of unusable content is
    // replaced, and the replacement is kept in turn.
    for (const char* unusable :
         {"  \n", "bad;id\n", "a-very-long-id-that-the-top-list-server-would-never-take-1234567890\n"}) {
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
    // Another data folder with the same machine id gives the same id, and the next check shows
    // that nothing was written for it, since it can be worked out again at any time.
    EXPECT_EQ(DesktopDevice(SaveLocation{dir.path / "second"}, dir.path / "machine-id").DeviceId(), id);
    EXPECT_FALSE(fs::exists(first.DeviceIdFile()));

    // No id was saved here, so the folder has to be made before the test can write into it. A kept
    // id then wins over the machine id.
    first.EnsureExists();
    test::WriteFile(first.DeviceIdFile(), "kept-from-before\n");
    EXPECT_EQ(DesktopDevice(first, dir.path / "machine-id").DeviceId(), "kept-from-before");
}

// Everything the first program to open the pipe writes into it, up to its close; what came
// by then when none finishes within five seconds.
std::string ReadPipeOnce(const fs::path& fifo) {
    // Opening a pipe for reading normally blocks until a writer comes. O_NONBLOCK returns at once,
    // so a program that never starts leads to a timeout and not to a hanging test.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    std::string text;
    // Until a writer has come, Linux reports no hang-up on a fresh pipe: poll waits for one.
    pollfd ready{fd, POLLIN, 0};
    std::array<char, 256> buffer{};
    // The five seconds apply to each wait and start again after every piece read. A timeout
    // returns 0 and ends the loop with the text gathered so far.
    while (poll(&ready, 1, 5000) > 0) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        // Zero means that the writer has closed its end, which is the normal way out.
        if (n <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

TEST(DesktopDevice, OpenUrlStartsXdgOpenOnlyForAnAddressWithASchemeAndNoControlCharacter) {
    test::TempDir dir;
    std::vector<std::vector<std::string>> started;
    // The third argument takes the place of the real program start and only records the argument
    // list, so this test launches nothing.
    DesktopDevice device{SaveLocation{dir.path}, dir.path / "machine-id",
                         [&](const std::vector<std::string>& argv) { started.push_back(argv); }};

    // The three refused forms are one that xdg-open could take for an option, one with a line
    // break and one without a scheme.
    device.OpenUrl("--help");
    device.OpenUrl("https://example.org/\nsecond line");
    device.OpenUrl("example.org");
    EXPECT_TRUE(started.empty());
    device.OpenUrl("market://details?id=x");
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", "market://details?id=x"}}));
}

TEST(DesktopDevice, OpenUrlHandsTheAddressToXdgOpenAsOneArgument) {
    test::TempDir dir;
    fs::path record = dir.path / "opened";
    // A pipe and not a plain file, so that reading it can wait until the started program has
    // written and closed.
    ASSERT_EQ(mkfifo(record.c_str(), 0600), 0);
    test::WriteFile(dir.path / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" + record.string() + "'\n");
    // The script must be executable, or the search through PATH would not start it.
    fs::permissions(dir.path / "xdg-open", fs::perms::owner_all);
    EnvGuard env;
    // PATH holds only this folder, so the name xdg-open can lead to no other program.
    env.Set("PATH", dir.path.c_str());
    DesktopDevice device{SaveLocation{dir.path}};

    // The space, semicolon, ampersand, "$(...)" and quotes would each be split or interpreted if
    // the address went through a shell. They must arrive unchanged.
    const std::string url = "https://example.org/a b?q=1;touch pwned&x=$(touch pwned)'\"";
    device.OpenUrl(url);

    // Reading up to the close comes first, so the script has done its writing before the test
    // looks for files that a shell would have created.
    EXPECT_EQ(ReadPipeOnce(record), "1|" + url + "|");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
}

}  // namespace
}  // namespace dv
