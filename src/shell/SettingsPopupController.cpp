/*
 * Builds the settings popup and carries out what its controls ask for. Build lays out fixed rows,
 * wires each button to a controller method and keeps references to the nodes that change; OnShown
 * then fills those from the stored data whenever the popup is shown. Most actions write to the
 * game data first and redraw from it afterwards, so the popup shows what was stored. A changed
 * notation is also remembered until closing, when the active scene is loaded again.
 */
#include "shell/SettingsPopupController.h"

#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "kit/SliderController.h"
#include "kit/TextFieldController.h"
#include "leaderboard/LeaderboardController.h"
#include "notifications/ReminderSwitches.h"
#include "platform/Device.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "settings/NotationSetting.h"
#include "shell/TranslatePopupController.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 640;
// A fixed figure, not worked out from the rows. The row indices below are fixed as well, from 0
// for the sound to 7 for the rating button, so adding or moving a row means changing both.
constexpr float kHeight = 336 + 5 * look::kRowHeight;
constexpr float kHeaderHeight = 96;
constexpr float kIconSize = 40;
constexpr float kControlX = 232;

// One row: its icon (if any) and name on the left, its control from kControlX on.
Node& AddRow(Node& popup, const char* name, const char* icon, const char* key, int index) {
    // The index sets the height at which the row starts: index 2 begins two row heights below the
    // 96 of the header. Two rows with the same index would lie on top of each other.
    Node& row = popup.CreateChild(name);
    row.SetRect(look::kMargin, kHeaderHeight + static_cast<float>(index) * look::kRowHeight, kWidth - 2 * look::kMargin,
                look::kRowHeight);
    float labelX = 8;
    if (icon) {
        Node& picture = row.CreateChild("Icon");
        picture.SetRect(8, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
        picture.SetPicture(icon);
        // Moves the label past the icon: 8 + 40 + 16 = 64. The label then gets 232 - 64 - 16 = 152
        // of width, against 208 in a row without an icon, and in both cases stops 16 short of the
        // control.
        labelX += kIconSize + 16;
    }
    Node& label = look::AddKeyLabel(row, "Label", key, look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    label.SetRect(labelX, 0, kControlX - labelX - 16, look::kRowHeight);
    return row;
}

void AddSlider(Node& popup, ScreenContext& context, const char* row, const char* icon, const char* key, int index,
               const char* name, const char* sliderName) {
    Node& line = AddRow(popup, row, icon, key, index);
    // The slider gets the game data itself, so the controller of this popup has no part in
    // changing the volumes.
    Node& slider = SliderController::Build(line, name, sliderName, context.kit.sounds, context.gameDataController);
    slider.SetRect(kControlX, (look::kRowHeight - SliderController::kHeight) / 2, SliderController::kWidth,
                   SliderController::kHeight);
}

void AddLanguage(Node& popup, SettingsPopupController& controller) {
    Node& row = AddRow(popup, "LanguageRow", nullptr, "LANGUAGE", 2);
    Node& button = row.CreateChild("ChangeLanguageButton");
    button.SetRect(kControlX, 8, SliderController::kWidth, look::size::kPrimaryButton);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    button.SetButton([&controller] { controller.ChangeLanguage(); });
    // The flag and the name are left blank here; ShowLanguage fills them in each time the popup is
    // shown.
    Node& flag = button.CreateChild("Flag");
    flag.SetRect(16, (look::size::kPrimaryButton - 32) / 2, 48, 32);
    flag.SetPicture("");
    // The flag lies on top of the button and must not catch the clicks meant for it.
    flag.GetImage()->raycastTarget = false;
    Node& name = look::AddLabel(button, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left));
    name.SetRect(80, 0, SliderController::kWidth - 96, look::size::kPrimaryButton);
}

// In the order of the switch ids, which start at 1: id 3 reads entry 2, the afternoon. A new
// switch needs its key here at the matching place.
constexpr const char* kReminderKeys[] = {"SETTINGS_REMINDER_OFFLINE", "SETTINGS_REMINDER_MORNING",
                                         "SETTINGS_REMINDER_AFTERNOON", "SETTINGS_REMINDER_EVENING"};
constexpr float kCheckSize = 32;

// Used both to create the toggles and to find them again in Build, so the two cannot drift apart.
// Id 2 gives "ReminderToggle2".
std::string ToggleName(int id) { return SettingsPopupController::kReminderToggle + std::to_string(id); }

void AddReminders(Node& popup, SettingsPopupController& controller) {
    AddRow(popup, "RemindersRow", nullptr, "SETTINGS_REMINDERS", 3);
    // Dividing by the last id works as dividing by the number of switches because the ids run from
    // 1. The first toggle starts at the left margin and the last one ends at the right margin.
    const float width = (kWidth - 2 * look::kMargin) / ReminderSwitches::kLast;
    for (int id = ReminderSwitches::kFirst; id <= ReminderSwitches::kLast; ++id) {
        Node& toggle = popup.CreateChild(ToggleName(id));
        // The toggles hang on the popup itself and fill row 4, under the heading that AddRow put
        // in row 3.
        toggle.SetRect(look::kMargin + static_cast<float>(id - 1) * width, kHeaderHeight + 4 * look::kRowHeight, width,
                       look::kRowHeight);
        // The id is captured by value, since the loop goes on counting while each button must keep
        // its own.
        toggle.SetButton([&controller, id] { controller.SwitchNotificationToggle(id); });
        Node& check = toggle.CreateChild("Check");
        check.SetRect(8, (look::kRowHeight - kCheckSize) / 2, kCheckSize, kCheckSize);
        check.SetPicture("Images/Icons/checkbox");
        check.GetImage()->raycastTarget = false;
        Node& label = look::AddKeyLabel(toggle, "Label", kReminderKeys[id - 1],
                                        look::Style(look::kCaptionSize, look::kText, HAlign::Left));
        label.SetRect(16 + kCheckSize, 0, width - kCheckSize - 24, look::kRowHeight);
    }
}

void AddName(Node& popup, SettingsPopupController& controller) {
    constexpr float kRenameWidth = 136;
    Node& row = AddRow(popup, "NameRow", nullptr, "SETTINGS_NAME", 5);
    Node& field =
        TextFieldController::Build(row, SettingsPopupController::kNameField, SettingsPopupController::kNameLength);
    // The field and the rename button share the width of a slider: the button takes the last 136,
    // and one grid step is left between them. The right edge so lines up with the other controls.
    field.SetRect(kControlX, 8, SliderController::kWidth - kRenameWidth - look::kGrid, look::size::kPrimaryButton);
    Node& rename =
        look::AddButton(row, SettingsPopupController::kRenameButton, "Images/btn_plain_green", "SETTINGS_RENAME");
    rename.SetRect(kControlX + SliderController::kWidth - kRenameWidth, 8, kRenameWidth, look::size::kPrimaryButton);
    rename.SetButton([&controller] { controller.UpdatePlayerName(); });
}

void AddNotation(Node& popup, SettingsPopupController& controller) {
    Node& row = AddRow(popup, "NotationRow", nullptr, "SETTINGS_NUMBERS", 6);
    Node& button = row.CreateChild(SettingsPopupController::kNotationButton);
    button.SetRect(kControlX, 8, SliderController::kWidth, look::size::kPrimaryButton);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    button.SetButton([&controller] { controller.ChangeNotation(); });
    // The name takes the left half of the button and the example the right half, each 16 in from
    // its edge. ShowNotation sets both.
    Node& name = look::AddKeyLabel(button, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left));
    name.SetRect(16, 0, SliderController::kWidth / 2 - 16, look::size::kPrimaryButton);
    Node& example =
        look::AddLabel(button, "Example", "", look::Style(look::kBodySize, look::kGold, HAlign::Right, true));
    example.SetRect(SliderController::kWidth / 2, 0, SliderController::kWidth / 2 - 16, look::size::kPrimaryButton);
}

