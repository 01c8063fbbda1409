#include "market/screens/SellCryptaCheckboxController.h"

#include "core/AutoSale.h"
#include "core/GameDataController.h"
#include "mining/MiningEngineController.h"
#include "platform/ui/Node.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

namespace {

constexpr float kHeight = 48;
constexpr float kTitleWidth = 240;
constexpr float kBoxSize = 36;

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

void AddChoice(Node& parent, const Choice& choice, float x, float width, SellCryptaCheckboxController& controller) {
    Node& button = parent.CreateChild(choice.node);
    button.SetRect(x, 0, width, kHeight);
    button.SetButton([&controller, name = std::string(choice.name)] { controller.CheckboxSelected(name); });
    const float boxY = (kHeight - kBoxSize) / 2;
    button.CreateChild("Box").SetRect(0, boxY, kBoxSize, kBoxSize);
    button.Find("Box")->SetPicture("Images/Icons/checkbox");
    Node& tick = button.CreateChild("Tick");
    tick.SetRect(0, boxY, kBoxSize, kBoxSize);
    tick.SetPicture("Images/Icons/checkbox_ticked");
    look::AddKeyLabel(button, "Text", choice.key, look::Style(look::kBodySize, look::kText, HAlign::Left))
        .SetRect(kBoxSize + look::kGrid * 1.5f, 0, width - kBoxSize - look::kGrid * 2, kHeight);
}

}  // namespace

Node& SellCryptaCheckboxController::Build(Node& parent, ScreenContext& context, float width) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.SetRect(0, 0, width, kHeight);
    look::AddKeyLabel(panel, "Title", "AUTOSALE_TITLE", look::Style(look::kBodySize, look::kTextMuted, HAlign::Left, true))
        .SetRect(0, 0, kTitleWidth, kHeight);
    auto& controller = panel.AddController<SellCryptaCheckboxController>(context);
    const float choiceWidth = (width - kTitleWidth) / 3;
    float x = kTitleWidth;
    for (const Choice& choice : kChoices) {
        AddChoice(panel, choice, x, choiceWidth - look::kGrid, controller);
        x += choiceWidth;
    }
    controller.UpdateCheckboxes();
    return panel;
}

void SellCryptaCheckboxController::CheckboxSelected(const std::string& name) {
    context_.kit.sounds.PlayBtnClickSuccess();
    GameDataController& data = context_.data;
    MiningEngineController& engine = context_.engine;
    AutoSale autoSale = data.GetAutoSale();
    if (name == kGoodPrice) {
        ShowMark(kGoodPriceMark);
        autoSale.EnableByGoodPrice();
    } else if (name == kAnyPrice) {
        ShowMark(kAnyPriceMark);
        autoSale.EnableByAnyPrice();
    } else {
        ShowMark(kNoSaleMark);
        autoSale.DisableAutoSale();
    }
    data.SetAutoSale(autoSale);
    engine.DisableInvokeAutoSale();
    if (autoSale.isSellByGoodPrice) engine.InvokeAutoSaleGoodPrice();
    if (autoSale.isSellByAnyPrice) engine.InvokeAutoSaleAnyPrice();
}

void SellCryptaCheckboxController::UpdateCheckboxes() {
    const AutoSale autoSale = context_.data.GetAutoSale();
    // A damaged save with both set runs the any-price sale, so that is the tick it shows.
    if (autoSale.isSellByAnyPrice)
        ShowMark(kAnyPriceMark);
    else if (autoSale.isSellByGoodPrice)
        ShowMark(kGoodPriceMark);
    else
        ShowMark(kNoSaleMark);
}

void SellCryptaCheckboxController::ShowMark(const char* shown) {
    for (const char* mark : {kGoodPriceMark, kAnyPriceMark, kNoSaleMark})
        if (Node* tick = GetNode().FindPath(mark)) tick->SetActive(std::string_view(mark) == shown);
}

}  // namespace dv
