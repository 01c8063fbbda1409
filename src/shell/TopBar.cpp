/*
 * Lays out the bar with the wallet on the left, the player's panel on the right and a hidden save
 * warning below, and wires its buttons in two steps. Build creates the nodes and gives the level
 * button its action at once, since the interface controller already exists. Connect must follow
 * once the popups are built: it finds each button and popup by name and makes the one open the
 * other. Until then those buttons have no action. The counters start at plain placeholder values
 * under names taken from InterfaceController.
 */
#include "shell/TopBar.h"

#include <string>

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "leaderboard/screens/LeaderPopupController.h"
#include "platform/ui/Node.h"
#include "platform/ui/NodeRef.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/GiftPopupController.h"
#include "rewards/screens/PopupMoreEnergyController.h"
#include "rewards/screens/PopupMoreMoneyController.h"
#include "shell/InterfaceController.h"
#include "shell/SettingsPopupController.h"
#include "shell/TranslatePopupController.h"

namespace dv {

namespace {

constexpr float kIconSize = 40;
constexpr float kWalletWidth = 456;
constexpr float kMoneyWidth = 216;
constexpr float kSquare = look::size::kPrimaryButton;
constexpr float kOfferSize = 40;
constexpr float kLevelWidth = 264;
// Must match the number of AddSquareButton calls in AddPlayer, because the panel's width is worked
// out from it.
constexpr int kSquareButtons = 4;
// A grid before the level button, a grid before each square button and one after the last. With a
// grid of g and a square of s this is 264 + 4s + 6g.
constexpr float kPlayerWidth = look::kGrid + kLevelWidth + kSquareButtons * (look::kGrid + kSquare) + look::kGrid;

// Places an icon at x and a left-aligned amount after it, both within width. The amount begins one
// and a half grids after the icon and ends half a grid before x + width.
void AddCounter(Node& panel, const char* name, const char* icon, float x, float width, Color color) {
    Node& picture = panel.CreateChild(std::string(name) + "Icon");
    picture.SetRect(x, (TopBar::kHeight - kIconSize) / 2, kIconSize, kIconSize);
    picture.SetPicture(icon);
    Node& label = look::AddLabel(panel, name, "0", look::Style(look::kCounterSize, color, HAlign::Left, true));
    label.SetRect(x + kIconSize + look::kGrid * 1.5f, 0, width - kIconSize - look::kGrid * 2, TopBar::kHeight);
}

// The popups are built after the bar, in the frame's popups: Connect hands them over.
template <class PopupController>
void OpensPopup(Node& bar, const char* button, const Node& popups) {
    // Looked up once, when connecting, and kept as a NodeRef copied into the callback. If the
    // popup's node is gone by the time of a press, or lacks this controller, the press does
    // nothing.
    const NodeRef popup = Require(popups, PopupController::kNodeName);
    Require(bar, button).SetButton([popup] {
        if (auto* controller = popup ? popup->GetController<PopupController>() : nullptr) controller->ShowPopup();
    });
}

// At the end of a counter: the offer of more of it for a video.
void AddOfferButton(Node& wallet, const char* name, float right) {
    Node& button = wallet.CreateChild(name);
    button.SetRect(right - kOfferSize, (TopBar::kHeight - kOfferSize) / 2, kOfferSize, kOfferSize);
    button.SetPicture("Images/Icons/play_ad");
}

void AddWallet(Node& bar) {
    Node& wallet = bar.CreateChild("Wallet");
    wallet.SetRect(0, 0, kWalletWidth, TopBar::kHeight);
    look::MakePanel(wallet);
    // Each counter stops a grid short of its video button, so a long amount shrinks before it
    // reaches the button.
    AddCounter(wallet, InterfaceController::kMoneyText, "Images/Icons/money", 16,
               kMoneyWidth - kOfferSize - look::kGrid, look::kGold);
    // The right edge is at 232 less a grid, so the button of 40 starts at 192 less a grid, just
    // where the money counter's width ends.
    AddOfferButton(wallet, TopBar::kMoreMoneyButton, 16 + kMoneyWidth - look::kGrid);
    // 16 + 216 + 8 puts the crystal counter at x 240.
    const float crystalsX = 16 + kMoneyWidth + 8;
    AddCounter(wallet, InterfaceController::kCrystalsText, "Images/crystal_icon", crystalsX,
               kWalletWidth - kMoneyWidth - 40 - kOfferSize - look::kGrid, look::kActiveCrystal);
    AddOfferButton(wallet, TopBar::kMoreEnergyButton, kWalletWidth - 2 * look::kGrid);
}

// The picture's name and size have defaults for a plain icon of 40 by 40; the language button
// overrides both for its flag.
Node& AddSquareButton(Node& panel, const char* name, const char* icon, float x, const char* pictureName = "Icon",
                      Vec2 size = {kIconSize, kIconSize}) {
    Node& button = panel.CreateChild(name);
    button.SetRect(x, look::kGrid, kSquare, kSquare);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Node& picture = button.CreateChild(pictureName);
    picture.SetCentered(size.x, size.y);
    picture.SetPicture(icon);
    // The picture ignores presses so that the whole square acts as one button.
    picture.GetImage()->raycastTarget = false;
    return button;
}

void AddLevel(Node& panel, InterfaceController& controller) {
    Node& button = panel.CreateChild(TopBar::kLevelButton);
    button.SetRect(look::kGrid, look::kGrid, kLevelWidth, kSquare);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    // The controller is captured by reference, so it must live as long as this button can be
    // pressed.
    button.SetButton([&controller] { controller.UpgradePlayer(); });
    Node& icon = button.CreateChild("Icon");
    icon.SetRect(look::kGrid, (kSquare - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Icons/shop");
    icon.GetImage()->raycastTarget = false;
    const float textX = look::kGrid * 2 + kIconSize;
    // What is left of 264 after the icon of 40 and three grids: one before the icon, one after it
    // and one at the right edge.
    const float textWidth = kLevelWidth - textX - look::kGrid;
    Node& level = look::AddKeyLabel(button, InterfaceController::kLevelText, "HOME_LEVEL",
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    level.SetRect(textX, 4, textWidth, 28);
    Node& next = look::AddKeyLabel(button, InterfaceController::kNextLevelText, "HOME_NEXT_LEVEL",
                                   look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    next.SetRect(textX, 30, textWidth, 22);
}

void AddPlayer(Node& bar, InterfaceController& controller) {
    Node& player = bar.CreateChild("Player");
    // The coordinates are the bar's own. The bar is two margins narrower than the canvas, so this
    // sets the panel flush with the bar's right end.
    player.SetRect(UiRuntime::kCanvasWidth - 2 * look::kMargin - kPlayerWidth, 0, kPlayerWidth, TopBar::kHeight);
    look::MakePanel(player);
    AddLevel(player, controller);
    // Starts a grid past the level button, whose left edge is itself a grid in. Each further step
    // adds a square and a grid.
    float x = look::kGrid * 2 + kLevelWidth;
    AddSquareButton(player, TopBar::kGiftButton, "Images/Icons/gift", x);
    x += kSquare + look::kGrid;
    // The flag's picture is the controller's: it follows the language.
    AddSquareButton(player, TopBar::kLanguageButton, "", x, "Flag", {42, 28});
    x += kSquare + look::kGrid;
    AddSquareButton(player, LeaderPopupController::kOpenButton, "Images/Icons/trophy", x);
    x += kSquare + look::kGrid;
    AddSquareButton(player, TopBar::kSettingsButton, "Images/Icons/settings", x);
}

// Hidden until the interface controller has something to say about the save.
void AddSaveWarning(Node& bar) {
    Node& warning = look::AddKeyLabel(bar, TopBar::kSaveWarning, "SAVE_FAILED",
                                      look::Style(look::kBodySize, look::kGold, HAlign::Center, true));
    // Lies a grid below the bar's own rectangle, across its full width, so showing it moves
    // nothing inside the bar.
    warning.SetRect(0, TopBar::kHeight + look::kGrid, UiRuntime::kCanvasWidth - 2 * look::kMargin, kSquare);
    warning.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    warning.SetActive(false);
}

}  // namespace

Node& TopBar::Build(Node& sceneRoot, InterfaceController& controller) {
    Node& bar = sceneRoot.CreateChild(kNodeName);
    bar.SetRect(look::kMargin, look::kMargin, UiRuntime::kCanvasWidth - 2 * look::kMargin, kHeight);
    AddWallet(bar);
    AddPlayer(bar, controller);
    AddSaveWarning(bar);
    return bar;
}

// Each popup type supplies the node name to look for and a ShowPopup callable without arguments. A
// new button that opens a popup needs a line here as well as its node in Build.
void TopBar::Connect(Node& bar, const Node& popups) {
    OpensPopup<PopupMoreMoneyController>(bar, kMoreMoneyButton, popups);
    OpensPopup<PopupMoreEnergyController>(bar, kMoreEnergyButton, popups);
    OpensPopup<GiftPopupController>(bar, kGiftButton, popups);
    OpensPopup<TranslatePopupController>(bar, kLanguageButton, popups);
    OpensPopup<LeaderPopupController>(bar, LeaderPopupController::kOpenButton, popups);
    OpensPopup<SettingsPopupController>(bar, kSettingsButton, popups);
}

}  // namespace dv
