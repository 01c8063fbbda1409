/*
 * Builds and runs one coin's row among the bonus-mining upgrades. Build creates the parts, hands
 * them to the controller as NodeRefs, wires the two buy buttons and fills in the figures with
 * UpdateBonusCryptaData. After that only the affordability is checked frame by frame, by a test
 * run of the purchase that picks which button shows. A successful purchase changes the figures by
 * having the list redraw all its rows, this one included; a refused one ends in Refused.
 */
#include "market/screens/BonusCryptaControllerNew.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "market/BonusMiningPurchase.h"
#include "market/CryptaData.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kRowHeight = look::kRowHeight;
constexpr float kBarX = 76;
constexpr float kBarY = 36;
constexpr float kBarHeight = 14;
constexpr float kButtonWidth = 188;
constexpr Color kGain{0x7F, 0xD8, 0x5A, 255};

// Figures as plain text, without the short form: 15 significant digits, so the shown
// 72.8 is not 72.80000000000001.
std::string Plain(double value) { return fmt::format("{:.15g}", value); }

// Halves go to the even neighbour, as the shop has always rounded these figures.
double RoundHalfEven(double value, int decimals) {
    // nearbyint follows the current floating-point rounding mode, which by default sends halves to
    // the even neighbour: with no decimals 110.5 becomes 110 and 111.5 becomes 112. std::round
    // would give 111 for the first.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and a plain char may be negative. It works byte by byte, so in the default C
    // locale letters outside ASCII stay as they are.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The background and both fills share this one rectangle, so their fill fractions can be compared
// directly.
Node& AddBar(Node& row, const char* name, const char* picture) {
    Node& bar = row.CreateChild(name);
    bar.SetRect(kBarX, kBarY, BonusCryptaControllerNew::kBarWidth, kBarHeight);
    bar.SetPicture(picture);
    return bar;
}

Node& AddRightButton(Node& row, const char* name, const char* picture) {
    Node& button = look::AddButton(row, name, picture, "UPGRADE_MINING");
    // Anchored to the row's top right corner, so the button keeps its size and its gap of 8 when
    // the row's width changes. Both buy buttons get the same place, and swapping them looks like
    // one button changing its state.
    button.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 8, 8}, {-8, 8 + look::size::kPrimaryButton}};
    return button;
}

}  // namespace

BonusCryptaControllerNew& BonusCryptaControllerNew::Build(Node& parent, BonusCryptaListController& list,
                                                          const Rules& rules, int cryptaId, int step) {
    Node& row = parent.CreateChild(BonusCryptaListController::kRowPrefix + std::to_string(cryptaId));
    // Inset like the list's padding: a list pads only above and below its rows.
    row.SetRect(look::kGrid * 2, 0, 0, kRowHeight);
    // Ties the right edge to the parent's, so the row stretches with the list and the zero width
    // given above doesn't count.
    row.GetPlacement().anchorMax.x = 1;
    row.GetPlacement().offsetMax.x = -look::kGrid * 2;
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Nodes nodes;
    Node& icon = row.CreateChild("Icon");
    icon.SetRect(8, 8, 56, 56);
    nodes.icon = icon;
    Node& name = look::AddLabel(row, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    name.SetRect(kBarX, 2, 360, 32);
    nodes.name = name;
    Node& level =
        look::AddKeyLabel(row, "Level", "BONUS_LEVEL", look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    level.SetRect(kBarX + 370, 2, 200, 32);
    nodes.level = level;
    AddBar(row, "BarBack", "Images/bar_back");
    nodes.scrollbarGreen = AddBar(row, "ScrollbarGreen", "Images/bar_green");
    nodes.scrollbarBlue = AddBar(row, "ScrollbarBlue", "Images/bar_blue");
    Node& current =
        look::AddLabel(row, "CurProgress", "", look::Style(look::kBodySize, look::kGold, HAlign::Left, true));
    current.SetRect(kBarX + kBarWidth + 12, 22, 130, 40);
    nodes.curProgress = current;
    Node& progress = look::AddLabel(row, "Progress", "", look::Style(look::kCaptionSize, kGain, HAlign::Left, true));
    progress.SetRect(kBarX, kBarY + kBarHeight, 140, 22);
    nodes.progress = progress;
    Node& logo = row.CreateChild("CoinLogo");
    logo.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 52, 22}, {-kButtonWidth - 24, 50}};
    nodes.coinLogo = logo;
    Node& price = look::AddLabel(row, "Price", "", look::Style(look::kBodySize, look::kGold, HAlign::Right, true));
    price.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 210, 8}, {-kButtonWidth - 60, 64}};
    nodes.price = price;
    Node& avail = AddRightButton(row, kUpgradeAvailButton, "Images/btn_plain_green");
    nodes.upgradeAvailBtn = avail;
    nodes.upgradeAvailText = Require(avail, "Text");
    Node& notAvail = AddRightButton(row, "UpgradeNotAvailBtn", "Images/btn_plain_off");
    nodes.upgradeNotAvailBtn = notAvail;
    nodes.upgradeNotAvailText = Require(notAvail, "Text");
    // The controller comes after all the parts because it takes over the filled Nodes; the button
    // handlers come after the controller because they refer to it.
    auto& controller = row.AddController<BonusCryptaControllerNew>(list, rules, std::move(nodes), cryptaId, step);
    avail.SetButton([&controller] { controller.BuyUpgradeAvail(); });
    notAvail.SetButton([&controller] { controller.BuyUpgradeNotAvail(); });
    controller.UpdateBonusCryptaData();
    return controller;
}

// One step adds level + 1 to the multiplicator. Ten steps add the sum of level + 1 to level + 10,
// which is 10 * level + 55: at level 3 one step gives 4, and ten give 4 + 5 + ... + 13 = 85. Any
// step other than 10 counts as a single one.
double BonusCryptaControllerNew::StepGain(int step, double level) { return step == 10 ? 10 * level + 55 : level + 1; }

