/*
 * Builds the falling gift with its popup and moves it when the ad controller calls DropGift. Start
 * registers the gift and resumes the schedule, a drop plays one fall, and its end puts the gift
 * back at rest for the next.
 */
#include "rewards/screens/DroppingGiftController.h"

#include "kit/ScreenContext.h"
#include "platform/Random.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/PopupDroppingGiftController.h"
#include "sounds/GameSoundsController.h"

namespace dv {

Node& DroppingGiftController::Build(Node& parent, ScreenContext& context) {
    Node& gift = parent.CreateChild(kNodeName);
    gift.SetCentered(kSize, kSize);
    gift.SetPicture("Images/dropping_gift");
    auto& controller =
        gift.AddController<DroppingGiftController>(context.advController, context.random, context.kit.ui);
    controller.Rest();
    auto& popup = PopupDroppingGiftController::Build(parent, context.advController, context.kit.sounds, gift);
    gift.SetButton([&popup] { popup.ShowGiftRewardPopup(); });
    return gift;
}

// The main screen is left: its wait goes with it, and the next start resumes from the store.
DroppingGiftController::~DroppingGiftController() {
    // A wait left running would still store a new drop time with no gift on screen to fall.
    adv_.StopDropGift();
    adv_.SetDroppingGift(nullptr);
}

void DroppingGiftController::Start() {
    adv_.SetDroppingGift(this);
    // Must follow the registration, since the check returns at once without a gift. With an
    // interval of 60 and 45 seconds elapsed, it waits 15 more.
    adv_.CheckGiftDroppingTime();
}

void DroppingGiftController::DropGift() {
    Node& gift = GetNode();
    // An interval shorter than the fall can start a drop during the last one, and two tweens would
    // then move the same node.
    ui_.GetTweens().Kill(gift);
    gift.SetPosition({static_cast<float>(random_.Range(kLeftmost, kRightmost)), kRestY});
    gift.SetActive(true);
    ui_.GetTweens().Play(
        Tween::MoveYTo(gift, -kRestY, kFallSeconds).SetEase(Ease::InOutQuad).OnComplete([this] { Rest(); }));
}

void DroppingGiftController::Rest() {
    GetNode().SetActive(true);
    GetNode().SetPosition({0, kRestY});
}

}  // namespace dv
