#pragma once

#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/ReviewRequest.h"

namespace dv {

class GameSoundsController;
struct ScreenContext;

// The three panels, one shown at a time.
struct ReviewPanels {
    NodeRef panelAskReview;
    NodeRef panelGameLike;
    NodeRef panelGameNotLike;
};

// Asks whether the player likes the game and, if so, to rate it on the store page; once
// closed it is not asked again.
class ReviewPopupController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupReview";
    static constexpr const char* kAskPanel = "PanelAskReview";
    static constexpr const char* kLikePanel = "PanelGameLike";
    static constexpr const char* kNotLikePanel = "PanelGameNotLike";
    static constexpr const char* kYesButton = "YesButton";
    static constexpr const char* kNoButton = "NoButton";
    static constexpr const char* kRateButton = "RateButton";
    static constexpr const char* kDoneButton = "DoneButton";

    ReviewPopupController(ReviewRequest request, GameSoundsController& sounds, ReviewPanels panels)
        : request_(std::move(request)), sounds_(sounds), panels_(std::move(panels)) {}

    // The hidden popup under parent.
    static Node& Build(Node& parent, ScreenContext& context);

    // Comes to the front while the player may still be asked.
    void ShowIfAsking();
    void OnShown() override;

    void ShowPanelAskReview();
    void ShowPanelGameLike();
    void ShowPanelGameNotLike();
    void OpenWebsite();
    void HideReviewRequest();

private:
    void ShowOnly(const NodeRef& panel);

    ReviewRequest request_;
    GameSoundsController& sounds_;
    ReviewPanels panels_;
};

}  // namespace dv
