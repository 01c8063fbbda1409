#include "kit/MessagePopups.h"

#include <iterator>

#include "platform/ui/Node.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/PopupNextLevelNotEnoughMoneyController.h"

namespace dv {

namespace {

using Kind = MessagePopupKind;
using Sound = CloseSound;

const Node* SceneTop(const Node& anyNode) {
    const Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return top;
}

Node* Layer(const Node& anyNode) { return SceneTop(anyNode)->Find(MessagePopups::kLayerName); }

MessagePopupController& AttachController(Node& popup, const MessagePopups::Entry& entry,
                                         GameSoundsController& sounds) {
    if (std::string_view(entry.name) == MessagePopups::kNextLevelNotEnoughMoney)
        return popup.AddController<PopupNextLevelNotEnoughMoneyController>(sounds);
    return popup.AddController<MessagePopupController>(sounds, entry.kind, entry.closeSound);
}

}  // namespace

// Who shows each popup: the item shop (not enough money), the lab and battery sets
// (crystals), the workers panel (hire, next level), the lab (maximum, locked), the
// battery screen (fewer than ten), screen controls (the rest).
const MessagePopups::Entry MessagePopups::kTable[] = {
    // name                       kind           close sound          title key                    text key
    {kNotEnoughMoney,          Kind::Front,   Sound::None,         "NOT_ENOUGH_MONEY_TITLE",     "NOT_ENOUGH_MONEY_TEXT"},      // PopupNotEnoughMoneyController
    {kNotEnoughCrystals,       Kind::Front,   Sound::BeforeHiding, "NOT_ENOUGH_CRYSTALS_TITLE",  "NOT_ENOUGH_CRYSTALS_TEXT"},   // PopupNotEnoughCrystalsController
    {kNotEnoughCrystalsShort,  Kind::Front,   Sound::AfterHiding,  "NOT_ENOUGH_CRYSTALS_TITLE",  "NOT_ENOUGH_CRYSTALS_TEXT"},   // NotEnoughCrystalsContoller
    {kNotEnoughResources,      Kind::Front,   Sound::None,         "NOT_ENOUGH_RESOURCES_TITLE", "NOT_ENOUGH_RESOURCES_TEXT"},  // PopupNotEnoughResourcesController
    {kCantHireNewWorker,       Kind::Front,   Sound::BeforeHiding, "CANT_HIRE_TITLE",            "CANT_HIRE_TEXT"},             // PopupCantHireNewWorkerController
    {kMaxUpgradeReached,       Kind::Front,   Sound::BeforeHiding, "MAX_UPGRADE_TITLE",          "MAX_UPGRADE_TEXT"},           // PopupMaxUpgradeReachedController
    {kNextLevelNotEnoughMoney, Kind::Front,   Sound::BeforeHiding, "NOT_ENOUGH_MONEY_TITLE",     "NEXT_LEVEL_PRICE_TEXT"},      // PopupNextLevelNotEnoughMoneyController
    {kLabNotAvail,             Kind::Front,   Sound::None,         "LAB_LOCKED_TITLE",           "LAB_LOCKED_TEXT"},            // PopupLabNotAvailController
    {kLessThenTen,             Kind::Front,   Sound::AfterHiding,  "LESS_THAN_TEN_TITLE",        "LESS_THAN_TEN_TEXT"},         // LessThenTenController
    {kNoAdvAvail,              Kind::Overlay, Sound::None,         "NO_ADV_TITLE",               "NO_ADV_TEXT"},                // PopupNoAdvAvail
    {kAdvLoading,              Kind::Overlay, Sound::None,         "ADV_LOADING_TITLE",          "ADV_LOADING_TEXT"},           // PopupAdvLoadingController
};
const std::size_t MessagePopups::kCount = std::size(MessagePopups::kTable);

Node& MessagePopups::Build(Node& sceneRoot, GameSoundsController& sounds) {
    Node& layer = sceneRoot.CreateChild(kLayerName);
    layer.Fill();
    for (const Entry& entry : kTable) {
        Node& popup = popup_look::BuildModal(layer, entry.name, entry.titleKey, entry.textKey);
        MessagePopupController& controller = AttachController(popup, entry, sounds);
        popup.Find(OverlayController::kCloseButton)->SetButton([&controller] { controller.ClosePopup(); });
    }
    return layer;
}

Node* MessagePopups::Find(const Node& anyNode, std::string_view name) {
    // Anywhere on the screen: one shown through the overlay sits there until closed.
    return SceneTop(anyNode)->Find(name);
}

bool MessagePopups::Show(const Node& anyNode, std::string_view name) {
    Node* popup = Find(anyNode, name);
    if (!popup) return false;
    popup->SetActive(true);
    return true;
}

Node* MessagePopups::TopShown(const Node& anyNode) {
    Node* layer = Layer(anyNode);
    if (!layer) return nullptr;
    const std::vector<Node*> popups = layer->Children();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if ((*it)->IsActiveSelf()) return *it;
    return nullptr;
}

}  // namespace dv
