#pragma once

#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdGift.h"
#include "rewards/AdvController.h"

namespace dv {

class AdGiftZone;
class CryptaListRedraw;
class GameSoundsController;
struct ScreenContext;

// The nodes the zone refreshes.
struct AdGiftsNodes {
    NodeRef points;
    NodeRef timer;
    NodeRef units;
};

// The gift zone: the four offers with their prices, the watch-point counter and the video
// that earns a point, and the countdown to the next four offers. While it lives it is the
// videos' gift zone.
class PopupAdGiftsController : public Controller, public AdGiftsView {
public:
    static constexpr const char* kNodeName = "PopupAdGifts";
    static constexpr const char* kOpenButton = "AdGiftsButton";
    static constexpr const char* kPointsText = "PointsText";
    static constexpr const char* kTimerText = "TimerText";
    static constexpr const char* kWatchButton = "AdWatchButton";
    static constexpr const char* kUnitList = "GiftUnits";
    static constexpr const char* kClaimButton = "ClaimButton";
    static constexpr const char* kTimeParam = "time";

    PopupAdGiftsController(AdGiftZone& zone, AdvController& adv, GameSoundsController& sounds,
                           CryptaListRedraw* coinList, AdGiftsNodes nodes)
        : zone_(zone), adv_(adv), sounds_(sounds), coinList_(coinList), nodes_(std::move(nodes)) {
        adv_.SetAdGiftsView(this);
    }
    ~PopupAdGiftsController() override;

    // The button that opens the zone, for the screen to place, and the hidden zone, both
    // under parent. A coin gift redraws coinList, when there is one.
    static Node& Build(Node& parent, ScreenContext& context, CryptaListRedraw* coinList);

    void OnShown() override;
    // The countdown; at its end four new offers.
    void Update(double delta) override;

    void DrawGiftsData() override;
    void ChangeGifts();
    void ClaimGift(const AdGift& adGift, int positionId);
    void PlayAdWatchPoint();
    void ShowPopup();
    void ClosePopup();

private:
    void DrawUnit(Node& units, const AdGift& gift, int positionId, int points);
    void RefuseGift(const ActionResult& refused);
    void ShowTimeLeft();

    AdGiftZone& zone_;
    AdvController& adv_;
    GameSoundsController& sounds_;
    CryptaListRedraw* coinList_;
    AdGiftsNodes nodes_;
    AdvRequester requester_;
    double secondsLeft_ = 0;
};

}  // namespace dv
