/*
 * Opens an SDL window, picks a GPU or software renderer for it and runs the game's hooks in a
 * paced loop. Each round of Run asks the pacer how long to wait, spends that time in PumpEvents,
 * then calls the step hook and DrawFrame. Events pass through Handle, which maps positions from
 * window or touch coordinates to canvas ones, and Deliver, which marks a redraw as wanted.
 * DrawFrame compares the new draw list with the last one shown, so an unchanged frame costs no
 * drawing. A failed setup leaves the renderer null, and Run then returns at once.
 */
#include "platform/sdl/DesktopShell.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

#include "platform/sdl/FrameDamage.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlFrameRenderer.h"

namespace dv {

namespace {

constexpr const char* kTitle = "DigVault";
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in GL headers

// Looks for the names anywhere in the text, since drivers add details around them: "llvmpipe
// (LLVM, 256 bits)" matches. The match is case-sensitive.
bool NamesCpuRasteriser(std::string_view name) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A GPU renderer backed by Mesa's CPU rasterisers is slower than SDL's own software one.
bool HasRealGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return false;
    }
    const std::string_view name = info.name != nullptr ? info.name : "";
    // A prefix test, so it covers "opengl" as well as "opengles2". Other backends are judged by
    // name alone, as there is no GL to ask.
    if (name.rfind("opengl", 0) != 0) {
        return name != "software";
    }
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString answers for the current GL context, so this has to run while the renderer's own
    // context is current, as it is right after creation. No function or no answer counts as no
    // GPU.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* gl = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return gl != nullptr && !NamesCpuRasteriser(reinterpret_cast<const char*>(gl));
}

// For events without a position; the other fields keep their defaults.
InputEvent Signal(InputEvent::Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
}

double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::optional<RendererChoice> ParseRendererChoice(const std::string& text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "software") return RendererChoice::Software;
    if (text == "accelerated") return RendererChoice::Accelerated;
    return std::nullopt;
}

// The steps build on each other: video, window, renderer, then the image cache and frame renderer
// that draw through it. Each failure logs SDL's reason and returns, leaving the later members
// null.
DesktopShell::DesktopShell(ShellOptions options, LogSink log) : log_(std::move(log)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        log_(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    CreateRenderer(options.renderer);
    if (renderer_ == nullptr) {
        log_(std::string("cannot draw in the window: ") + SDL_GetError());
        return;
    }
    SDL_DisplayMode mode{};
    // When the query fails displayHz_ stays 0, and the pacer is given that.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
        displayHz_ = mode.refresh_rate;
    }
    images_ = std::make_unique<ImageCache>(renderer_, log_);
    frame_ = std::make_unique<SdlFrameRenderer>(renderer_, *images_);
}

