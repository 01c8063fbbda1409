/*
 * Builds the language popup and handles the choice made in it. Build creates a cell for every
 * language in GameParams::languages, keeps each cell's marker by language code and leaves the
 * popup hidden. A press on a cell moves the marker and switches the language at once, while the
 * popup stays open. Done and Return also record that the first launch is over; the cross and
 * Escape just close. Both ways meet in Close, which hides the popup through the overlay and then
 * runs the callback given to ShowPopup.
 */
#include "shell/TranslatePopupController.h"

#include <utility>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "items/ItemData.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "settings/LanguageSwitch.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

// Three columns of eleven: every language at once, no scrolling.
constexpr int kColumns = 3;
constexpr float kWidth = 1120;
// Eleven rows take 11 * 42 + 10 * 4 = 502, so under the header of 76 they end at y 578. The Done
// button starts at 620 less a margin; a twelfth row would reach 624 and run into it.
constexpr float kHeight = 680;
constexpr float kHeaderHeight = 76;
constexpr float kCellHeight = 42;
constexpr float kCellGap = 4;
constexpr float kColumnGap = 16;
constexpr float kFlagWidth = 42;
constexpr float kFlagHeight = 28;
constexpr float kMarkerSize = 28;
constexpr float kDoneWidth = 240;
constexpr float kDoneHeight = 64;

void AddHeader(Node& popup, TranslatePopupController& controller) {
    Node& title = look::AddKeyLabel(popup, "Title", "LANGUAGE_TITLE",
                                    look::Style(look::kTitleSize, look::kText, HAlign::Center, true));
    title.SetRect(look::kMargin + 56, 16, kWidth - 2 * (look::kMargin + 56), 48);
    Node& close = popup.CreateChild("CloseButton");
    close.SetRect(kWidth - look::kMargin - 48, 16, 48, 48);
    close.SetPicture("Images/Icons/close");
    close.SetButton([&controller] { controller.ClosePopup(); });
}

// Takes the cell's width as an argument because AddGrid sets the cell's rectangle only after this
// returns.
Node& AddLanguageCell(Node& grid, const Language& language, float width, TranslatePopupController& controller) {
    const std::string code(language.code);
    Node& cell = grid.CreateChild("Language_" + code);
    cell.SetBackground({look::kPanelRaised, look::kButtonRadius});
    // The code is captured by value, so the callback keeps its own string after this function
    // ends.
    cell.SetButton([&controller, code] { controller.SwitchLanguage(code); });

    Node& flag = cell.CreateChild("Flag");
    flag.SetRect(12, (kCellHeight - kFlagHeight) / 2, kFlagWidth, kFlagHeight);
    flag.SetPicture("Images/Flags/flag_" + code);

    const float nameX = 12 + kFlagWidth + 12;
    Node& name = look::AddLabel(cell, "Name", std::string(language.name),
                                look::Style(look::kBodySize, look::kText, HAlign::Left));
    // The name starts at x 66 and ends 48 before the cell's right edge. The tick begins 38 before
    // that edge, which leaves a gap of 10.
    name.SetRect(nameX, 0, width - nameX - kMarkerSize - 20, kCellHeight);
    // The name is marked as text of its own language, whatever language the game is in.
    name.GetText()->language = code;

    // The marker rings the whole cell and ticks it, so the choice reads at a glance.
    Node& marker = cell.CreateChild(code);
    marker.Fill();
    marker.SetBackground({Color{0, 0, 0, 0}, look::kButtonRadius, look::kActiveCrystal, look::kBorderWidth, false});
    Node& tick = marker.CreateChild("Tick");
    tick.SetRect(width - kMarkerSize - 10, (kCellHeight - kMarkerSize) / 2, kMarkerSize, kMarkerSize);
    tick.SetPicture("Images/Icons/tick");
    tick.GetImage()->raycastTarget = false;
    marker.SetActive(false);
    return cell;
}

