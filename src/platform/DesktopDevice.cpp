#include "platform/DesktopDevice.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include <fmt/format.h>
#include <fmt/std.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Four 32-bit draws of eight hex digits each give 32 characters, a form IsUsableId accepts when
// the file is read back.
std::string MakeDeviceId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

// The top-list server takes 1 to 64 letters, digits, '-' and '_'; an id someone edited
// by hand is still theirs as long as it is one of those.
bool IsUsableId(const std::string& id) {
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// The machine's id must not leave the machine: what is sent is a keyed hash of it, the
// same on every run and useless to anyone else. The key only tells this game apart.
constexpr unsigned char kApplicationKey[] = {0x5d, 0x1f, 0x8a, 0x27, 0xc4, 0x93, 0x4e, 0x0b,
                                             0xa6, 0x72, 0x3d, 0xe1, 0x58, 0xbc, 0x09, 0xf4};

// Returns "" unless the file starts with exactly 32 hex digits, which sends the caller on to a
// random id. The first 16 of the digest's 32 bytes become 32 hex digits.
std::string MachineBasedId(const fs::path& machineIdFile) {
    std::string machineId;
    if (std::ifstream in(machineIdFile); in) in >> machineId;
    if (machineId.size() != 32 || !std::all_of(machineId.begin(), machineId.end(), ::isxdigit)) return "";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(machineId.data());
    if (!HMAC(EVP_sha256(), kApplicationKey, sizeof kApplicationKey, data, machineId.size(), digest, &length))
        return "";
    std::string id;
    for (unsigned int i = 0; i < 16 && i < length; ++i) id += fmt::format("{:02x}", digest[i]);
    return id;
}

bool HasScheme(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !IsAsciiLetter(url[0])) return false;
    return std::all_of(url.begin(), url.begin() + static_cast<long>(colon),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '.' || c == '-'; });
}

bool HasControlCharacter(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

void WriteIdFile(const fs::path& file, const std::string& id) {
    fs::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << id << '\n';
        if (!out.flush())
            throw fs::filesystem_error("cannot write", partial, std::make_error_code(std::errc::io_error));
    }
    fs::rename(partial, file);
}

// Runs in the forked child: only calls that are safe between fork and exec.
[[noreturn]] void ExecDetached(char* const argv[]) {
    if (fork() != 0) _exit(0);  // the grandchild is adopted by init, so no zombie is left behind
    int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
    }
    execvp(argv[0], argv);
    // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the game by fork.
    _exit(127);
}

}  // namespace

std::string DesktopDevice::LanguageOfLocale(const std::string& locale) {
    size_t letters = 0;
    while (letters < locale.size() && IsAsciiLetter(locale[letters])) ++letters;
    bool endsThere =
        letters == locale.size() || locale[letters] == '_' || locale[letters] == '.' || locale[letters] == '@';
    if (letters < 2 || letters > 3 || !endsThere) return "en";
    std::string code = locale.substr(0, letters);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string DesktopDevice::SystemLanguage() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Env(name);
        if (!value.empty()) return LanguageOfLocale(value);
    }
    return "en";
}

std::string DesktopDevice::DeviceId() const {
    if (deviceId_.empty()) deviceId_ = ReadOrMakeDeviceId();
    return deviceId_;
}

std::string DesktopDevice::ReadOrMakeDeviceId() const {
    fs::path file = location_.DeviceIdFile();
    std::string id;
    if (std::ifstream in(file); in) in >> id;
    if (IsUsableId(id)) return id;
    id = MachineBasedId(machineIdFile_);
    if (!id.empty()) return id;
    id = MakeDeviceId();
    try {
        location_.EnsureExists();
        WriteIdFile(file, id);
    } catch (const fs::filesystem_error& e) {
        std::cerr << fmt::format("digvault: could not keep the device id in {}: {}\n", file, e.what());
    }
    return id;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (!HasScheme(url) || HasControlCharacter(url)) {
        std::cerr << "digvault: not opening \"" << url << "\": not a web or store address\n";
        return;
    }
    start_({"xdg-open", url});
}

void DesktopDevice::StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return;
    // Made before the fork: the child may only call what is safe between fork and exec.
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) {
        std::cerr << "digvault: cannot start " << argv.front() << "\n";
        return;
    }
    if (child == 0) ExecDetached(pointers.data());
    waitpid(child, nullptr, 0);
}

}  // namespace dv
