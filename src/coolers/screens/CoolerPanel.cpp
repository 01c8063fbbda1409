#include "coolers/screens/CoolerPanel.h"

#include "coolers/CoolerData.h"
#include "coolers/CoolerTable.h"
#include "core/NumberText.h"
#include "core/Util.h"
#include "platform/ui/Node.h"
#include "ui/kit/GridCells.h"
#include "ui/kit/Look.h"

namespace dv {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kGap = 12;
constexpr float kPictureSize = 80;
constexpr float kTextX = look::kGrid * 2 + kPictureSize + look::kGrid * 2;
constexpr float kInset = look::kGrid * 2;
constexpr float kLevelWidth = 150;
constexpr float kBottomLineY = 86;
constexpr float kLineHeight = 26;
// Their value is a factor on prices, 0 meaning prices as they are.
constexpr int kCheapWorkers = 5;
constexpr int kCheapItems = 7;

// Placed from `left` to `rightInset` short of the card's right edge, so it grows with the card.
Node& Span(Node& node, float left, float rightInset, float y, float height) {
    Placement& place = node.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {left, y};
    place.offsetMax = {-rightInset, y + height};
    return node;
}

void AddPicture(Node& card, int id) {
    Node& picture = card.CreateChild("Icon");
    Placement& place = picture.GetPlacement();
    place.anchorMin = place.anchorMax = {0, 0.5f};
    place.offsetMin = {look::kGrid * 2, -kPictureSize / 2};
    place.offsetMax = {look::kGrid * 2 + kPictureSize, kPictureSize / 2};
    picture.SetPicture("Images/power_station_" + std::to_string(id));
    picture.GetImage()->raycastTarget = false;
}

void AddCard(Node& grid, const Cooler& cooler, int slot) {
    const int id = cooler.GetIndex();
    Node& card = grid.CreateChild("Cooler_" + std::to_string(id));
    PlaceInGrid(card, slot, kColumns, kRows, kGap);
    card.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    AddPicture(card, id);

    const CoolerTable::Names& names = CoolerTable::GetNames(id);
    Node& title = look::AddKeyLabel(card, "Title", std::string(names.titleKey),
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    Span(title, kTextX, kInset, 8, 30);
    TextStyle effect = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left);
    effect.wrap = true;
    effect.vAlign = VAlign::Top;
    Span(look::AddKeyLabel(card, "Effect", std::string(names.textKey), effect), kTextX, kInset, 38, 46);

    Node& level = look::AddKeyLabel(card, "Level", CoolerPanel::kLevelKey,
                                    look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Left, true));
    level.SetTextParam(CoolerPanel::kLevelParam, std::to_string(cooler.GetLevel()));
    level.SetTextParam(CoolerPanel::kMaxLevelParam, std::to_string(CoolerData::highestLevel));
    level.SetRect(kTextX, kBottomLineY, kLevelWidth, kLineHeight);
    Node& value = look::AddLabel(card, "UpgradeAmount", CoolerPanel::ValueText(cooler),
                                 look::Style(look::kCaptionSize, look::kGold, HAlign::Right, true));
    Span(value, kTextX + kLevelWidth + look::kGrid, kInset, kBottomLineY, kLineHeight);
}

}  // namespace

Node& CoolerPanel::Build(Node& panel, const CoolerData& coolers) {
    Node& grid = panel.CreateChild(kGrid);
    grid.Fill(look::kGrid * 2);
    int slot = 0;
    for (const auto& [id, cooler] : coolers.GetCoolerList()) AddCard(grid, cooler, slot++);
    return grid;
}

std::string CoolerPanel::ValueText(const Cooler& cooler) {
    const double value = cooler.GetCurrentUpgradeData();
    const int id = cooler.GetIndex();
    if (id != kCheapWorkers && id != kCheapItems) return ToNumberText(value) + "%";
    return "\xC3\xB7" + Util::FormatNumber(value == 0 ? 1 : 1 / value);
}

}  // namespace dv
