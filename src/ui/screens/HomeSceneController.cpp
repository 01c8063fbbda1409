/*
 * Lays out a main screen with a top bar, title and language popup, and keeps its counters and flag
 * in step with the game. Build creates the nodes and puts the controller on the scene root, where
 * its lookups by node name begin. Start fills both counters and registers the controller with the
 * store, which reaches it through UpdateMoneyLabel; the destructor gives that registration back.
 * The language is polled in Update instead.
 */
#include "ui/screens/HomeSceneController.h"

#include "core/Game.h"
#include "core/GameDataController.h"
#include "core/Util.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/screens/Look.h"
#include "ui/screens/OverlayController.h"
#include "ui/screens/ScreenContext.h"
#include "ui/screens/TranslatePopupController.h"

namespace dv {

namespace {

constexpr float kBarHeight = 72;
constexpr float kIconSize = 48;

void AddCounter(Node& bar, const char* name, const char* icon, float x, Color color) {
    Node& picture = bar.CreateChild(std::string(name) + "Icon");
    // Centres the icon in the bar's height: (72 - 48) / 2 leaves 12 above and below.
    picture.SetRect(x, (kBarHeight - kIconSize) / 2, kIconSize, kIconSize);
    picture.SetPicture(icon);
    Node& label = look::AddLabel(bar, name, "0", look::Style(look::kCounterSize, color, HAlign::Left, true));
    label.SetRect(x + kIconSize + look::kGrid * 2, 0, 320, kBarHeight);
}

void AddTopBar(Node& root, TranslatePopupController& popup) {
    Node& bar = root.CreateChild("TopBar");
    bar.SetRect(look::kMargin, 16, UiRuntime::kCanvasWidth - 2 * look::kMargin, kBarHeight);
    look::MakePanel(bar);
    AddCounter(bar, HomeSceneController::kMoneyText, "Images/Icons/money", 16, look::kGold);
    AddCounter(bar, HomeSceneController::kCrystalsText, "Images/crystal_icon", 440, look::kActiveCrystal);

    Node& language = bar.CreateChild("LanguageButton");
    // Taking the margin off offsetMax.x turns the bar's right edge into its width, so the button
    // ends 16 short of the bar's right end.
    language.SetRect(bar.GetPlacement().offsetMax.x - look::kMargin - 16 - 84, 10, 84, 52);
    language.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    language.SetButton([&popup] { popup.ShowPopup(); });
    Node& flag = language.CreateChild("Flag");
    flag.SetCentered(54, 36);
    flag.SetPicture("");
    // The flag covers part of its button, so it must let presses through to the button beneath.
    flag.GetImage()->raycastTarget = false;
}

}  // namespace

void HomeSceneController::Build(Node& sceneRoot, ScreenContext& context) {
    Node& background = sceneRoot.CreateChild("Background");
    background.Fill();
    background.SetBackground({look::kRoomBackground, 0});
    sceneRoot.AddController<HomeSceneController>(context);

    Node& popupParent = sceneRoot.CreateChild("Popups");
    popupParent.Fill();
    // Built before the top bar, because the language button's handler keeps a reference to this
    // popup's controller.
    Node& popup = TranslatePopupController::Build(popupParent, context);
    AddTopBar(sceneRoot, *popup.GetController<TranslatePopupController>());

    Node& title = look::AddKeyLabel(sceneRoot, "Title", "GAME_TITLE", look::Style(64, look::kGold, HAlign::Center, true));
    title.SetRect(0, 250, UiRuntime::kCanvasWidth, 96);
    Node& welcome = look::AddKeyLabel(sceneRoot, "Welcome", "HOME_WELCOME", look::Style(look::kBodySize, look::kTextMuted));
    welcome.SetRect(look::kMargin, 350, UiRuntime::kCanvasWidth - 2 * look::kMargin, 40);
    // Title and welcome line were created after the popup holder, so it has to move in front of
    // them again.
    popupParent.MoveToFront();
    OverlayController::Build(sceneRoot, context.sounds);
}

HomeSceneController::HomeSceneController(ScreenContext& context) : game_(context.game), data_(context.game.Data()) {}

HomeSceneController::~HomeSceneController() {
    // The next screen may have registered itself before this one is destroyed; clearing without
    // the check would cut off its updates.
    if (data_.GetInterfaceController() == this) data_.SetInterfaceController(nullptr);
}

std::vector<std::string> HomeSceneController::LookedUpNames() const { return {kMoneyText, kCrystalsText, kLanguageFlag}; }

void HomeSceneController::Start() {
    UpdatePlayerMoney();
    data_.SetInterfaceController(this);
    UpdateCrystalsAmount();
}

void HomeSceneController::Update(double) {
    const std::string language = game_.GetLocalization().Language();
    if (language == shownLanguage_) return;
    // Remembered even when no flag node is found, so the lookup runs once per change of language
    // and not on each frame. A language "en" leads to "Images/Flags/flag_en".
    shownLanguage_ = language;
    if (Node* flag = GetNode().FindPath(kLanguageFlag)) flag->SetPicture("Images/Flags/flag_" + language);
}

void HomeSceneController::UpdatePlayerMoney() {
    SetLabel(kMoneyText, Util::FormatNumber(data_.GetPlayerMoney()) + " $");
}

void HomeSceneController::UpdateCrystalsAmount() {
    SetLabel(kCrystalsText, Util::FormatNumber(data_.GetPlayerActiveCrystals()));
}

void HomeSceneController::SetLabel(const char* name, std::string text) {
    if (Node* label = GetNode().Find(name)) label->SetLabel(std::move(text));
}

}  // namespace dv
