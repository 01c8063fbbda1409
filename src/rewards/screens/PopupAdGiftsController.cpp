/*
 * Builds and runs the popup where watch points are traded for gifts, together with the button that
 * opens it. The zone supplies the offers, the points and the time left, while claims and videos go
 * out through the ad controller, with which the popup registers itself as a view. Each draw throws
 * the units away and makes them anew from the zone's current state, and a unit's button gets its
 * action at that moment. While the popup is active, Update runs a local countdown set by OnShown;
 * when it runs out, ChangeGifts asks for new offers and starts it again.
 */
#include "rewards/screens/PopupAdGiftsController.h"

#include <algorithm>
#include <cmath>

#include "core/GameParams.h"
#include "core/TimedJob.h"
#include "core/Util.h"
#include "kit/CryptaListRedraw.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "rewards/AdGiftZone.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 880;
constexpr float kHeight = 560;
constexpr float kBarTop = 92;
constexpr float kUnitsTop = kBarTop + look::kRowHeight + look::kGrid * 2;
constexpr float kUnitWidth = 196;
constexpr float kUnitHeight = 340;
constexpr float kPictureSize = 104;
constexpr float kIconSize = 40;
constexpr float kWatchWidth = 260;
constexpr float kOpenHeight = look::size::kPrimaryButton;
constexpr double kSecondsPerHour = 3600;

// Laid out left to right by hand, each x repeating the widths before it: the counter is 120 wide,
// so the button starts 5 grids + 160 in and the timer 7 grids + 420, taking what is left of the
// bar. A changed width must be carried into the x of whatever follows. The returned nodes hold the
// counter and the timer; the unit list is the caller's to add.
AdGiftsNodes AddPointsBar(Node& popup, PopupAdGiftsController& controller) {
    const float inner = kWidth - 2 * look::kMargin;
    Node& bar = popup.CreateChild("PointsBar");
    bar.SetRect(look::kMargin, kBarTop, inner, look::kRowHeight);
    bar.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& icon = bar.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Icons/ad_watch_point");
    icon.GetImage()->raycastTarget = false;
    AdGiftsNodes nodes;
    Node& points = look::AddLabel(bar, PopupAdGiftsController::kPointsText, "x 0",
                                  look::Style(look::kCounterSize, look::kGold, HAlign::Left, true));
    points.SetRect(look::kGrid * 4 + kIconSize, 0, 120, look::kRowHeight);
    nodes.points = points;
    Node& watch =
        look::AddButton(bar, PopupAdGiftsController::kWatchButton, "Images/btn_plain_green", "AD_WATCH_VIDEO");
    watch.SetRect(look::kGrid * 5 + kIconSize + 120, (look::kRowHeight - look::size::kPrimaryButton) / 2, kWatchWidth,
                  look::size::kPrimaryButton);
    watch.SetButton([&controller] { controller.PlayAdWatchPoint(); });
    const float timerX = look::kGrid * 7 + kIconSize + 120 + kWatchWidth;
    TextStyle timerStyle = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Right);
    timerStyle.wrap = true;
    Node& timer = look::AddKeyLabel(bar, PopupAdGiftsController::kTimerText, "GIFT_ZONE_TIME", timerStyle);
    timer.SetRect(timerX, 0, inner - timerX - look::kGrid * 2, look::kRowHeight);
    nodes.timer = timer;
    return nodes;
}

Node& AddCaption(Node& unit, const char* name, std::string text, TextStyle style, float y, float height) {
    Node& label = look::AddLabel(unit, name, std::move(text), style);
    label.SetRect(look::kGrid, y, kUnitWidth - 2 * look::kGrid, height);
    return label;
}

}  // namespace