void AddRate(Node& popup, SettingsPopupController& controller) {
    Node& rate = look::AddButton(popup, SettingsPopupController::kRateButton, "Images/btn_plain_gold", "SETTINGS_RATE");
    // This button is a child of the popup, not of a row, so the margin that a row would have added
    // is added here to line it up with the other controls.
    rate.SetRect(look::kMargin + kControlX, kHeaderHeight + 7 * look::kRowHeight + 8, SliderController::kWidth,
                 look::size::kPrimaryButton);
    rate.SetButton([&controller] { controller.GiveUsRate(); });
}

}  // namespace

Node& SettingsPopupController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    // The controller is attached before the rows are built because their buttons capture a
    // reference to it. It keeps a reference to the session's store page too, not a copy, so that
    // string has to outlive the popup.
    auto& controller = popup.AddController<SettingsPopupController>(context.kit.sounds, context.gameDataController,
                                                                    context.leaderboardController, context.device,
                                                                    context.session.storePage);
    popup_look::AddTitleAndCross(popup, kWidth, "SETTINGS_TITLE", [&controller] { controller.ClosePopup(); });
    AddSlider(popup, context, "SoundRow", "Images/Icons/sound", "SETTINGS_SOUND", 0, kSoundSlider,
              SliderController::kSound);
    AddSlider(popup, context, "MusicRow", "Images/Icons/music", "SETTINGS_MUSIC", 1, kMusicSlider,
              SliderController::kMusic);
    AddLanguage(popup, controller);
    AddReminders(popup, controller);
    AddName(popup, controller);
    AddNotation(popup, controller);
    AddRate(popup, controller);
    Nodes& nodes = controller.nodes_;
    // Filled only after every row exists, since Require looks for the nodes by name. The values go
    // by position and must follow the order of the fields in Nodes; the empty last one is the map
    // of checks, which the loop below fills by switch id.
    nodes = {Require(popup, kLanguageFlag),
             Require(popup, kLanguageName),
             Require(popup, kNameField),
             Require(popup, kRateButton),
             Require(popup, kNotationName),
             Require(popup, kNotationExample),
             {}};
    for (int id = ReminderSwitches::kFirst; id <= ReminderSwitches::kLast; ++id)
        nodes.toggleChecks[id] = Require(popup, ToggleName(id) + "/Check");
    popup.SetActive(false);
    return popup;
}

void SettingsPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    // Without an overlay in the scene the click is heard but nothing opens.
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(GetNode());
}

void SettingsPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(GetNode());
    // The scene is loaded again only if the notation was changed since the last time; an ordinary
    // close ends here.
    if (!notationChanged_) return;
    // Amounts are written as their screens are built: the screen is built again.
    notationChanged_ = false;
    // The flag is cleared before this, so the change is used up once and a later close does not
    // load the scene again. Loading the active scene brings the player back to the same screen.
    if (UiRuntime* runtime = GetNode().Runtime()) runtime->Scenes().LoadScene(runtime->Scenes().ActiveScene());
}

void SettingsPopupController::ChangeNotation() {
    // A refused choice plays the failure sound and leaves before the flag is set, so closing the
    // popup does not rebuild the screen for nothing.
    if (!NotationSetting::Choose(data_, NotationSetting::Next(Util::GetNotation()))) {
        sounds_.PlayBtnClickFailure();
        return;
    }
    sounds_.PlayBtnClickSuccess();
    notationChanged_ = true;
    ShowNotation();
}

void SettingsPopupController::ShowNotation() {
    // Indexed by the numeric value of the current notation, so the order must match that enum in
    // Util. The array's size comes from Util::kNotations, and a notation added there without a
    // name here would leave a null key.
    static constexpr const char* kNames[Util::kNotations] = {"SETTINGS_NOTATION_SHORT", "SETTINGS_NOTATION_SCIENTIFIC",
                                                             "SETTINGS_NOTATION_ENGINEERING",
                                                             "SETTINGS_NOTATION_LETTERS"};
    constexpr double kExample = 1.5e15;
    if (Node* name = nodes_.notationName.Get()) name->SetTextKey(kNames[static_cast<int>(Util::GetNotation())]);
    // The same amount is formatted anew after each change, so the player can compare the ways of
    // writing it.
    if (Node* example = nodes_.notationExample.Get()) example->SetLabel(Util::FormatNumber(kExample));
}

