/*
 * Draws the grid of battery cards and rebuilds it whole on each change. DrawBatteryList completes
 * ended upgrades, destroys the old cards and builds new ones from the stock and the stored ends;
 * the cards call back into it through the Screen from EntryScreen. The list registers itself with
 * the video controller in Start and withdraws in its destructor.
 */
#include "batteries/screens/BatteryListController.h"

#include "batteries/BatteryUpgrade.h"
#include "core/GameDataController.h"
#include "kit/GridCells.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

// Three by three gives nine cells, one for each level up to the top one, so every level can be
// shown at once.
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kGap = look::kGrid;

Node& AddNotice(Node& list) {
    Node& notice = list.CreateChild(BatteryListController::kNoBatteries);
    notice.Fill();
    Node& icon = notice.CreateChild("Icon");
    Placement& place = icon.GetPlacement();
    place.anchorMin = place.anchorMax = {0.5f, 0.5f};
    place.offsetMin = {-48, -112};
    place.offsetMax = {48, -16};
    icon.SetPicture("Images/battery_slot");
    icon.GetImage()->raycastTarget = false;
    Node& text = look::AddKeyLabel(notice, "Text", "BATTERY_NONE", look::Style(look::kBodySize, look::kTextMuted));
    text.Fill();
    text.GetPlacement().offsetMin.y = 220;
    text.GetPlacement().offsetMax.y = -120;
    // Hidden until a draw finds nothing to list.
    notice.SetActive(false);
    return notice;
}

}  // namespace

Node& BatteryListController::Build(Node& panel, ScreenContext& context) {
    Node& list = panel.CreateChild(kNodeName);
    list.Fill(look::kGrid * 2);
    Node& grid = list.CreateChild(kGrid);
    grid.Fill();
    Node& notice = AddNotice(list);
    const Rules rules{
        {context.batteryUpgrade, context.clock, context.kit.sounds}, context.gameDataController, context.advController};
    list.AddController<BatteryListController>(rules, Nodes{grid, notice});
    return list;
}

// The screen goes before the next one is built, so no newer list is registered yet.
BatteryListController::~BatteryListController() { rules_.adv.SetBatteryList(nullptr); }

std::vector<std::string> BatteryListController::LookedUpNames() const { return {MessagePopups::kLessThenTen}; }

void BatteryListController::Start() {
    rules_.adv.SetBatteryList(this);
    DrawBatteryList();
}

void BatteryListController::OnShown() {
    // Showing the list before Start draws nothing, as Start makes the first draw itself.
    if (IsStarted()) DrawBatteryList();
}

void BatteryListController::CheckUpgradeList() { rules_.entries.upgrades.CheckUpgradeList(); }

void BatteryListController::DrawBatteryList() {
    Node* grid = nodes_.grid.Get();
    if (!grid) return;
    // Has to run before the stock and ends are read, or the new cards would show an ended upgrade
    // as running and miss the battery it gave.
    CheckUpgradeList();
    for (Node* entry : grid->Children()) entry->Destroy();
    const std::vector<int> stock = rules_.data.GetBatteryList();
    const std::vector<std::string> ends = rules_.data.GetUpgradeList();
    int slot = 0;
    for (int level = 1; level <= BatteryUpgrade::topLevel; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        // A stored list shorter than nine levels counts as no stock and no upgrade for the rest,
        // instead of being read past its end.
        const int amount = index < stock.size() ? stock[index] : 0;
        const std::string end = index < ends.size() ? ends[index] : std::string();
        // A level with exactly ten batteries drops to 0 when its upgrade starts, but its end is
        // set, so its card stays to show the countdown.
        if (amount == 0 && end.empty()) continue;
        // The slot advances only for levels shown, so holding just levels 2 and 5 fills the first
        // two cells without gaps.
        PlaceInGrid(BatteryController::Build(*grid, rules_.entries, EntryScreen(), level, amount, end), slot++,
                    kColumns, kRows, kGap);
    }
    if (Node* notice = nodes_.noBatteriesToUpgrade.Get()) notice->SetActive(slot == 0);
}

BatteryController::Screen BatteryListController::EntryScreen() {
    return {
        [this] { DrawBatteryList(); },
        [this](const ActionResult& refused) {
            MessagePopups::ShowRefusal(GetNode(), MessagePopups::kLessThenTen, refused);
        },
        [this](int level) { rules_.adv.PlayInstantUpgradeAdv(level, requester_); },
    };
}

// Reads the cards from the grid's children at each call; the pointers hold only until the next
// redraw.
std::vector<BatteryController*> BatteryListController::Entries() const {
    std::vector<BatteryController*> entries;
    if (Node* grid = nodes_.grid.Get())
        for (Node* entry : grid->Children())
            if (auto* controller = entry->GetController<BatteryController>()) entries.push_back(controller);
    return entries;
}

}  // namespace dv
