#include "shell/InterfaceController.h"

#include <algorithm>

#include "core/GameDataController.h"
#include "core/Util.h"
#include "lab/LabAccess.h"
#include "mining/MiningEngineController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "shell/TopBar.h"

namespace dv {

InterfaceController::InterfaceController(ScreenKit kit, GameDataController& data, MiningEngineController& engine,
                                         const Localization& localization)
    : kit_(kit), data_(data), engine_(engine), localization_(localization) {}

InterfaceController::~InterfaceController() {
    if (data_.GetInterfaceController() == this) data_.SetInterfaceController(nullptr);
}

std::vector<std::string> InterfaceController::LookedUpNames() const {
    return {kMoneyText, kCrystalsText, kLevelText, kNextLevelText, kGiftIcon, kLanguageFlag, TopBar::kSaveWarning,
            OverlayController::kNodeName};
}

void InterfaceController::Start() {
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
    if (language == shownLanguage_) return;
    shownLanguage_ = language;
    if (Node* flag = GetNode().FindPath(kLanguageFlag)) flag->SetPicture("Images/Flags/flag_" + language);
}

void InterfaceController::ShowSaveHealth(double delta) {
    Node* warning = GetNode().Find(TopBar::kSaveWarning);
    if (!warning) return;
    const SaveHealth& health = data_.GetSaveHealth();
    if (health.recoveries != shownRecoveries_) {
        shownRecoveries_ = health.recoveries;
        savedAgainLeft_ = kSavedAgainSeconds;
    }
    savedAgainLeft_ = std::max(0.0, savedAgainLeft_ - delta);
    const char* key = health.failing ? "SAVE_FAILED" : savedAgainLeft_ > 0 ? "SAVE_WORKS_AGAIN" : nullptr;
    warning->SetActive(key != nullptr);
    if (key && warning->GetText()->key != key) warning->SetTextKey(key);
}

void InterfaceController::UpdatePlayerMoney() { SetLabel(kMoneyText, Util::FormatNumber(data_.GetPlayerMoney()) + " $"); }

void InterfaceController::UpdateCrystalsAmount() {
    SetLabel(kCrystalsText, Util::FormatNumber(data_.GetPlayerActiveCrystals()));
}

void InterfaceController::UpdatePlayerLevel() {
    const int level = data_.GetWorkerLevel(0);
    if (Node* label = GetNode().Find(kLevelText)) label->SetTextParam(kLevelParam, std::to_string(level));
    if (Node* label = GetNode().Find(kNextLevelText)) label->SetTextParam(kNextLevelParam, std::to_string(level + 1));
}

void InterfaceController::UpgradePlayer() { LoadScene(kUpgrade); }

void InterfaceController::MoveToRoom(const std::string& roomName) {
    if (roomName == kLab && !LabAccess::IsLabOpen(data_)) {
        if (Node* popup = MessagePopups::Find(GetNode(), MessagePopups::kLabNotAvail)) ShowPopup(*popup);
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
        if (!touch) return;
        engine.SetTouch({touch->x, touch->y}, true);
    } else {
        engine.SetTouch(engine.GetTouch(), false);
    }
    engine.PlayerMines();
}

void InterfaceController::MineByKey() {
    if (!IsPopupShown()) PlayerMines(false);
}

bool InterfaceController::CloseTopPopup() {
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
    kit_.ui.GetTweens().Play(std::move(pulse.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo)));
}

void InterfaceController::ShowLabLock() {
    if (Node* lock = GetNode().FindPath(kLabLock)) lock->SetActive(!LabAccess::IsLabOpen(data_));
}

void InterfaceController::LoadScene(const std::string& name) {
    // A screen not built yet keeps the player here, with the frame still moving.
    if (!kit_.ui.Scenes().Has(name)) {
        kit_.sounds.PlayBtnClickFailure();
        return;
    }
    kit_.sounds.PlayBtnClickSuccess();
    kit_.ui.GetTweens().KillAll();
    kit_.ui.Scenes().LoadScene(name);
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
