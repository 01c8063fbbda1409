#pragma once

#include <string>

namespace dv {

class Device {
public:
    virtual ~Device() = default;
    // The system language as a lower-case ISO code ("ru", "en", "pt"); "en" when unknown.
    virtual std::string SystemLanguage() const = 0;
    // A stable identifier of this installation.
    virtual std::string DeviceId() const = 0;
    // Opens a web or store address in the browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace dv
