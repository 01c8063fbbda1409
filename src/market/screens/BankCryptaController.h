#pragma once

#include "platform/ui/Controller.h"

namespace dv {

class Node;
struct ScreenContext;

// One coin in the bank: its place in the list, picture, name, amount held and selling
// price with its trend, and a button that sells the whole amount.
class BankCryptaController : public Controller {
public:
    static constexpr const char* kTemplateName = "BankCryptaTemplate";
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kCounter = "Counter";
    static constexpr const char* kIcon = "Icon";
    static constexpr const char* kPrice = "Price";
    static constexpr const char* kPriceTrend = "PriceTrend";
    static constexpr const char* kAmount = "Amount";
    static constexpr const char* kSellButton = "SellButton";
    // Where the columns start inside a row, for the captions above the list.
    static constexpr float kTitleX = 148;
    static constexpr float kAmountX = 464;
    static constexpr float kPriceX = 720;
    static constexpr float kPriceWidth = 200;

    BankCryptaController(ScreenContext& context, int cryptaId, int counter)
        : context_(context), cryptaId_(cryptaId), counter_(counter) {}

    static Node& BuildTemplate(Node& parent, float width);

    void UpdateCryptaData();
    // Prices move every few seconds and sales empty coins: both follow frame by frame.
    void Update(double delta) override;
    void UpdateCryptaSellPrice();
    void UpdateCryptaMinedAmount();
    void SellCrypta();

    int GetCryptaId() const { return cryptaId_; }
    int GetCounter() const { return counter_; }

private:
    ScreenContext& context_;
    int cryptaId_;
    int counter_;
};

}  // namespace dv
