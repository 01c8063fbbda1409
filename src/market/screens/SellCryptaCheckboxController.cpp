/*
 * Offers three automatic-sale choices and keeps the tick on the stored one. Build lays out the
 * buttons, collects their ticks and gives each button the name it passes to CheckboxSelected. That
 * method edits a copy of the stored setting, hands it to the engine and reads the setting back to
 * place the tick. The order of the choice table, the tick array and the Mark values must agree, as
 * they share one index.
 */
#include "market/screens/SellCryptaCheckboxController.h"

#include "core/AutoSale.h"
#include "core/GameDataController.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "mining/MiningEngineController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kHeight = 48;
constexpr float kTitleWidth = 240;
constexpr float kBoxSize = 36;

// One choice: its node's name, the name its button passes to CheckboxSelected, and the key of its
// text.
struct Choice {
    const char* node;
    const char* name;
    const char* key;
};

// In the order they stand on screen.
constexpr Choice kChoices[] = {
    {"GoodPrice", SellCryptaCheckboxController::kGoodPrice, "AUTOSALE_GOOD_PRICE"},
    {"AnyPrice", SellCryptaCheckboxController::kAnyPrice, "AUTOSALE_ANY_PRICE"},
    {"NoSale", SellCryptaCheckboxController::kNoSale, "AUTOSALE_OFF"},
};

// The choice's button, with its tick.
Node& AddChoice(Node& parent, const Choice& choice, float x, float width) {
    Node& button = parent.CreateChild(choice.node);
    button.SetRect(x, 0, width, kHeight);
    // Centres the box in the button's height: (48 - 36) / 2 = 6.
    const float boxY = (kHeight - kBoxSize) / 2;
    Node& box = button.CreateChild("Box");
    box.SetRect(0, boxY, kBoxSize, kBoxSize);
    box.SetPicture("Images/Icons/checkbox");
    Node& tick = button.CreateChild("Tick");
    tick.SetRect(0, boxY, kBoxSize, kBoxSize);
    tick.SetPicture("Images/Icons/checkbox_ticked");
    // The text starts 1.5 grid units after the box and is narrowed by 2, so it ends half a unit
    // before the button's edge.
    look::AddKeyLabel(button, "Text", choice.key, look::Style(look::kBodySize, look::kText, HAlign::Left))
        .SetRect(kBoxSize + look::kGrid * 1.5f, 0, width - kBoxSize - look::kGrid * 2, kHeight);
    return button;
}

}  // namespace

Node& SellCryptaCheckboxController::Build(Node& parent, GameDataController& data, MiningEngineController& engine,
                                          GameSoundsController& sounds, float width) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.SetRect(0, 0, width, kHeight);
    look::AddKeyLabel(panel, "Title", "AUTOSALE_TITLE",
                      look::Style(look::kBodySize, look::kTextMuted, HAlign::Left, true))
        .SetRect(0, 0, kTitleWidth, kHeight);
    // The choices share what the title leaves: a width of 960 gives (960 - 240) / 3 = 240 each.
    // Each button is made one grid unit narrower than its share to keep a gap.
    const float choiceWidth = (width - kTitleWidth) / 3;
    float x = kTitleWidth;
    std::array<Node*, 3> buttons{};
    Marks marks;
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        buttons[i] = &AddChoice(panel, kChoices[i], x, choiceWidth - look::kGrid);
        // Slot i must hold the tick of choice i, because ShowMark picks the slot by its Mark
        // value. Reordering the table alone would tick the wrong choice.
        marks[i] = Require(*buttons[i], "Tick");
        x += choiceWidth;
    }
    // The controller needs the finished ticks and the buttons need the controller, hence two loops
    // around this line.
    auto& controller = panel.AddController<SellCryptaCheckboxController>(data, engine, sounds, marks);
    for (std::size_t i = 0; i < std::size(kChoices); ++i)
        buttons[i]->SetButton(
            [&controller, name = std::string(kChoices[i].name)] { controller.CheckboxSelected(name); });
    controller.UpdateCheckboxes();
    return panel;
}

void SellCryptaCheckboxController::CheckboxSelected(const std::string& name) {
    sounds_.PlayBtnClickSuccess();
    // A working copy: the changes below reach the stored setting only through the engine call.
    AutoSale autoSale = data_.GetAutoSale();
    if (name == kGoodPrice)
        autoSale.EnableByGoodPrice();
    else if (name == kAnyPrice)
        autoSale.EnableByAnyPrice();
    else
        autoSale.DisableAutoSale();
    engine_.SetCryptaAutoSale(autoSale);
    // The ticks show what is stored, so a refused save leaves the old choice ticked.
    UpdateCheckboxes();
}

// Safe to repeat, as it only reads the setting and moves the tick; the any-price flag is tested
// first, so it wins over the good-price one.
void SellCryptaCheckboxController::UpdateCheckboxes() {
    const AutoSale autoSale = data_.GetAutoSale();
    // A damaged save with both set runs the any-price sale, so that is the tick it shows.
    if (autoSale.isSellByAnyPrice)
        ShowMark(kAnyPriceMark);
    else if (autoSale.isSellByGoodPrice)
        ShowMark(kGoodPriceMark);
    else
        ShowMark(kNoSaleMark);
}

// Sets every tick on each call, so the one shown before goes off. For kAnyPriceMark, which is 1,
// slots 0 and 2 are hidden and slot 1 is shown.
void SellCryptaCheckboxController::ShowMark(Mark shown) {
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (Node* tick = marks_[i].Get()) tick->SetActive(i == static_cast<std::size_t>(shown));
}

}  // namespace dv
