/*
 * Runs the main frame: it draws money, crystals, level, save state and language flag, and turns
 * taps and keys into mining, popups or a change of screen. Start draws the values once and
 * registers the controller with the store, which can then ask for redraws through the money view.
 * Update polls the things checked per frame, the save's health and the language. The nodes are
 * held as references tested before use, so a frame lacking some of them still works. SetNodes and
 * SetLabLock must come before Start.
 */
#include "shell/InterfaceController.h"

#include <algorithm>

#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "core/Util.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "lab/LabAccess.h"
#include "lab/screens/LabShopController.h"
#include "mining/MiningEngineController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

InterfaceController::InterfaceController(ScreenKit kit, GameDataController& data, MiningEngineController& engine,
                                         const Localization& localization)
    : kit_(kit), data_(data), engine_(engine), localization_(localization) {}

InterfaceController::~InterfaceController() {
    // Another frame may have registered itself meanwhile, and its entry must not be wiped.
    if (data_.GetInterfaceController() == this) data_.SetInterfaceController(nullptr);
}

void InterfaceController::Start() {
    // Recoveries from before this screen count as already shown, so opening it does not announce
    // an old one.
    shownRecoveries_ = data_.GetSaveHealth().recoveries;
    UpdatePlayerMoney();
    data_.SetInterfaceController(this);
    StartGiftAnimation();
    UpdatePlayerLevel();
    UpdateCrystalsAmount();
    ShowLabLock();
}

void InterfaceController::Update(double delta) {
    ShowSaveHealth(delta);
    const std::string language = localization_.Language();
    // shownLanguage_ starts empty, so the first update sets the flag; after that the picture is
    // set again just on a change.
    if (language == shownLanguage_) return;
    shownLanguage_ = language;
    if (Node* flag = nodes_.languageFlag.Get()) flag->SetPicture("Images/Flags/flag_" + language);
}

void InterfaceController::ShowSaveHealth(double delta) {
    Node* warning = nodes_.saveWarning.Get();
    if (!warning) return;
    const SaveHealth& health = data_.GetSaveHealth();
    // Comparing counts catches a recovery even if the failure began and ended between two updates.
    if (health.recoveries != shownRecoveries_) {
        shownRecoveries_ = health.recoveries;
        savedAgainLeft_ = kSavedAgainSeconds;
    }
    savedAgainLeft_ = std::max(0.0, savedAgainLeft_ - delta);
    // A failure in progress outranks the message of recovery. That message lasts 4 seconds,
    // counted down to 0 by delta; with neither the warning is hidden.
    const char* key = health.failing ? "SAVE_FAILED" : savedAgainLeft_ > 0 ? "SAVE_WORKS_AGAIN" : nullptr;
    warning->SetActive(key != nullptr);
    // The key is compared first, so the text is not set anew in every frame.
    if (key && warning->GetText()->key != key) warning->SetTextKey(key);
}

void InterfaceController::UpdatePlayerMoney() {
    SetLabel(nodes_.money, Util::FormatNumber(data_.GetPlayerMoney()) + " $");
}

void InterfaceController::UpdateCrystalsAmount() {
    SetLabel(nodes_.crystals, Util::FormatNumber(data_.GetPlayerActiveCrystals()));
}

void InterfaceController::UpdatePlayerLevel() {
    // Worker 0 is the player: at level 7 the labels get 7 and 8.
    const int level = data_.GetWorkerLevel(0);
    if (Node* label = nodes_.level.Get()) label->SetTextParam(kLevelParam, std::to_string(level));
    if (Node* label = nodes_.nextLevel.Get()) label->SetTextParam(kNextLevelParam, std::to_string(level + 1));
}

void InterfaceController::UpgradePlayer() { LoadScene(scenes::kUpgrade); }

void InterfaceController::MoveToRoom(const std::string& roomName) {
    // A locked lab opens the explaining popup, if the frame has one, and leaves the player on this
    // screen.
    if (roomName == LabShopController::kSceneName && !LabAccess::IsLabOpen(data_)) {
        if (Node* popup = nodes_.labNotAvail.Get()) ShowPopup(*popup);
        return;
    }
    LoadScene(roomName);
}

void InterfaceController::ShowPopup(Node& popup) {
    kit_.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(popup);
}

void InterfaceController::ClosePopup(Node& popup) {
    kit_.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(popup);
}

void InterfaceController::PlayerMines(bool isFingerTouch) {
    kit_.sounds.PlayBtnMining();
    MiningEngineController& engine = engine_;
    if (isFingerTouch) {
        const auto touch = kit_.ui.ActiveTouch();
        // With no active touch there is no point to mine from, so the engine is left alone.
        if (!touch) return;
        engine.SetTouch({touch->x, touch->y}, true);
    } else {
        // A key has no position: the engine's last point is kept and just the finger flag is
        // cleared.
        engine.SetTouch(engine.GetTouch(), false);
    }
    engine.PlayerMines();
}

void InterfaceController::MineByKey() {
    if (!IsPopupShown()) PlayerMines(false);
}

bool InterfaceController::CloseTopPopup() {
    // One call closes one popup. A shown message ends the search, so the overlay's popup behind it
    // waits for the next call.
    if (Node* popup = TopMessage()) {
        if (auto* controller = popup->GetController<MessagePopupController>()) controller->ClosePopup();
        return true;
    }
    OverlayController* overlay = Overlay();
    return overlay && overlay->CloseTopPopup();
}

void InterfaceController::StartGiftAnimation() {
    Node* icon = nodes_.giftIcon.Get();
    if (!icon) return;
    Tween pulse = Tween::ScaleTo(*icon, {kGiftPulseScale, kGiftPulseScale}, kGiftPulseSeconds);
    // Loops of -1 repeat without end, so the pulse runs until LoadScene stops the tweens.
    kit_.ui.GetTweens().Play(std::move(pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo)));
}

void InterfaceController::ShowLabLock() {
    if (Node* lock = labLock_.Get()) lock->SetActive(!LabAccess::IsLabOpen(data_));
}

void InterfaceController::LoadScene(const std::string& name) {
    // A screen not built yet keeps the player here, with the frame still moving.
    if (!kit_.ui.Scenes().Has(name)) {
        kit_.sounds.PlayBtnClickFailure();
        return;
    }
    kit_.sounds.PlayBtnClickSuccess();
    // Tweens are stopped before the load because they act on nodes of the screen being left, and
    // the gift's pulse would not end by itself.
    kit_.ui.GetTweens().KillAll();
    kit_.ui.Scenes().LoadScene(name);
}

void InterfaceController::SetLabel(const NodeRef& label, std::string text) {
    if (label) label->SetLabel(std::move(text));
}

bool InterfaceController::IsPopupShown() const {
    const OverlayController* overlay = Overlay();
    // Messages and overlay popups are held apart, so both have to be asked.
    return TopMessage() || (overlay && overlay->TopPopup());
}

OverlayController* InterfaceController::Overlay() const {
    return nodes_.overlay ? nodes_.overlay->GetController<OverlayController>() : nullptr;
}

Node* InterfaceController::TopMessage() const {
    return nodes_.messagePopups ? MessagePopups::TopShown(*nodes_.messagePopups.Get()) : nullptr;
}

}  // namespace dv
