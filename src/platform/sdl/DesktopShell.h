#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/InputEvent.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/MediaLog.h"
#include "platform/ui/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace dv {

class ImageCache;
class SdlFrameRenderer;

enum class RendererChoice { Auto, Software, Accelerated };
// "auto", "software" or "accelerated"; nothing for anything else.
std::optional<RendererChoice> ParseRendererChoice(const std::string& text);

struct ShellOptions {
    // Auto takes the GPU only when a real driver is behind it, not a CPU rasteriser.
    RendererChoice renderer = RendererChoice::Auto;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
};

// What the loop calls each frame, in this order: input (once per event), step, draw.
struct ShellHooks {
    std::function<void(const InputEvent&)> input;
    std::function<void(double delta)> step;
    std::function<const DrawList&()> draw;
    std::function<bool()> animating;                         // tweens or frame callbacks running
    std::function<std::optional<double>()> secondsUntilDue;  // game time left to the next timer, if any
};

// The desktop window: a resizable "DigVault" window with its renderer, F11 for
// fullscreen, mouse and touch mapped onto the canvas, and a loop that sleeps when idle.
class DesktopShell {
public:
    explicit DesktopShell(ShellOptions options, LogSink log = StderrLog());
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // False when no window could be opened; the reason has been logged.
    bool IsOpen() const { return renderer_ != nullptr; }
    // Runs frames until the window is closed; the Quit event is handed over first.
    void Run(const ShellHooks& hooks);
    void RequestQuit() { quit_ = true; }
    void ToggleFullscreen();

    bool IsAccelerated() const { return accelerated_; }
    ImageCache& Images() { return *images_; }
    SdlFrameRenderer& Frame() { return *frame_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    void CreateRenderer(RendererChoice choice);
    bool PumpEvents(const ShellHooks& hooks, double waitSeconds);
    void Handle(const void* sdlEvent, const ShellHooks& hooks);
    void Deliver(const ShellHooks& hooks, InputEvent event);
    InputEvent PointerEvent(InputEvent::Kind kind, float outputX, float outputY) const;
    void DrawFrame(const ShellHooks& hooks);

    LogSink log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<SdlFrameRenderer> frame_;
    bool accelerated_ = false;
    bool quit_ = false;
    bool redrawWanted_ = true;
    // The last frame drawn, so the next one redraws only what changed.
    DrawList lastFrame_;
    bool hasLastFrame_ = false;
    bool wholeFrameWanted_ = true;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    int displayHz_ = 0;
    Letterbox inputBox_;
};

}  // namespace dv
