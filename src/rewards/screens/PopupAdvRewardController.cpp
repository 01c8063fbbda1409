/*
 * Shows the rewards a video paid as animated rows in a scrolling list. The ad controller calls in
 * through the view registered by the constructor: ShowRewards empties the list, turns each reward
 * into a row and then brings up the popup. Every row passes through Landed, which starts its
 * count-up and sparks. Those tweens can outlast the nodes they work on, so their callbacks hold
 * node references and look them up again before use.
 */
#include "rewards/screens/PopupAdvRewardController.h"

#include <cmath>
#include <numbers>

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 520;
constexpr float kHeight = 456;
constexpr float kListTop = 88;
constexpr float kLogoSize = 64;
constexpr float kRowHeight = 80;
constexpr double kCountUpSeconds = 0.4;
constexpr int kSparks = 8;
constexpr float kSparkSize = 10;
constexpr float kSparkReach = 56;
constexpr double kSparkSeconds = 0.5;

// Anchored to both sides of the list, so the width follows it while the height stays at 80.
// Returns the row so that the caller can animate it.
Node& AddRow(Node& list, const std::string& logo, const std::string& amount) {
    Node& row = list.CreateChild("Reward");
    Placement& place = row.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {0, 0};
    place.offsetMax = {0, kRowHeight};
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& picture = row.CreateChild(PopupAdvRewardController::kLogo);
    picture.SetRect(look::kGrid * 2, (kRowHeight - kLogoSize) / 2, kLogoSize, kLogoSize);
    picture.SetPicture(logo);
    picture.GetImage()->raycastTarget = false;
    Node& text = look::AddLabel(row, PopupAdvRewardController::kAmountText, amount,
                                look::Style(look::kCounterSize, look::kGold, HAlign::Left, true));
    text.GetPlacement().offsetMin = {look::kGrid * 5 + kLogoSize, 0};
    text.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    return row;
}

}  // namespace

Node& PopupAdvRewardController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    const float inner = kWidth - 2 * look::kMargin;
    look::AddKeyLabel(popup, "Title", "REWARD_TITLE", look::Style(look::kTitleSize, look::kText, HAlign::Center, true))
        .SetRect(look::kMargin, look::kMargin, inner, 48);
    // What remains between the title area and the button, with a margin above and below the
    // button. Further rows scroll, so the popup's height does not depend on the number of rewards.
    const float listHeight = kHeight - kListTop - look::size::kPrimaryButton - 2 * look::kMargin;
    Node& list = popup.CreateChild(kRewardList);
    list.SetRect(look::kMargin, kListTop, inner, listHeight);
    list.SetScrollList({look::kGrid, 0});
    auto& controller =
        popup.AddController<PopupAdvRewardController>(context.advController, context.cryptaData, context.kit, list);
    popup_look::AddOkButton(popup, kWidth, kHeight).SetButton([&controller] { controller.ClosePopup(); });
    popup.SetActive(false);
    return popup;
}

// The screen goes before the next one is built, so no newer popup is registered yet.
PopupAdvRewardController::~PopupAdvRewardController() { adv_.SetRewardPopup(nullptr); }

void PopupAdvRewardController::OnShown() { sounds_.PlayRewardSound(); }

void PopupAdvRewardController::ShowRewards(const AdvReward& reward) {
    // Emptied first, so a payment arriving while an earlier one is still open replaces its rows. A
    // reward without rows still opens the popup, with an empty list.
    ClearRewards();
    for (const RewardRow& row : reward.value) AddRewardRow(row);
    ShowPopup();
}

void PopupAdvRewardController::AddRewardRow(const RewardRow& row) {
    // There is no default: a kind added to the enum gets no row until it has a case here. A watch
    // point is always shown as 1, whatever amount the row carries.
    switch (row.kind) {
        case RewardRow::Kind::Coin: AddCoinRow(row.coinId, row.amount); return;
        case RewardRow::Kind::Money: AddAmountRow(kMoneyLogo, row.amount, " $"); return;
        case RewardRow::Kind::Energy: AddAmountRow(kEnergyLogo, row.amount, ""); return;
        case RewardRow::Kind::AdWatchPoint: AddAmountRow(kAdWatchPointLogo, 1, ""); return;
        case RewardRow::Kind::AdGift: AddAmountRow(row.logo, row.amount, ""); return;
    }
}

