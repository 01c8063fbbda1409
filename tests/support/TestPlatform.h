#pragma once

#include <string>

#include "game/Game.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "support/FillingStore.h"

namespace dv::test {

// 12 March 2024, 10:00:00 local: a fixed "now" for every test.
inline DateTime TestNow() {
    using namespace std::chrono;
    return DateTime{local_days{year{2024} / 3 / 12} + hours{10}};
}

class TestDevice : public Device {
public:
    std::string language = "en";
    std::string lastOpenedUrl;
    std::string SystemLanguage() const override { return language; }
    std::string DeviceId() const override { return "test-device"; }
    void OpenUrl(const std::string& url) override { lastOpenedUrl = url; }
};

// Deterministic platform parts; a fresh one per test so no test leaks into another. The
// save's disk can fill up, for a screen's answer to a refused save.
struct TestPlatform {
    FillingStore prefs;
    ManualClock clock{TestNow()};
    Mt19937Random random{1};
    Scheduler scheduler{clock};
    TestDevice device;
    KeyLocalization localization;

    Platform Parts(Audio* audio = nullptr, AdProvider* ads = nullptr) {
        return Platform{prefs, clock, random, scheduler, device, localization, audio, ads};
    }
};

}  // namespace dv::test
