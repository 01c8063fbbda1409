#include "kit/MessagePopups.h"

#include <iterator>

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/PopupNextLevelNotEnoughMoneyController.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

using Kind = MessagePopupKind;
using Sound = CloseSound;

const Node* SceneTop(const Node& anyNode) {
    const Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return top;
}

// How a shortfall of each currency shows: its icon beside the amount, and the unit after it.
struct ShortfallLook {
    Currency currency;
    const char* icon;
    const char* unit;
};
constexpr ShortfallLook kShortfallLooks[] = {
    {Currency::Money, "Images/Icons/money", " $"},
    {Currency::Crystals, "Images/crystal_icon", ""},
    {Currency::Batteries, "Images/Icons/batteries", ""},
    {Currency::Bitcoin, "Images/Crypta/coin_btc", ""},
    {Currency::WatchPoints, "Images/Icons/ad_watch_point", ""},
};

constexpr float kShortfallTop = 192;
constexpr float kShortfallHeight = 36;
constexpr float kShortfallIcon = 32;

// Between the text and the OK button; the amount starts just right of the middle, so a
// short amount with its icon stands about centred.
void AddShortfall(Node& window) {
    Node& line = window.CreateChild("Shortfall");
    line.SetRect(0, kShortfallTop, popup_look::kWidth, kShortfallHeight);
    Node& icon = line.CreateChild("Icon");
    icon.SetRect(popup_look::kWidth / 2 - 64, (kShortfallHeight - kShortfallIcon) / 2, kShortfallIcon, kShortfallIcon);
    look::AddLabel(line, "Amount", "", look::Style(look::kCounterSize, look::kGold, HAlign::Left, true))
        .SetRect(popup_look::kWidth / 2 - 24, 0, popup_look::kWidth / 2, kShortfallHeight);
    line.SetActive(false);
}

const ShortfallLook* FindShortfallLook(Currency currency) {
    for (const ShortfallLook& look : kShortfallLooks)
        if (look.currency == currency) return &look;
    return nullptr;
}

void DrawShortfall(Node& popup, const ActionResult& result) {
    Node* line = popup.FindPath(MessagePopups::kShortfall);
    if (!line) return;
    const ShortfallLook* shown =
        result.outcome == ActionOutcome::NotEnough ? FindShortfallLook(result.lacking) : nullptr;
    line->SetActive(shown != nullptr);
    if (!shown) return;
    if (Node* icon = line->Find("Icon")) icon->SetPicture(shown->icon);
    if (Node* amount = line->Find("Amount")) amount->SetLabel("-" + Util::FormatNumber(result.shortBy) + shown->unit);
}

MessagePopupController& AttachController(Node& popup, const MessagePopups::Entry& entry, GameSoundsController& sounds) {
    if (std::string_view(entry.name) == MessagePopups::kNextLevelNotEnoughMoney)
        return popup.AddController<PopupNextLevelNotEnoughMoneyController>(sounds, Require(popup, "Window/Text"));
    return popup.AddController<MessagePopupController>(sounds, entry.kind, entry.closeSound);
}

}  // namespace

// Who shows each popup: the item shop (not enough money), the lab and battery sets
// (crystals), the workers panel (hire, next level), the lab (maximum, locked), the
// battery screen (fewer than ten), the ad gifts (watch points), screen controls (the rest).
const MessagePopups::Entry MessagePopups::kTable[] = {
    // name                       kind           close sound          title key                    text key
    {kNotEnoughMoney, Kind::Front, Sound::None, "NOT_ENOUGH_MONEY_TITLE",
     "NOT_ENOUGH_MONEY_TEXT"},  // PopupNotEnoughMoneyController
    {kNotEnoughCrystals, Kind::Front, Sound::BeforeHiding, "NOT_ENOUGH_CRYSTALS_TITLE",
     "NOT_ENOUGH_CRYSTALS_TEXT"},  // PopupNotEnoughCrystalsController
    {kNotEnoughCrystalsShort, Kind::Front, Sound::AfterHiding, "NOT_ENOUGH_CRYSTALS_TITLE",
     "NOT_ENOUGH_CRYSTALS_TEXT"},  // NotEnoughCrystalsContoller
    {kNotEnoughResources, Kind::Front, Sound::None, "NOT_ENOUGH_RESOURCES_TITLE",
     "NOT_ENOUGH_RESOURCES_TEXT"},  // PopupNotEnoughResourcesController
    {kNotEnoughPoints, Kind::Front, Sound::BeforeHiding, "NOT_ENOUGH_POINTS_TITLE", "NOT_ENOUGH_POINTS_TEXT"},
    {kCantHireNewWorker, Kind::Front, Sound::BeforeHiding, "CANT_HIRE_TITLE",
     "CANT_HIRE_TEXT"},  // PopupCantHireNewWorkerController
    {kMaxUpgradeReached, Kind::Front, Sound::BeforeHiding, "MAX_UPGRADE_TITLE",
     "MAX_UPGRADE_TEXT"},  // PopupMaxUpgradeReachedController
    {kNextLevelNotEnoughMoney, Kind::Front, Sound::BeforeHiding, "NOT_ENOUGH_MONEY_TITLE",
     "NEXT_LEVEL_PRICE_TEXT"},  // PopupNextLevelNotEnoughMoneyController
    {kLabNotAvail, Kind::Front, Sound::None, "LAB_LOCKED_TITLE", "LAB_LOCKED_TEXT"},  // PopupLabNotAvailController
    {kLessThenTen, Kind::Front, Sound::AfterHiding, "LESS_THAN_TEN_TITLE",
     "LESS_THAN_TEN_TEXT"},                                                              // LessThenTenController
    {kNoAdvAvail, Kind::Overlay, Sound::None, "NO_ADV_TITLE", "NO_ADV_TEXT"},            // PopupNoAdvAvail
    {kAdvLoading, Kind::Overlay, Sound::None, "ADV_LOADING_TITLE", "ADV_LOADING_TEXT"},  // PopupAdvLoadingController
};
const std::size_t MessagePopups::kCount = std::size(MessagePopups::kTable);

Node& MessagePopups::Build(Node& sceneRoot, GameSoundsController& sounds) {
    Node& layer = sceneRoot.CreateChild(kLayerName);
    layer.Fill();
    for (const Entry& entry : kTable) {
        Node& popup = popup_look::BuildModal(layer, entry.name, entry.titleKey, entry.textKey);
        AddShortfall(*popup.Find("Window"));
        MessagePopupController& controller = AttachController(popup, entry, sounds);
        Require(popup, OverlayController::kCloseButton).SetButton([&controller] { controller.ClosePopup(); });
    }
    return layer;
}

Node* MessagePopups::Find(const Node& anyNode, std::string_view name) {
    // Anywhere on the screen: one shown through the overlay sits there until closed.
    return SceneTop(anyNode)->Find(name);
}

bool MessagePopups::Show(const Node& anyNode, std::string_view name) { return ShowRefusal(anyNode, name, {}); }

bool MessagePopups::ShowRefusal(const Node& anyNode, std::string_view name, const ActionResult& refused) {
    Node* popup = Find(anyNode, name);
    if (!popup) return false;
    DrawShortfall(*popup, refused);
    popup->SetActive(true);
    return true;
}

Node* MessagePopups::TopShown(const Node& layer) {
    const std::vector<Node*> popups = layer.Children();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->IsActiveSelf()) return *it;
    return nullptr;
}

}  // namespace dv