Node& PopupAdGiftsController::Build(Node& parent, ScreenContext& context, CryptaListRedraw* coinList) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& units = popup.CreateChild(kUnitList);
    units.SetRect(look::kMargin, kUnitsTop, kWidth - 2 * look::kMargin, kUnitHeight);
    // Made with empty nodes, because the bar's button needs the controller before the bar's labels
    // exist.
    auto& controller = popup.AddController<PopupAdGiftsController>(context.adGiftZone, context.advController,
                                                                   context.kit.sounds, coinList, AdGiftsNodes{});
    controller.nodes_ = AddPointsBar(popup, controller);
    // Set after the bar's nodes: that assignment replaces the whole struct and would wipe a list
    // stored earlier.
    controller.nodes_.units = units;
    popup_look::AddTitleAndCross(popup, kWidth, "AD_GIFTS_TITLE", [&controller] { controller.ClosePopup(); });
    popup.SetActive(false);

    // A sibling of the popup, yet its callback refers to the popup's controller, so the two must
    // live and go together under parent. The rect is left to the caller; the icon is centred for a
    // height of kOpenHeight.
    Node& open = parent.CreateChild(kOpenButton);
    open.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kGold, look::kBorderWidth});
    Node& icon = open.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, (kOpenHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Icons/ad_watch_point");
    icon.GetImage()->raycastTarget = false;
    Node& label =
        look::AddKeyLabel(open, "Text", "AD_GIFTS_OPEN", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    label.GetPlacement().offsetMin = {look::kGrid * 4 + kIconSize, 0};
    label.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    open.SetButton([&controller] { controller.ShowPopup(); });
    return open;
}

// Clears the pointer the constructor handed over, so the ad controller is not left with a dead
// view. It clears whatever is registered, so this popup must be gone before another is built.
PopupAdGiftsController::~PopupAdGiftsController() { adv_.SetAdGiftsView(nullptr); }

void PopupAdGiftsController::OnShown() {
    DrawGiftsData();
    // Read from the zone at each showing, since the count stands still while hidden. If the time
    // has already run out, the next Update changes the offers.
    secondsLeft_ = zone_.GetSecondsLeft();
    ShowTimeLeft();
}

void PopupAdGiftsController::Update(double delta) {
    // secondsLeft_ starts at 0, so without this check an update before the first showing would
    // change the gifts at once.
    if (!GetNode().IsActiveInHierarchy()) return;
    // The end is one second, not zero: from 1.2 a step of 0.5 leaves 0.7, still drawn as 1, and
    // the following update changes the gifts instead of showing 0.
    if (secondsLeft_ > 1) {
        secondsLeft_ -= delta;
        ShowTimeLeft();
        return;
    }
    ChangeGifts();
}

// A save that refused the new hour leaves no refresh time: the count starts over all the
// same, rather than drawing and writing again every frame.
void PopupAdGiftsController::ChangeGifts() {
    zone_.ChangeGifts();
    DrawGiftsData();
    // The period is in hours and the count in seconds, so a period of 2 would start it at 7200 or
    // more. Taking the larger value also keeps Update from coming straight back here.
    secondsLeft_ = std::max(zone_.GetSecondsLeft(), GameParams::giftZoneUpdatePeriod * kSecondsPerHour);
    ShowTimeLeft();
}

void PopupAdGiftsController::ShowTimeLeft() {
    if (Node* timer = nodes_.timer.Get())
        timer->SetTextParam(kTimeParam, timedjob::CountdownText(std::round(secondsLeft_)));
}

void PopupAdGiftsController::DrawGiftsData() {
    const int points = zone_.GetAdWatchPoints();
    if (Node* label = nodes_.points.Get()) label->SetLabel("x " + std::to_string(points));
    Node* units = nodes_.units.Get();
    if (!units) return;
    for (Node* unit : units->Children()) unit->Destroy();
    // Points and gifts are read once per draw, so the counter and the bars of the units agree.
    // Positions passed on count from 1, not from 0.
    const AdGifts gifts = zone_.GetGifts();
    for (std::size_t i = 0; i < gifts.list.size(); ++i)
        DrawUnit(*units, gifts.list[i], static_cast<int>(i) + 1, points);
}

// The claim button's action is chosen here, as the claim itself answers: an offer it refuses
// sounds and says how many points are lacking, as the bar shows how far they are from its price.
void PopupAdGiftsController::DrawUnit(Node& units, const AdGift& gift, int positionId, int points) {
    Node& unit = units.CreateChild("Gift" + std::to_string(positionId));
    // Spreads the units over the list's full width, with no gap outside the first and the last.
    // Four units would take 784 of the 880, leaving 96 for both margins and three gaps. Wider
    // units or margins can turn the gap negative.
    constexpr float gap = (kWidth - 2 * look::kMargin - AdGiftZone::kOffers * kUnitWidth) / (AdGiftZone::kOffers - 1);
    unit.SetRect(static_cast<float>(positionId - 1) * (kUnitWidth + gap), 0, kUnitWidth, kUnitHeight);
    unit.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    TextStyle nameStyle = look::Style(look::kCaptionSize, look::kText, HAlign::Center, true);
    nameStyle.wrap = true;
    Node& name = AddCaption(unit, "NameText", gift.name, nameStyle, look::kGrid, 48);
    // A name is either a text key or the words themselves. The label is made with the raw name,
    // and a key then takes its place.
    if (ad_gift::IsNameKey(gift.name)) name.SetTextKey(gift.name);
    Node& picture = unit.CreateChild("Logo");
    picture.SetRect((kUnitWidth - kPictureSize) / 2, 60, kPictureSize, kPictureSize);
    picture.SetPicture(gift.logo);
    picture.GetImage()->raycastTarget = false;
    AddCaption(unit, "ValueText", "x " + Util::FormatNumber(gift.value),
               look::Style(look::kCounterSize, look::kGold, HAlign::Center, true), 172, 40);
    // The price with the points' icon, as every amount shows its unit.
    Node& priceIcon = unit.CreateChild("PriceIcon");
    // Placed around the unit's middle at 98: the icon spans 62 to 86 and the number starts at 94.
    // Both are centred on y 232, so move them together.
    priceIcon.SetRect(kUnitWidth / 2 - 36, 220, 24, 24);
    priceIcon.SetPicture("Images/Icons/ad_watch_point");
    priceIcon.GetImage()->raycastTarget = false;
    look::AddLabel(unit, "PriceText", std::to_string(gift.price),
                   look::Style(look::kBodySize, look::kActiveCrystal, HAlign::Left, true))
        .SetRect(kUnitWidth / 2 - 4, 216, kUnitWidth / 2, 32);
    // Runs for each unit at every draw, so it has to stay a question that takes no points. The
    // real claim goes through ClaimGift.
    const ActionResult tested = zone_.ClaimGift(gift, positionId, ActionMode::Test);
    const bool affordable = tested.IsDone();
    Node& bar = unit.CreateChild("Progress");
    bar.SetRect(look::kGrid * 2, 252, kUnitWidth - look::kGrid * 4, 12);
    bar.SetPicture("Images/bar_back");
    Node& fill = bar.CreateChild("Fill");
    fill.Fill();
    fill.SetPicture("Images/bar_green");
    // Cast before dividing, as whole numbers would give 0 for 3 points of 4 instead of 0.75.
    // Points beyond the price stop at 1, and a price of 0 counts as full without a division.
    fill.GetImage()->fill =
        gift.price > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(gift.price), 0.0f, 1.0f) : 1;
    Node& claim = look::AddButton(unit, kClaimButton, affordable ? "Images/btn_plain_green" : "Images/btn_plain_off",
                                  "GIFT_CLAIM");
    claim.SetRect(look::kGrid * 2, kUnitHeight - look::kGrid * 2 - look::size::kPrimaryButton,
                  kUnitWidth - look::kGrid * 4, look::size::kPrimaryButton);
    if (!affordable) {
        claim.SetButton([this, tested] { RefuseGift(tested); });
        return;
    }
    // The gift is captured by value: the list it comes from is local to DrawGiftsData and gone by
    // the time of the tap.
    claim.SetButton([this, gift, positionId] { ClaimGift(gift, positionId); });
}

