#pragma once

#include "kit/MessagePopupController.h"
#include "platform/ui/NodeRef.h"

namespace dv {

// The worker screen's refusal of an unaffordable next level: it names the price, which
// the screen sets before making the popup visible.
class PopupNextLevelNotEnoughMoneyController : public MessagePopupController {
public:
    static constexpr const char* kPriceParam = "nextlevelprice";

    // `text` is the popup's line that names the price.
    PopupNextLevelNotEnoughMoneyController(GameSoundsController& sounds, Node& text)
        : MessagePopupController(sounds, MessagePopupKind::Front, CloseSound::BeforeHiding), text_(text) {}

    void OnShown() override;

    double nextLevelPrice = 0;

private:
    NodeRef text_;
};

}  // namespace dv
