#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/SaveLocation.h"

namespace dv {

// The device as a Linux desktop sees it: the language from the locale
// environment, an id kept in the data folder, links opened by xdg-open.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(SaveLocation location) : location_(std::move(location)) {}

    // LC_ALL, then LC_MESSAGES, then LANG: the order the C library itself uses.
    std::string SystemLanguage() const override;
    // Made once at random and kept in the data folder's "device-id".
    std::string DeviceId() const override;
    // Only an address with a scheme ("https:", "market:") is opened, so that
    // nothing can reach xdg-open looking like an option.
    void OpenUrl(const std::string& url) override;

    // "ru_RU.UTF-8" -> "ru"; "C", "POSIX" and anything unreadable -> "en".
    static std::string LanguageOfLocale(const std::string& locale);

private:
    std::string ReadOrMakeDeviceId() const;

    SaveLocation location_;
    mutable std::string deviceId_;
};

}  // namespace dv