void PopupAdvRewardController::AddAmountRow(const std::string& logo, double amount, const std::string& unit) {
    Node* list = rewardList_.Get();
    if (!list) return;
    // Landed writes the same "x " + number + unit while counting. Change the format in both
    // places, or the label jumps when the count ends.
    Landed(AddRow(*list, logo, "x " + Util::FormatNumber(amount) + unit), amount, unit);
}

// What was paid counts up from nothing and throws a few sparks off its picture; both
// tweens die with the row.
void PopupAdvRewardController::Landed(Node& row, double amount, const std::string& unit) {
    // The row was just made by AddRow: its amount is there, or that builder is wrong.
    Node* text = &Require(row, kAmountText);
    // Kept before the tween starts overwriting the label. Putting it back at the end makes the row
    // finish on exactly the text it was built with.
    const std::string final = text->GetText()->text;
    NodeRef label = *text;
    Tweens& tweens = ui_.GetTweens();
    // The amount and unit are copied into the callback, as the unit may be a caller's temporary.
    // OutQuad runs fast and then slows: halfway, at 0.2 s, t is 0.75, so 1000 already reads as
    // 750.
    tweens.Play(Tween::Value(0, 1, kCountUpSeconds,
                             [label, amount, unit](float t) {
                                 if (Node* node = label.Get())
                                     node->SetLabel("x " + Util::FormatNumber(amount * t) + unit);
                             })
                    .SetEase(Ease::OutQuad)
                    .SetTarget(*text)
                    .OnComplete([label, final] {
                        if (Node* node = label.Get()) node->SetLabel(final);
                    }));
    const float centre = look::kGrid * 2 + kLogoSize / 2;
    // The sparks start centred on the picture and part evenly, 45 degrees from one to the next: i
    // = 1 gives about (39.6, 39.6) and i = 2 gives (0, 56). A corner radius of half the size makes
    // each one round.
    for (int i = 0; i < kSparks; ++i) {
        Node& spark = row.CreateChild("Spark");
        spark.SetRect(centre - kSparkSize / 2, (kRowHeight - kSparkSize) / 2, kSparkSize, kSparkSize);
        spark.SetBackground({look::kGold, kSparkSize / 2});
        const double angle = 2 * std::numbers::pi * i / kSparks;
        const Vec2 to{static_cast<float>(std::cos(angle)) * kSparkReach,
                      static_cast<float>(std::sin(angle)) * kSparkReach};
        tweens.Play(Tween::MoveTo(spark, to, kSparkSeconds).SetEase(Ease::OutQuad));
        // Same length as the move but with the opposite easing: after 0.25 s a spark has made
        // three quarters of its move and lost only a quarter of its opacity. It is destroyed once
        // faded, so sparks do not pile up in the row.
        tweens.Play(Tween::FadeTo(spark, 0, kSparkSeconds).SetEase(Ease::InQuad).OnComplete([ref = NodeRef(spark)] {
            if (Node* node = ref.Get()) node->Destroy();
        }));
    }
}

void PopupAdvRewardController::ClearRewards() {
    Node* list = rewardList_.Get();
    if (!list) return;
    for (Node* row : list->Children()) row->Destroy();
    // Otherwise a list scrolled down last time would open with its first rows out of view.
    list->GetScrollList()->scrollY = 0;
}

void PopupAdvRewardController::AddCoinRow(int coinId, double amount) {
    Node* list = rewardList_.Get();
    const Crypta* coin = crypta_.FindCoinData(coinId);
    // A coin id the market does not know gives no row; the other rewards are still shown.
    if (!list || !coin) return;
    Landed(AddRow(*list, "Images/CryptaAdv/logo_" + coin->GetCode(), "x " + Util::FormatNumber(amount)), amount, "");
}

void PopupAdvRewardController::ShowPopup() {
    // Without an overlay the popup is switched on directly, so a reward still appears. ClosePopup
    // mirrors both branches.
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ShowPopupOnly(GetNode());
    else
        GetNode().SetActive(true);
}

void PopupAdvRewardController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ClosePopupOnly(GetNode());
    else
        GetNode().SetActive(false);
}

}  // namespace dv
