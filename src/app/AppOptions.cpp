#include "app/AppOptions.h"

#include <map>

#include <CLI/CLI.hpp>

namespace dv {

void AppOptions::AddTo(CLI::App& app) {
    const std::map<std::string, RendererChoice> renderers{{"auto", RendererChoice::Auto},
                                                          {"software", RendererChoice::Software},
                                                          {"accelerated", RendererChoice::Accelerated}};
    const std::map<std::string, AdMode> adModes{
        {"complete", AdMode::Complete}, {"skip", AdMode::Skip}, {"none", AdMode::None}};
    app.add_flag("--headless", headless, "Run offscreen, reading commands from --script or stdin");
    app.add_option("--renderer", renderer, "Drawing: auto, software or accelerated")
        ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case));
    app.add_option("--ads", ads, "Every video: complete, skip or none (instead of the sponsor screen)")
        ->transform(CLI::CheckedTransformer(adModes, CLI::ignore_case));
    app.add_option("--lang", language, "Play in this language for this run (a code such as ru, ar, ja)")
        ->option_text("CODE");
    app.add_option("--seed", seed, "Seed of the random numbers, for a repeatable run")->option_text("N");
    app.add_option("--clock", clock, "Headless: the wall clock at the start, \"MM/dd/yyyy HH:mm:ss\"")
        ->option_text("TIME");
    app.add_option("--script", script, "Headless: read the commands from FILE instead of stdin")
        ->option_text("FILE");
}

}  // namespace dv