// The offer passed its test when drawn, but the claim can still be refused. The units are then
// drawn again, so their buttons follow the zone's present answer. The coin list is redrawn after a
// coin or bitcoin gift, if the screen gave one.
void PopupAdGiftsController::ClaimGift(const AdGift& adGift, int positionId) {
    sounds_.PlayBtnClickSuccess();
    const ActionResult claimed = adv_.ClaimGift(adGift, positionId);
    if (!claimed.IsDone()) {
        sounds_.PlayBtnClickFailure();
        DrawGiftsData();
        return;
    }
    const bool coin = adGift.type == ad_gift::kCoin || adGift.type == ad_gift::kBitcoin;
    if (coin && coinList_) coinList_->DrawCryptaList();
}

// The units are drawn again whenever the points change, so the answer given at drawing holds.
void PopupAdGiftsController::RefuseGift(const ActionResult& refused) {
    // Other refusals than too few points make the sound but show no message.
    sounds_.PlayBtnClickFailure();
    if (refused.outcome == ActionOutcome::NotEnough)
        MessagePopups::ShowRefusal(GetNode(), MessagePopups::kNotEnoughPoints, refused);
}

void PopupAdGiftsController::PlayAdWatchPoint() {
    sounds_.PlayBtnClickSuccess();
    adv_.PlayAdWatchPoint(requester_);
}

void PopupAdGiftsController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    // Needs an overlay reachable from the popup; without one the tap only sounds. ClosePopup
    // depends on it in the same way.
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupAdGiftsController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

}  // namespace dv
