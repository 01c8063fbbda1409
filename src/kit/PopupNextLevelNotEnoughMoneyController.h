#pragma once

#include "kit/MessagePopupController.h"

namespace dv {

// The worker screen's refusal of an unaffordable next level: it names the price, which
// the screen sets before making the popup visible.
class PopupNextLevelNotEnoughMoneyController : public MessagePopupController {
public:
    static constexpr const char* kPriceParam = "nextlevelprice";

    explicit PopupNextLevelNotEnoughMoneyController(GameSoundsController& sounds)
        : MessagePopupController(sounds, MessagePopupKind::Front, CloseSound::BeforeHiding) {}

    void OnShown() override;

    double nextLevelPrice = 0;
};

}  // namespace dv
