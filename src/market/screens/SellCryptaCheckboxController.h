#pragma once

#include <array>
#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class GameSoundsController;
class MiningEngineController;
class Node;

// The bank's choice of automatic sale: at a good price, at any price, or none. The
// engine keeps at most one sale timer; a choice saves the setting and restarts it.
class SellCryptaCheckboxController : public Controller {
public:
    static constexpr const char* kNodeName = "SellCryptaCheckbox";
    static constexpr const char* kGoodPrice = "good_price";
    static constexpr const char* kAnyPrice = "any_price";
    static constexpr const char* kNoSale = "no_sale";
    // The ticks of the good-price, any-price and no-sale choices, in that order.
    using Marks = std::array<NodeRef, 3>;

    SellCryptaCheckboxController(GameDataController& data, MiningEngineController& engine, GameSoundsController& sounds,
                                 Marks marks)
        : data_(data), engine_(engine), sounds_(sounds), marks_(marks) {}

    static Node& Build(Node& parent, GameDataController& data, MiningEngineController& engine,
                       GameSoundsController& sounds, float width);

    void Start() override { UpdateCheckboxes(); }

    // Any name but the two sales switches the automatic sale off.
    void CheckboxSelected(const std::string& name);
    void UpdateCheckboxes();

private:
    enum Mark { kGoodPriceMark, kAnyPriceMark, kNoSaleMark };
    void ShowMark(Mark shown);

    const GameDataController& data_;
    MiningEngineController& engine_;
    GameSoundsController& sounds_;
    Marks marks_;
};

}  // namespace dv
