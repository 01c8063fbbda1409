#pragma once

#include <string>

#include "core/MoneyView.h"
#include "platform/ui/Controller.h"
#include "ui/screens/NodeLookups.h"

namespace dv {

class Game;
class GameDataController;
struct ScreenContext;

// The main screen's frame for now: the top bar with money and crystals, the title and
// the way to the language popup. It registers as the store's money view while it lives.
class HomeSceneController : public Controller, public MoneyView, public NodeLookups {
public:
    static constexpr const char* kMoneyText = "MoneyText";
    static constexpr const char* kCrystalsText = "CrystalsText";
    static constexpr const char* kLanguageFlag = "LanguageButton/Flag";

    explicit HomeSceneController(ScreenContext& context);
    ~HomeSceneController() override;

    static void Build(Node& sceneRoot, ScreenContext& context);

    void Start() override;
    // The flag follows a change of language made in the popup.
    void Update(double delta) override;
    void UpdateMoneyLabel() override { UpdatePlayerMoney(); }

    void UpdatePlayerMoney();
    void UpdateCrystalsAmount();

    std::vector<std::string> LookedUpNames() const override;

private:
    void SetLabel(const char* name, std::string text);

    // Not the context: the screens may outlive the context, never the game.
    Game& game_;
    GameDataController& data_;
    std::string shownLanguage_;
};

}  // namespace dv
