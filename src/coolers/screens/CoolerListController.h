#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class GameDataController;
class Localization;

// The nine cooler cards. They are drawn when the list is shown, after each payment, and
// the moment the held batteries or Bitcoins or the language change, so a card's look
// follows what the player holds without waiting for a press.
class CoolerListController : public Controller {
public:
    CoolerListController(const GameDataController& data, const CryptaData& crypta, const Localization& localization,
                         std::vector<NodeRef> cards, NodeRef popup)
        : data_(data), crypta_(crypta), localization_(localization), cards_(std::move(cards)), popup_(popup) {}

    void OnShown() override { DrawCoolers(); }
    void Update(double delta) override;
    void DrawCoolers();

private:
    // What the cards were last drawn for.
    struct DrawnFor {
        double bitcoins = -1;
        std::vector<int> batteries;
        std::string language;
        bool operator==(const DrawnFor&) const = default;
    };
    DrawnFor Now() const;

    const GameDataController& data_;
    const CryptaData& crypta_;
    const Localization& localization_;
    std::vector<NodeRef> cards_;
    NodeRef popup_;
    DrawnFor drawnFor_;
};

}  // namespace dv
