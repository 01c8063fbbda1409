#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/SaveLocation.h"

namespace dv {

// The device as a Linux desktop sees it: the language from the locale
// environment, an id kept in the data folder, links opened by xdg-open.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(SaveLocation location, std::filesystem::path machineIdFile = "/etc/machine-id")
        : location_(std::move(location)), machineIdFile_(std::move(machineIdFile)) {}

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

private:
    std::string ReadOrMakeDeviceId() const;

    SaveLocation location_;
    std::filesystem::path machineIdFile_;
    mutable std::string deviceId_;
};

}  // namespace dv
