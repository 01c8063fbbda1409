#include "market/screens/BonusCryptaControllerNew.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "core/GameDataController.h"
#include "core/Util.h"
#include "market/CryptaData.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"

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
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

Node& AddBar(Node& row, const char* name, const char* picture) {
    Node& bar = row.CreateChild(name);
    bar.SetRect(kBarX, kBarY, BonusCryptaControllerNew::kBarWidth, kBarHeight);
    bar.SetPicture(picture);
    return bar;
}

Node& AddRightButton(Node& row, const char* name, const char* picture) {
    Node& button = look::AddButton(row, name, picture, "UPGRADE_MINING");
    button.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 8, 8}, {-8, 8 + look::kButtonHeight}};
    return button;
}

}  // namespace

Node& BonusCryptaControllerNew::BuildRow(Node& parent, int cryptaId) {
    Node& row = parent.CreateChild(BonusCryptaListController::kRowPrefix + std::to_string(cryptaId));
    // Inset like the list's padding: a list pads only above and below its rows.
    row.SetRect(look::kGrid * 2, 0, 0, kRowHeight);
    row.GetPlacement().anchorMax.x = 1;
    row.GetPlacement().offsetMax.x = -look::kGrid * 2;
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    row.CreateChild("Icon").SetRect(8, 8, 56, 56);
    look::AddLabel(row, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left, true)).SetRect(kBarX, 2, 360, 32);
    look::AddKeyLabel(row, "Level", "BONUS_LEVEL", look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left))
        .SetRect(kBarX + 370, 2, 200, 32);
    AddBar(row, "BarBack", "Images/bar_back");
    AddBar(row, "ScrollbarGreen", "Images/bar_green");
    AddBar(row, "ScrollbarBlue", "Images/bar_blue");
    look::AddLabel(row, "CurProgress", "", look::Style(look::kBodySize, look::kGold, HAlign::Left, true))
        .SetRect(kBarX + kBarWidth + 12, 22, 130, 40);
    look::AddLabel(row, "Progress", "", look::Style(look::kCaptionSize, kGain, HAlign::Left, true))
        .SetRect(kBarX, kBarY + kBarHeight, 140, 22);
    Node& logo = row.CreateChild("CoinLogo");
    logo.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 52, 22}, {-kButtonWidth - 24, 50}};
    Node& price = look::AddLabel(row, "Price", "", look::Style(look::kBodySize, look::kGold, HAlign::Right, true));
    price.GetPlacement() = Placement{{1, 0}, {1, 0}, {-kButtonWidth - 210, 8}, {-kButtonWidth - 60, 64}};
    AddRightButton(row, "UpgradeAvailBtn", "Images/btn_plain_green");
    AddRightButton(row, "UpgradeNotAvailBtn", "Images/btn_plain_off");
    return row;
}

double BonusCryptaControllerNew::StepGain(int step, double level) {
    return step == 10 ? 10 * level + 55 : level + 1;
}

std::string BonusCryptaControllerNew::ProgressText(int step, double level, double multiplicator) {
    if (step == 10) return "+ " + Plain(RoundHalfEven(StepGain(10, level) * kShownAmountFactor, 0));
    const double next = (level + 1) * (level + 2) / 2 + 1;
    return "+ " + Plain(RoundHalfEven(next * kShownAmountFactor - multiplicator * kShownAmountFactor, 2));
}

std::string BonusCryptaControllerNew::CurrentProgressText(double multiplicator) {
    return Plain(multiplicator * kShownAmountFactor);
}

Crypta& BonusCryptaControllerNew::GetCrypta() const { return list_.Context().crypta.GetCoinData(cryptaId_); }

double BonusCryptaControllerNew::StepPrice() const {
    const BonusMining& bonus = GetCrypta().GetBonusMining();
    return step_ == 1 ? bonus.step1price : bonus.step10price;
}

void BonusCryptaControllerNew::UpdateBonusCryptaData() {
    Node& row = GetNode();
    const Crypta& crypta = GetCrypta();
    const BonusMining& bonus = crypta.GetBonusMining();
    const double level = bonus.level;
    row.Find("Icon")->SetPicture("Images/Crypta/coin_" + crypta.GetCode());
    const Localization& texts = list_.Context().localization;
    row.Find("Name")->SetLabel(texts.Translate("MINING_OF") + " " + Upper(crypta.GetName()));
    row.Find("CurProgress")->SetLabel(CurrentProgressText(bonus.multiplicator));
    row.Find("Level")->SetTextParam("upgrademiningamount", Plain(level + 1));
    row.Find("ScrollbarBlue")->GetImage()->fill = std::min(1.0f, static_cast<float>(level) * 0.01f + 0.05f);
    row.Find("ScrollbarGreen")->GetImage()->fill = std::min(1.0f, static_cast<float>(level) * 0.01f + 0.06f);
    // Past a full bar the gain stays at the bar's end.
    const float shift = std::min(static_cast<float>(level) * kProgressShiftPerLevel, kBarWidth - 60);
    Node& progress = *row.Find("Progress");
    progress.SetPosition({shift, -static_cast<float>(level) * kProgressRisePerLevel});
    progress.SetLabel(ProgressText(step_, level, bonus.multiplicator));
    row.Find("Price")->SetLabel(Util::FormatNumber(StepPrice()) + " $");
    const std::string gain = Plain(StepGain(step_, level));
    for (const char* name : {"UpgradeAvailBtn", "UpgradeNotAvailBtn"}) row.Find(name)->Find("Text")->SetTextParam("upgrademiningamount", gain);
    row.Find("UpgradeAvailBtn")->SetButton([this] { BuyUpgradeAvail(); });
    row.Find("UpgradeNotAvailBtn")->SetButton([this] { BuyUpgradeNotAvail(); });
    UpdateBuyBtnRealTime();
}

void BonusCryptaControllerNew::Update(double) { UpdateBuyBtnRealTime(); }

void BonusCryptaControllerNew::UpdateBuyBtnRealTime() {
    const bool affordable = StepPrice() <= list_.Context().data.GetPlayerMoney();
    Node& row = GetNode();
    row.Find("UpgradeAvailBtn")->SetActive(affordable);
    row.Find("UpgradeNotAvailBtn")->SetActive(!affordable);
    row.Find("CoinLogo")->SetPicture(affordable ? "Images/coin" : "Images/coin_disabled");
}

void BonusCryptaControllerNew::BuyUpgradeAvail() {
    ScreenContext& context = list_.Context();
    context.kit.sounds.PlayBtnClickSuccess();
    GameDataController& data = context.data;
    const double level = GetCrypta().GetBonusMining().level;
    data.UpdatePlayerMoneyBy(-StepPrice());
    data.UpdateBonusMiningLevelList(cryptaId_, level + step_);
    CryptaData& crypta = context.crypta;
    crypta.RecalculateBonusMiningAmounts();
    crypta.RecalculateMiningAmounts();
    list_.DrawList(step_);
}

void BonusCryptaControllerNew::BuyUpgradeNotAvail() { list_.Context().kit.sounds.PlayBtnClickFailure(); }

}  // namespace dv