void SettingsPopupController::ChangeLanguage() {
    // The settings are closed before the language popup opens, through the same path as the cross,
    // including the reload after a changed notation.
    ClosePopup();
    Node* popup = languagePopup_.Get();
    auto* language = popup ? popup->GetController<TranslatePopupController>() : nullptr;
    if (!language) return;
    // Back to the settings afterwards, where the language was chosen from.
    language->ShowPopup([this] {
        // Goes to the overlay directly instead of through ShowPopup, so coming back adds no click
        // sound of its own.
        if (OverlayController* overlay = Overlay()) overlay->ShowPopup(GetNode());
    });
}

void SettingsPopupController::ShowLanguage() {
    const std::string code = data_.GetUserLanguage();
    // One stored code drives all three: with "en" the picture is "Images/Flags/flag_en", the label
    // gets the name for "en", and the label's text is marked with that same language.
    if (Node* flag = nodes_.languageFlag.Get()) flag->SetPicture("Images/Flags/flag_" + code);
    if (Node* name = nodes_.languageName.Get()) {
        name->SetLabel(GameParams::GetLanguageByCode(code));
        name->GetText()->language = code;
    }
}

// Null when the field's node is gone or carries no text field controller; both callers test for
// it.
TextFieldController* SettingsPopupController::NameField() const {
    Node* field = nodes_.nameField.Get();
    return field ? field->GetController<TextFieldController>() : nullptr;
}

void SettingsPopupController::ShowPlayerName() {
    // The current name appears as the placeholder and not as typed text, so the field stays empty
    // for a new one.
    if (TextFieldController* field = NameField()) field->SetPlaceholder(data_.GetPlayerName());
}

void SettingsPopupController::UpdatePlayerName() {
    sounds_.PlayBtnClickSuccess();
    TextFieldController* field = NameField();
    if (!field) return;
    // The text has to be read before Clear empties the field. ShowPlayerName then reads the name
    // back from the game data, so the placeholder shows what was kept and not simply what was
    // typed.
    leaderboard_.UpdatePlayerName(field->GetText());
    field->Clear();
    ShowPlayerName();
}

void SettingsPopupController::ShowRateButton() {
    if (Node* rate = nodes_.rate.Get()) rate->SetActive(!storePage_.empty());
}

void SettingsPopupController::GiveUsRate() {
    sounds_.PlayBtnClickSuccess();
    // Tested here as well as in ShowRateButton, because this method is public and can be called
    // without the button.
    if (!storePage_.empty()) device_.OpenUrl(storePage_);
}

void SettingsPopupController::ShowNotificationsToggles() {
    // Redraws all the ticks from the stored data, which lets the same method serve both the
    // opening of the popup and a single flip.
    for (int id = ReminderSwitches::kFirst; id <= ReminderSwitches::kLast; ++id) {
        Node* check = nodes_.toggleChecks[id].Get();
        if (check)
            check->SetPicture(ReminderSwitches::IsOn(data_, id) ? "Images/Icons/checkbox_ticked"
                                                                : "Images/Icons/checkbox");
    }
}

void SettingsPopupController::SwitchNotificationToggle(int id) {
    sounds_.PlayBtnClickSuccess();
    // The new state is the opposite of the stored one, not of the picture on screen, so the two
    // cannot get out of step.
    ReminderSwitches::SwitchNotificationToggle(data_, id, !ReminderSwitches::IsOn(data_, id));
    ShowNotificationsToggles();
}

// Looked up at each use and not kept, because ScreenFrame::End builds the overlay after this
// popup. Callers must expect null.
OverlayController* SettingsPopupController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
