/*
 * Asks for rewarded videos on behalf of one screen and pays doubled offline coins or a boost when
 * they complete. Each Play method gives ShowRewarded a member function, which is called with the
 * video's result once the controller has been found again through its node. The offline list is
 * kept as a pointer, so it must stay alive until that report.
 */
#include "rewards/screens/AdvController.h"

#include "mining/BoostMode.h"
#include "mining/MiningEngineController.h"
#include "mining/screens/BoostModeController.h"
#include "platform/ads/AdProvider.h"
#include "platform/ui/Node.h"
#include "rewards/screens/PopupAdvRewardController.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

// From a button in canvas > screen > panel > button the climb ends at screen, the node whose
// parent has no parent.
AdvController& AdvController::Of(Node& anyNode, ScreenContext& context) {
    // The screen's root is the child of the canvas; a tree still being built is its own top.
    Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    if (auto* found = top->GetController<AdvController>()) return *found;
    return top->AddController<AdvController>(context);
}

void AdvController::PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList) {
    offlineMinedCryptaList_ = &newOfflineMinedCryptaList;
    ShowRewarded(&AdvController::ShowRewardPopupDoubleMining);
}

void AdvController::PlayBoostModeAdv() { ShowRewarded(&AdvController::EnableBoostMode); }

void AdvController::SetBoostModeController(BoostModeController& boostModeController) {
    boostModeNode_ = NodeRef(boostModeController.GetNode());
}

// The report comes after the video closes; by then the screen may have been left.
void AdvController::ShowRewarded(Handler handler) {
    context_.ads.ShowRewarded([screen = NodeRef(GetNode()), handler](bool completed) {
        Node* node = screen.Get();
        if (auto* controller = node ? node->GetController<AdvController>() : nullptr) (controller->*handler)(completed);
    });
}

void AdvController::ShowRewardPopupDoubleMining(bool completed) {
    if (!completed || !offlineMinedCryptaList_) return;
    // The copy keeps the amounts for the rows below, even if collecting changes the list. The
    // popup is optional: without one the coins are still paid.
    const OfflineAmounts amounts = *offlineMinedCryptaList_;
    PopupAdvRewardController* popup = PopupAdvRewardController::Of(GetNode());
    if (popup) popup->ClearRewards();
    MiningEngineController& engine = context_.engine;
    engine.GetOfflineMining().CollectOfflineCoinsDoubled(amounts);
    for (const auto& [coinId, amount] : amounts) {
        engine.UpdateCryptaOnScreen(coinId);
        if (popup) popup->AddCoinRow(coinId, 2 * amount);
    }
    if (popup) popup->ShowPopup();
}

void AdvController::EnableBoostMode(bool completed) {
    if (!completed) return;
    Node* node = boostModeNode_.Get();
    if (auto* boost = node ? node->GetController<BoostModeController>() : nullptr) {
        boost->StartBoostMode();
        return;
    }
    // With no boost button left to start it, the shared boost is started directly, so the
    // completed video still pays.
    context_.boost.StartBoostMode();
}

}  // namespace dv
