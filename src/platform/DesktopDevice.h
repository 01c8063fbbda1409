#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/SaveLocation.h"

namespace dv {

// The device as a Linux desktop sees it: the language from the locale
// environment, an id kept in the data folder, links opened by xdg-open.
class DesktopDevice : public Device {
public:
    // Starts a program with these arguments (the program first) and does not wait for it.
    using ProgramStarter = std::function<void(const std::vector<std::string>& argv)>;

    explicit DesktopDevice(SaveLocation location, std::filesystem::path machineIdFile = "/etc/machine-id",
                           ProgramStarter start = StartDetached)
        : location_(std::move(location)), machineIdFile_(std::move(machineIdFile)), start_(std::move(start)) {}

    // LC_ALL, then LC_MESSAGES, then LANG: the order the C library itself uses.
    std::string SystemLanguage() const override;
    // The data folder's "device-id" when there is one (earlier versions made it, and a
    // player keeps their place); else a keyed hash of the machine id; else made once at
    // random and kept there.
    std::string DeviceId() const override;
    // Only an address with a scheme ("https:", "market:") is opened, so that
    // nothing can reach xdg-open looking like an option.
    void OpenUrl(const std::string& url) override;

    // "ru_RU.UTF-8" -> "ru"; "C", "POSIX" and anything unreadable -> "en".
    static std::string LanguageOfLocale(const std::string& locale);
    // The real starter: the program is found on PATH, its output goes nowhere, and it
    // outlives the game without leaving a zombie behind.
    static void StartDetached(const std::vector<std::string>& argv);

private:
    std::string ReadOrMakeDeviceId() const;

    SaveLocation location_;
    std::filesystem::path machineIdFile_;
    ProgramStarter start_;
    mutable std::string deviceId_;
};

}  // namespace dv
