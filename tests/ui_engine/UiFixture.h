#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Scheduler.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "support/TestPlatform.h"

namespace dv::test {

// A few languages of a few keys: enough to see texts change with the language, and one
// that reads from the right.
class TwoLanguages : public Localization {
public:
    void SetLanguage(const std::string& code) override { language_ = code; }
    std::string Language() const override { return language_; }
    std::string Translate(const std::string& key) const override {
        static const std::map<std::string, std::map<std::string, std::string>> texts{
            {"en", {{"HELLO", "Hello"}, {"LEVEL", "Level {homelevel}"}}},
            {"de", {{"HELLO", "Hallo"}, {"LEVEL", "Stufe {homelevel}"}}},
            {"ar", {{"HELLO", "\u0645\u0631\u062D\u0628\u0627"}}}};
        const auto& language = texts.at(language_);
        auto it = language.find(key);
        return it == language.end() ? key : it->second;
    }

private:
    std::string language_ = "en";
};

// Writes every call it gets into a shared log, as "<tag>.<call>".
class LogController : public Controller {
public:
    LogController(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    ~LogController() override { log_.push_back(tag_ + ".destroyed"); }
    void Start() override { log_.push_back(tag_ + ".start"); }
    void Update(double) override { log_.push_back(tag_ + ".update"); }
    void OnShown() override { log_.push_back(tag_ + ".shown"); }
    void OnHidden() override { log_.push_back(tag_ + ".hidden"); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

class UiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    void Frame(double seconds = kFrame) {
        clock.Advance(seconds);
        ui.RunFrame();
    }
    // Queues one pointer event for the next input step.
    void Pointer(InputEvent::Kind kind, float x, float y, float wheel = 0) {
        InputEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        event.wheel = wheel;
        ui.HandleInput(event);
    }
    // A scene built by the given builder, loaded and shown.
    Node& Show(const std::string& name, SceneManager::Builder builder) {
        ui.Scenes().Register(name, std::move(builder));
        ui.Scenes().LoadScene(name);
        Frame();
        return *ui.SceneRoot();
    }

    std::vector<std::string> log;  // before the runtime: controllers log as they go
    ManualClock clock{TestNow()};
    Scheduler scheduler{clock};
    TwoLanguages localization;
    UiRuntime ui{clock, scheduler, localization};
};

}  // namespace dv::test