void AddGrid(Node& popup, TranslatePopupController& controller) {
    const float width = kWidth - 2 * look::kMargin;
    // Two gaps of 16 come off the grid's width before it is split into three equal columns.
    const float cellWidth = (width - (kColumns - 1) * kColumnGap) / kColumns;
    Node& grid = popup.CreateChild("Languages");
    grid.SetRect(look::kMargin, kHeaderHeight, width, kHeight - kHeaderHeight);
    for (std::size_t i = 0; i < GameParams::languages.size(); ++i) {
        Node& cell = AddLanguageCell(grid, GameParams::languages[i], cellWidth, controller);
        // Fills row by row: index 4 gives column 1 and row 1, so its cell starts at y 46.
        const float column = static_cast<float>(i % kColumns);
        const float row = static_cast<float>(i / kColumns);
        cell.SetRect(column * (cellWidth + kColumnGap), row * (kCellHeight + kCellGap), cellWidth, kCellHeight);
    }
}

void AddDoneButton(Node& popup, TranslatePopupController& controller) {
    Node& done = look::AddButton(popup, "DoneButton", "Images/btn_plain_green", "LANGUAGE_DONE");
    done.SetRect((kWidth - kDoneWidth) / 2, kHeight - look::kMargin + 4 - kDoneHeight, kDoneWidth, kDoneHeight);
    done.SetButton([&controller] { controller.LanguageSelectionFinished(); });
}

}  // namespace

Node& TranslatePopupController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    // Added before the header, grid and Done button, since their callbacks capture the controller.
    auto& controller = popup.AddController<TranslatePopupController>(context.kit.sounds, context.gameDataController,
                                                                     context.languageSwitch);
    AddHeader(popup, controller);
    AddGrid(popup, controller);
    // Runs after AddGrid, which creates the markers. SwitchLanguage later accepts only the codes
    // stored here.
    for (const Language& language : GameParams::languages)
        controller.markers_[std::string(language.code)] = Require(popup, language.code);
    AddDoneButton(popup, controller);
    // Bound after the screen's own keys, so while the popup is up these answer first.
    context.kit.ui.Keys().Bind(popup, "Escape", [&controller] { controller.ClosePopup(); });
    context.kit.ui.Keys().Bind(popup, "Return", [&controller] { controller.LanguageSelectionFinished(); });
    popup.SetActive(false);
    return popup;
}

void TranslatePopupController::ShowPopup(std::function<void()> onClosed) {
    sounds_.PlayBtnClickSuccess();
    // Stored before the popup shows, and replaces a callback left from before. Called without an
    // argument it clears it.
    onClosed_ = std::move(onClosed);
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(GetNode());
}

// Called from OnShown, so the marker follows the saved language each time the popup appears.
void TranslatePopupController::UpdateSelectedLanguage() { ShowOnlyMarker(data_.GetUserLanguage()); }

void TranslatePopupController::SwitchLanguage(const std::string& languageName) {
    sounds_.PlayBtnClickSuccess();
    // Comes before the check below, so a code without a marker leaves every marker hidden.
    ShowOnlyMarker(languageName);
    // Only a code with a marker is a language of the game; anything else changes nothing more.
    if (!markers_.contains(languageName)) return;
    language_.SwitchLanguage(languageName);
}

void TranslatePopupController::LanguageSelectionFinished() {
    sounds_.PlayBtnClickSuccess();
    // This is what sets Done apart from ClosePopup: the start screen offers the popup on a first
    // launch, and this call records that it is finished.
    data_.GameAlreadyLaunched();
    Close();
}

void TranslatePopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    Close();
}

void TranslatePopupController::Close() {
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(GetNode());
    // The callback is taken out and the member emptied before it runs. It therefore runs once, and
    // if it opens this popup again, the new callback is not wiped.
    if (auto onClosed = std::exchange(onClosed_, {})) onClosed();
}

void TranslatePopupController::ShowOnlyMarker(const std::string& code) {
    // Visits every marker, switching the matching one on and the others off, and passes over those
    // whose node is gone.
    for (const auto& [language, marker] : markers_)
        if (marker) marker->SetActive(language == code);
}

// Looked up on each use and not stored, because the start screen builds its overlay after this
// popup. Callers check for null.
OverlayController* TranslatePopupController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
