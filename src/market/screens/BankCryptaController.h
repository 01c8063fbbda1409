#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class GameSoundsController;
class MiningEngineController;
class Node;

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

    // What a row reads and sells with.
    struct Rules {
        CryptaData& crypta;
        MiningEngineController& engine;
        GameSoundsController& sounds;
    };
    // The parts of the row that its figures change.
    struct Nodes {
        NodeRef title, counter, icon, price, priceTrend, amount, sellButton, sellText;
    };

    BankCryptaController(const Rules& rules, Nodes nodes, int cryptaId, int counter)
        : rules_(rules), nodes_(nodes), cryptaId_(cryptaId), counter_(counter) {}

    static Node& BuildTemplate(Node& parent, float width);
    // The row's controller on a clone of the template, drawn.
    static BankCryptaController& AddTo(Node& row, const Rules& rules, int cryptaId, int counter);
    Node* SellButton() const { return nodes_.sellButton.Get(); }
    // The names AddTo looks up in the row.
    static std::vector<std::string> RowParts() {
        return {kTitle, kCounter, kIcon, kPrice, kPriceTrend, kAmount, kSellButton};
    }

    void UpdateCryptaData();
    // Prices move every few seconds and sales empty coins: both follow frame by frame.
    void Update(double delta) override;
    void UpdateCryptaSellPrice();
    void UpdateCryptaMinedAmount();
    void SellCrypta();

    int GetCryptaId() const { return cryptaId_; }
    int GetCounter() const { return counter_; }

private:
    // A coin with nothing held has nothing to sell: its button says so before a press.
    void ShowSellable(bool sellable);

    Rules rules_;
    Nodes nodes_;
    int cryptaId_;
    int counter_;
    std::optional<bool> shownSellable_;
};

}  // namespace dv
