#pragma once

namespace dv {

// What the store needs of the main screen: it registers itself while it exists, and
// every change of money refreshes its counter. Rewards that pay crystals refresh theirs.
class MoneyView {
public:
    virtual ~MoneyView() = default;
    virtual void UpdateMoneyLabel() = 0;
    virtual void UpdateCrystalsLabel() {}
};

}  // namespace dv