std::string BonusCryptaControllerNew::ProgressText(int step, double level, double multiplicator) {
    // At level 3 this is 85 * 1.3 = 110.5, shown as "+ 110" after rounding to the even whole
    // number. The multiplicator plays no part here.
    if (step == 10) return "+ " + Plain(RoundHalfEven(StepGain(10, level) * kShownAmountFactor, 0));
    // The multiplicator one level up, from which the present one is taken. At level 3 it is 4 * 5
    // / 2 + 1 = 11; with a present multiplicator of 7 the text is 14.3 - 9.1, "+ 5.2".
    const double next = (level + 1) * (level + 2) / 2 + 1;
    return "+ " + Plain(RoundHalfEven(next * kShownAmountFactor - multiplicator * kShownAmountFactor, 2));
}

std::string BonusCryptaControllerNew::CurrentProgressText(double multiplicator) {
    return Plain(multiplicator * kShownAmountFactor);
}

// The list makes rows only for coins that FindCoinData knows, so the lookup here counts on the
// coin being there.
Crypta& BonusCryptaControllerNew::GetCrypta() const { return rules_.crypta.GetCoinData(cryptaId_); }

double BonusCryptaControllerNew::StepPrice() const { return rules_.purchase.GetStepPrice(cryptaId_, step_); }

// Every part is the row's own child, so all live exactly as long as the row and this.
void BonusCryptaControllerNew::UpdateBonusCryptaData() {
    const Crypta& crypta = GetCrypta();
    const BonusMining& bonus = crypta.GetBonusMining();
    const double level = bonus.level;
    nodes_.icon->SetPicture("Images/Crypta/coin_" + crypta.GetCode());
    nodes_.name->SetLabel(rules_.localization.Translate("MINING_OF") + " " + Upper(crypta.GetName()));
    nodes_.curProgress->SetLabel(CurrentProgressText(bonus.multiplicator));
    // Levels are stored from 0 but shown from 1.
    nodes_.level->SetTextParam("upgrademiningamount", Plain(level + 1));
    // Each level fills one hundredth of the bar, starting from 0.05 so that level 0 already shows
    // something. Green runs 0.01 ahead of blue: at level 10 they stand at 0.16 and 0.15. Both stop
    // at 1.
    nodes_.scrollbarBlue->GetImage()->fill = std::min(1.0f, static_cast<float>(level) * 0.01f + 0.05f);
    nodes_.scrollbarGreen->GetImage()->fill = std::min(1.0f, static_cast<float>(level) * 0.01f + 0.06f);
    // Past a full bar the gain stays at the bar's end.
    const float shift = std::min(static_cast<float>(level) * kProgressShiftPerLevel, kBarWidth - 60);
    nodes_.progress->SetPosition({shift, -static_cast<float>(level) * kProgressRisePerLevel});
    nodes_.progress->SetLabel(ProgressText(step_, level, bonus.multiplicator));
    nodes_.price->SetLabel(Util::FormatNumber(StepPrice()) + " $");
    // The buttons show the bare gain in multiplicator, without the factor of 1.3 that the label
    // beside the bar includes: 4 on the button goes with "+ 5.2" there.
    const std::string gain = Plain(StepGain(step_, level));
    // Both texts are set, since either button may come up in a later frame without the figures
    // being drawn again.
    for (const NodeRef& text : {nodes_.upgradeAvailText, nodes_.upgradeNotAvailText})
        text->SetTextParam("upgrademiningamount", gain);
    // Picks the button now, so that a new row doesn't wait for its first frame to show the right
    // one.
    UpdateBuyBtnRealTime();
}

void BonusCryptaControllerNew::Update(double) { UpdateBuyBtnRealTime(); }

void BonusCryptaControllerNew::UpdateBuyBtnRealTime() {
    // Asks the purchase itself, so the button and the real buy follow the same rules. This runs
    // every frame and relies on test mode to buy nothing. Any refusal, not only a lack of money,
    // brings up the other button.
    const bool affordable = rules_.purchase.BuyBonusMining(cryptaId_, step_, ActionMode::Test).IsDone();
    nodes_.upgradeAvailBtn->SetActive(affordable);
    nodes_.upgradeNotAvailBtn->SetActive(!affordable);
    nodes_.coinLogo->SetPicture(affordable ? "Images/coin" : "Images/coin_disabled");
}

void BonusCryptaControllerNew::BuyUpgradeAvail() {
    // Shown as affordable at the last frame; a press that comes too late buys nothing.
    const ActionResult bought = rules_.purchase.BuyBonusMining(cryptaId_, step_);
    if (!bought.IsDone()) {
        Refused(bought);
        UpdateBuyBtnRealTime();
        return;
    }
    rules_.sounds.PlayBtnClickSuccess();
    // Must stay the last statement: DrawList destroys every row, including the one this controller
    // sits on, so no member may be used after it.
    list_.DrawList(step_);
}

void BonusCryptaControllerNew::BuyUpgradeNotAvail() {
    // The test run serves only to learn the reason for the refusal, which Refused then shows.
    Refused(rules_.purchase.BuyBonusMining(cryptaId_, step_, ActionMode::Test));
}

void BonusCryptaControllerNew::Refused(const ActionResult& refused) {
    rules_.sounds.PlayBtnClickFailure();
    // Only a shortage has something to explain in the popup; other refusals are answered by the
    // sound alone.
    if (refused.outcome == ActionOutcome::NotEnough)
        MessagePopups::ShowRefusal(GetNode(), MessagePopups::kNotEnoughMoney, refused);
}

}  // namespace dv