// Tears down in reverse order of building: the frame renderer holds a reference to the image
// cache, and both were built on the SDL renderer, which in turn draws into the window.
DesktopShell::~DesktopShell() {
    frame_.reset();
    images_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Auto gives up a GPU renderer that HasRealGpu turns down, while Accelerated keeps whatever SDL
// created. Either way a null renderer_ leads to the software one, so asking for Accelerated does
// not guarantee it.
void DesktopShell::CreateRenderer(RendererChoice choice) {
    if (choice != RendererChoice::Software) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ != nullptr && choice == RendererChoice::Auto && !HasRealGpu(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        // DrawFrame relies on this flag to decide whether the last frame's pixels are still there
        // to draw over.
        accelerated_ = renderer_ != nullptr;
    }
    if (renderer_ == nullptr) {
        // Otherwise SDL shows the software renderer's pixels through an OpenGL texture,
        // which on a machine without a GPU costs more than the drawing itself.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
}

void DesktopShell::ToggleFullscreen() {
    if (window_ == nullptr) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Both flags are needed: the first makes a frame due, the second stops DrawFrame from
    // comparing it with what was shown before the switch.
    redrawWanted_ = true;
    wholeFrameWanted_ = true;
}

void DesktopShell::Run(const ShellHooks& hooks) {
    if (!IsOpen()) {
        return;
    }
    const FramePacer pacer(displayHz_);
    const auto interval =
        static_cast<Uint64>(pacer.FrameInterval() * static_cast<double>(SDL_GetPerformanceFrequency()));
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    // Frame slots follow a fixed beat, so waking a little late does not lower the frame rate.
    Uint64 slot = lastFrame;
    while (!quit_) {
        FramePacer::State state;
        state.animating = hooks.animating && hooks.animating();
        state.redrawWanted = redrawWanted_;
        state.secondsUntilDue = hooks.secondsUntilDue ? hooks.secondsUntilDue() : std::nullopt;
        // Measured from the slot and not from the last wake-up, so a wait that input cut short
        // resumes with only the time that is left.
        const double wait = pacer.WaitBeforeNextFrame(state, SecondsSince(slot));
        // Input during a wait may make the next frame due sooner: decide again.
        if (PumpEvents(hooks, wait)) {
            continue;
        }
        // After a quit there is no further step or draw.
        if (quit_) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // With a 16 ms interval, waking 18 ms after the slot moves it on by 16, and the 2 ms come
        // off the next wait. Waking after 40 ms, past two intervals, restarts the beat at now, so
        // a long sleep is not followed by a burst of catch-up frames.
        slot = now - slot < 2 * interval ? slot + interval : now;
        // The step gets the real time since the last frame, not the beat's interval, so game time
        // keeps up with the clock after a late or long wait.
        const double delta = SecondsSince(lastFrame);
        lastFrame = now;
        if (hooks.step) {
            hooks.step(delta);
        }
        DrawFrame(hooks);
    }
}

// Waits up to waitSeconds for the first event, then takes every queued one. True when
// the wait was cut short by an event.
bool DesktopShell::PumpEvents(const ShellHooks& hooks, double waitSeconds) {
    SDL_Event event;
    bool cutShort = false;
    // Rounded up: a wait of 0.4 ms cut to 0 would send the loop round before the frame is due.
    const int waitMs = static_cast<int>(std::ceil(waitSeconds * 1000));
    if (waitMs > 0) {
        if (SDL_WaitEventTimeout(&event, waitMs) == 0) {
            return false;
        }
        Handle(&event, hooks);
        cutShort = true;
    }
    while (SDL_PollEvent(&event) != 0) {
        Handle(&event, hooks);
    }
    // Without a wait the frame is already due, so the result is false even when events were
    // handled, and a steady stream of input cannot hold the frame back.
    return cutShort && !quit_;
}

// Asks for a redraw on every event, whether or not it changes anything on screen; DrawFrame drops
// the frame when the draw list turns out the same.
void DesktopShell::Deliver(const ShellHooks& hooks, InputEvent event) {
    redrawWanted_ = true;
    if (hooks.input) {
        hooks.input(event);
    }
}

// Takes output pixels, not window points, and relies on inputBox_ matching the current output
// size, which Handle sees to before each call.
InputEvent DesktopShell::PointerEvent(InputEvent::Kind kind, float outputX, float outputY) const {
    const CanvasPoint canvas = inputBox_.ToCanvas({outputX, outputY});
    InputEvent event;
    event.kind = kind;
    event.x = canvas.x;
    event.y = canvas.y;
    return event;
}

void DesktopShell::Handle(const void* sdlEvent, const ShellHooks& hooks) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Mouse positions come in window points, which differ from pixels on high-density screens.
    const float pointX = static_cast<float>(outputW) / static_cast<float>(std::max(1, windowW));
    const float pointY = static_cast<float>(outputH) / static_cast<float>(std::max(1, windowH));
    // The window may have changed size since the last frame was drawn.
    inputBox_ = Letterbox::ForOutput(outputW, outputH);
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            Deliver(hooks, Signal(Kind::Quit));
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Deliver(hooks, Signal(Kind::FocusLost));
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Deliver(hooks, Signal(Kind::FocusGained));
            } else {
                redrawWanted_ = true;  // resized, exposed, moved to another screen
                wholeFrameWanted_ = true;
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                // F11 is used up here and does not reach the input hook.
                ToggleFullscreen();
            } else if (event.key.repeat == 0) {
                // Holding a key down gives one Key event: the system's repeats are dropped.
                InputEvent key = Signal(Kind::Key);
                key.key = SDL_GetKeyName(event.key.keysym.sym);
                Deliver(hooks, key);
            }
            break;
        case SDL_TEXTINPUT: {
            InputEvent typed = Signal(Kind::Text);
            typed.text = event.text.text;
            Deliver(hooks, typed);
            break;
        }
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release;
                Deliver(hooks, PointerEvent(kind, static_cast<float>(event.button.x) * pointX,
                                            static_cast<float>(event.button.y) * pointY));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Deliver(hooks, PointerEvent(Kind::Move, static_cast<float>(event.motion.x) * pointX,
                                            static_cast<float>(event.motion.y) * pointY));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                int mouseX = 0, mouseY = 0;
                // The position is asked for separately, in window points, and scaled like the
                // other mouse events.
                SDL_GetMouseState(&mouseX, &mouseY);
                InputEvent wheel =
                    PointerEvent(Kind::Wheel, static_cast<float>(mouseX) * pointX, static_cast<float>(mouseY) * pointY);
                const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
                // Some systems report a reversed wheel; negating it gives the same sign for the
                // same turn, so a flipped -1 becomes 1.
                wheel.wheel = flipped ? -event.wheel.preciseY : event.wheel.preciseY;
                Deliver(hooks, wheel);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                              : event.type == SDL_FINGERUP ? Kind::Release
                                                           : Kind::Move;
            // SDL gives finger positions as fractions of the window, so they scale by the output
            // size directly: 0.5 of 2560 pixels is 1280.
            Deliver(hooks, PointerEvent(kind, event.tfinger.x * static_cast<float>(outputW),
                                        event.tfinger.y * static_cast<float>(outputH)));
            break;
        }
        default: break;
    }
}

void DesktopShell::DrawFrame(const ShellHooks& hooks) {
    // Cleared before the draw hook runs, so a redraw asked for during it still counts for the next
    // frame.
    redrawWanted_ = false;
    if (!hooks.draw) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const DrawList& list = hooks.draw();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    FrameDamage damage;
    // The comparison only holds when the last frame is still on screen at the same size. Otherwise
    // damage keeps its default, which leads to a whole frame.
    if (!wholeFrameWanted_ && hasLastFrame_ && width == lastWidth_ && height == lastHeight_) {
        damage = FrameDamage::Between(lastFrame_, list);
    }
    if (damage.kind == FrameDamage::Kind::Nothing) {
        return;  // the window still shows this very frame
    }
    // The software renderer draws into the window's own pixels, which keep the last frame;
    // a GPU's back buffer does not, so it always gets the whole frame.
    const bool partial = damage.kind == FrameDamage::Kind::Area && !accelerated_;
    frame_->Draw(list, partial ? std::optional<RectF>(damage.area) : std::nullopt);
    SDL_RenderPresent(renderer_);
    // A copy, because the hook returns a reference to a list it may change for the next frame.
    lastFrame_ = list;
    hasLastFrame_ = true;
    lastWidth_ = width;
    lastHeight_ = height;
    wholeFrameWanted_ = false;
}

}  // namespace dv
