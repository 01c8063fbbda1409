/*
 * Lays out the settings popup and handles its buttons. Build creates a hidden panel with a header,
 * two volume rows and a language row, and wires the buttons to the popup's controller. Showing and
 * closing go through the scene's overlay, while OnShown refreshes the flag and language name from
 * the game data. The language button hands over to the separate language popup.
 */
#include "ui/screens/SettingsPopupController.h"

#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/ScreenContext.h"
#include "ui/kit/SliderController.h"
#include "ui/screens/TranslatePopupController.h"

namespace dv {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 336;
constexpr float kHeaderHeight = 96;
constexpr float kIconSize = 40;
constexpr float kControlX = 232;

void AddHeader(Node& popup, SettingsPopupController& controller) {
    Node& title = look::AddKeyLabel(popup, "Title", "SETTINGS_TITLE",
                                    look::Style(look::kTitleSize, look::kText, HAlign::Center, true));
    // The title leaves the margin plus 56 free on both sides: 48 for the close button and a gap of
    // 8. Taking the same space on the left keeps the text centred in the panel.
    title.SetRect(look::kMargin + 56, look::kMargin, kWidth - 2 * (look::kMargin + 56), 48);
    Node& close = popup.CreateChild(OverlayController::kCloseButton);
    close.SetRect(kWidth - look::kMargin - 48, look::kMargin, 48, 48);
    close.SetPicture("Images/Icons/close");
    close.SetButton([&controller] { controller.ClosePopup(); });
}

// One row: its icon (if any) and name on the left, its control from kControlX on.
Node& AddRow(Node& popup, const char* name, const char* icon, const char* key, int index) {
    Node& row = popup.CreateChild(name);
    // Rows stack below the header by index, so row 2 starts two row heights under kHeaderHeight.
    // Two rows with the same index would overlap.
    row.SetRect(look::kMargin, kHeaderHeight + static_cast<float>(index) * look::kRowHeight, kWidth - 2 * look::kMargin,
                look::kRowHeight);
    float labelX = 8;
    if (icon) {
        Node& picture = row.CreateChild("Icon");
        picture.SetRect(8, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
        picture.SetPicture(icon);
        // With an icon the label starts at 8 + 40 + 16 = 64 and is 232 - 64 - 16 = 152 wide;
        // without one it starts at 8 and is 208 wide. Either way it ends 16 before the control.
        labelX += kIconSize + 16;
    }
    Node& label = look::AddKeyLabel(row, "Label", key, look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    label.SetRect(labelX, 0, kControlX - labelX - 16, look::kRowHeight);
    return row;
}

// The icon, key and index shape the row, while name and sliderName go to the slider itself, which
// works on the sound controller and game data it is given.
void AddSlider(Node& popup, ScreenContext& context, const char* row, const char* icon, const char* key, int index,
               const char* name, const char* sliderName) {
    Node& line = AddRow(popup, row, icon, key, index);
    Node& slider = SliderController::Build(line, name, sliderName, context.kit.sounds, context.data);
    slider.SetRect(kControlX, (look::kRowHeight - SliderController::kHeight) / 2, SliderController::kWidth,
                   SliderController::kHeight);
}

void AddLanguage(Node& popup, SettingsPopupController& controller) {
    // Index 2 puts this row right below sound and music, which take 0 and 1.
    Node& row = AddRow(popup, "LanguageRow", nullptr, "LANGUAGE", 2);
    Node& button = row.CreateChild("ChangeLanguageButton");
    button.SetRect(kControlX, 8, SliderController::kWidth, look::kButtonHeight);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    button.SetButton([&controller] { controller.ChangeLanguage(); });
    Node& flag = button.CreateChild("Flag");
    flag.SetRect(16, (look::kButtonHeight - 32) / 2, 48, 32);
    flag.SetPicture("");
    // The flag lies on top of the button, so it must not take the press meant for the button
    // beneath.
    flag.GetImage()->raycastTarget = false;
    Node& name = look::AddLabel(button, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left));
    // The name starts at 80, after the flag's 16 + 48 and a gap of 16, and its width of kWidth -
    // 96 leaves 16 free at the button's right edge.
    name.SetRect(80, 0, SliderController::kWidth - 96, look::kButtonHeight);
}

}  // namespace

Node& SettingsPopupController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    // The controller has to exist before the header and the language row, because their button
    // callbacks capture a reference to it.
    auto& controller = popup.AddController<SettingsPopupController>(context.kit.sounds, context.data);
    AddHeader(popup, controller);
    AddSlider(popup, context, "SoundRow", "Images/Icons/sound", "SETTINGS_SOUND", 0, kSoundSlider,
              SliderController::kSound);
    AddSlider(popup, context, "MusicRow", "Images/Icons/music", "SETTINGS_MUSIC", 1, kMusicSlider,
              SliderController::kMusic);
    AddLanguage(popup, controller);
    popup.SetActive(false);
    return popup;
}

std::vector<std::string> SettingsPopupController::LookedUpNames() const {
    // The last two names are not children of this popup: the language popup is found through the
    // runtime and the overlay through Overlay().
    return {kLanguageFlag, kLanguageName, TranslatePopupController::kNodeName, OverlayController::kNodeName};
}

void SettingsPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    // Without an overlay in the scene the click sound still plays, but the popup stays as it was.
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(GetNode());
}

void SettingsPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(GetNode());
}

void SettingsPopupController::ChangeLanguage() {
    // Settings closes before the language popup opens, so the two are not shown over each other.
    // If that popup or its controller can't be found, the call ends with settings closed.
    ClosePopup();
    UiRuntime* runtime = GetNode().Runtime();
    Node* popup = runtime ? runtime->Find(TranslatePopupController::kNodeName) : nullptr;
    if (auto* language = popup ? popup->GetController<TranslatePopupController>() : nullptr) language->ShowPopup();
}

// Reads the stored language at each showing, so a change made in the language popup is picked up
// the next time settings opens.
void SettingsPopupController::ShowLanguage() {
    const std::string code = data_.GetUserLanguage();
    if (Node* flag = GetNode().FindPath(kLanguageFlag)) flag->SetPicture("Images/Flags/flag_" + code);
    if (Node* name = GetNode().FindPath(kLanguageName)) {
        name->SetLabel(GameParams::GetLanguageByCode(code));
        name->GetText()->language = code;
    }
}

OverlayController* SettingsPopupController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
