#pragma once

#include <string>
#include <string_view>

#include "core/ActionResult.h"

namespace dv {

class Device;
class GameDataController;

// The request for a rating: asked until the player has dealt with it once.
class ReviewRequest {
public:
    // storePage: the game's store page; empty when the run has none.
    ReviewRequest(GameDataController& data, Device& device, const std::string& storePage)
        : data_(data), device_(device), storePage_(storePage) {}

    bool AskPlayerForReview() const;
    // Asked no more, for good.
    ActionResult HideReviewRequest();
    // Whether there is a store page the browser can be sent to.
    bool HasStorePage() const { return IsWebAddress(storePage_); }
    // Opens the store page in the browser; the request stays until it is closed.
    bool OpenWebsite();

    // Only a web address leaves the game: a setting must not open a file or start a program.
    static bool IsWebAddress(std::string_view address);

private:
    GameDataController& data_;
    Device& device_;
    const std::string& storePage_;
};

}  // namespace dv
