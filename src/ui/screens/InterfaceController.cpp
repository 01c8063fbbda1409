/*
 * Runs the top bar that the game's screens share: it writes money, crystals and level into labels,
 * passes mining presses to the engine, opens and closes popups, and switches scenes. Start fills
 * the labels and registers the controller with the game data, and the destructor withdraws it.
 * Nodes are looked up by name on each use and a missing one is skipped, so a screen may leave out
 * parts of the bar. Room changes go through LoadScene, which refuses names that have no registered
 * scene.
 */
#include "ui/screens/InterfaceController.h"

#include <algorithm>

#include "core/GameDataController.h"
#include "core/Util.h"
#include "mining/MiningEngineController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/MessagePopups.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

InterfaceController::InterfaceController(ScreenContext& context) : context_(context), data_(context.data) {}

InterfaceController::~InterfaceController() {
    // Another screen's controller may have registered itself in the meantime; clearing without
    // this comparison would drop that newer registration.
    if (data_.GetInterfaceController() == this) data_.SetInterfaceController(nullptr);
}

std::vector<std::string> InterfaceController::LookedUpNames() const {
    return {kMoneyText, kCrystalsText, kLevelText, kNextLevelText, kGiftIcon, kLanguageFlag, OverlayController::kNodeName};
}

void InterfaceController::Start() {
    UpdatePlayerMoney();
    data_.SetInterfaceController(this);
    StartGiftAnimation();
    UpdatePlayerLevel();
    UpdateCrystalsAmount();
    ShowLabLock();
}

// Compares the current language with the last one shown, so the flag picture is set again only
// after a change.
void InterfaceController::Update(double) {
    const std::string language = context_.localization.Language();
    if (language == shownLanguage_) return;
    shownLanguage_ = language;
    if (Node* flag = GetNode().FindPath(kLanguageFlag)) flag->SetPicture("Images/Flags/flag_" + language);
}

void InterfaceController::UpdatePlayerMoney() { SetLabel(kMoneyText, Util::FormatNumber(data_.GetPlayerMoney()) + " $"); }

void InterfaceController::UpdateCrystalsAmount() {
    SetLabel(kCrystalsText, Util::FormatNumber(data_.GetPlayerActiveCrystals()));
}

// Both labels come from the level of worker 0: at level 4 the first gets parameter 4 and the
// second 5.
void InterfaceController::UpdatePlayerLevel() {
    const int level = data_.GetWorkerLevel(0);
    if (Node* label = GetNode().Find(kLevelText)) label->SetTextParam(kLevelParam, std::to_string(level));
    if (Node* label = GetNode().Find(kNextLevelText)) label->SetTextParam(kNextLevelParam, std::to_string(level + 1));
}

void InterfaceController::UpgradePlayer() { LoadScene(kUpgrade); }

void InterfaceController::MoveToRoom(const std::string& roomName) {
    // The lab is the one room with a condition; while it is locked the player gets a popup and
    // stays in the current scene.
    if (roomName == kLab && !IsLabAccessable()) {
        if (Node* popup = MessagePopups::Find(GetNode(), MessagePopups::kLabNotAvail)) ShowPopup(*popup);
        return;
    }
    LoadScene(roomName);
}

bool InterfaceController::IsLabAccessable() const {
    const std::vector<bool> purchased = data_.GetPurchasedItemList(0);
    // Keeps the iterator arithmetic below in range: a list shorter than kLabItemIndex means the
    // lab is still locked.
    if (purchased.size() < kLabItemIndex) return false;
    // The lab opens once one item from position kLabItemIndex on, counted from one, is owned. If
    // the list has exactly kLabItemIndex entries, just the last one decides.
    return std::any_of(purchased.begin() + (kLabItemIndex - 1), purchased.end(), [](bool owned) { return owned; });
}

void InterfaceController::ShowPopup(Node& popup) {
    context_.kit.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(popup);
}

void InterfaceController::ClosePopup(Node& popup) {
    context_.kit.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(popup);
}

void InterfaceController::PlayerMines(bool isFingerTouch) {
    context_.kit.sounds.PlayBtnMining();
    MiningEngineController& engine = context_.engine;
    if (isFingerTouch) {
        const auto touch = context_.kit.ui.ActiveTouch();
        // The touch can be gone by the time the press is handled; then nothing is mined, though
        // the sound has already played.
        if (!touch) return;
        engine.SetTouch({touch->x, touch->y}, true);
    } else {
        // Keeps the engine's last touch position and only marks it as not coming from a finger.
        engine.SetTouch(engine.GetTouch(), false);
    }
    engine.PlayerMines();
}

void InterfaceController::MineByKey() {
    if (!IsPopupShown()) PlayerMines(false);
}

bool InterfaceController::CloseTopPopup() {
    // Message popups are tried before the overlay's own, so one call closes one popup. The result
    // tells the caller whether anything was there to close.
    if (Node* popup = MessagePopups::TopShown(GetNode())) {
        if (auto* controller = popup->GetController<MessagePopupController>()) controller->ClosePopup();
        return true;
    }
    OverlayController* overlay = Overlay();
    return overlay && overlay->CloseTopPopup();
}

void InterfaceController::StartGiftAnimation() {
    Node* icon = GetNode().FindPath(kGiftIcon);
    if (!icon) return;
    Tween pulse = Tween::ScaleTo(*icon, {kGiftPulseScale, kGiftPulseScale}, kGiftPulseSeconds);
    // Minus one loops without end, and Yoyo runs each second pass backwards, so the icon swells
    // and shrinks until the tween is killed.
    context_.kit.ui.GetTweens().Play(std::move(pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo)));
}

void InterfaceController::ShowLabLock() {
    if (Node* lock = GetNode().FindPath(kLabLock)) lock->SetActive(!IsLabAccessable());
}

void InterfaceController::LoadScene(const std::string& name) {
    // A screen not built yet keeps the player here, with the frame still moving.
    if (!context_.kit.ui.Scenes().Has(name)) {
        context_.kit.sounds.PlayBtnClickFailure();
        return;
    }
    context_.kit.sounds.PlayBtnClickSuccess();
    // The endless gift pulse targets a node of this scene, so tweens are stopped before the next
    // scene is loaded.
    context_.kit.ui.GetTweens().KillAll();
    context_.kit.ui.Scenes().LoadScene(name);
}

void InterfaceController::SetLabel(const char* name, std::string text) {
    if (Node* label = GetNode().Find(name)) label->SetLabel(std::move(text));
}

bool InterfaceController::IsPopupShown() const {
    const OverlayController* overlay = Overlay();
    return MessagePopups::TopShown(GetNode()) || (overlay && overlay->TopPopup());
}

OverlayController* InterfaceController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
