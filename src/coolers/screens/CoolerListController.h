#pragma once

#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class GameDataController;

// The nine cooler cards. They are drawn when the list is shown, after each payment, and
// the moment the held batteries or Bitcoins change, so a card's look follows what the
// player holds without waiting for a press.
class CoolerListController : public Controller {
public:
    CoolerListController(const GameDataController& data, const CryptaData& crypta, std::vector<NodeRef> cards,
                         NodeRef popup)
        : data_(data), crypta_(crypta), cards_(std::move(cards)), popup_(popup) {}

    void OnShown() override { DrawCoolers(); }
    void Update(double delta) override;
    void DrawCoolers();

private:
    struct Holdings {
        double bitcoins = -1;
        std::vector<int> batteries;
        bool operator==(const Holdings&) const = default;
    };
    Holdings Held() const;

    const GameDataController& data_;
    const CryptaData& crypta_;
    std::vector<NodeRef> cards_;
    NodeRef popup_;
    Holdings drawnFor_;
};

}  // namespace dv
