#pragma once

namespace dv {

// What the store needs of the main screen: it registers itself while it exists, and
// every change of money refreshes its counter.
class MoneyView {
public:
    virtual ~MoneyView() = default;
    virtual void UpdateMoneyLabel() = 0;
};

}  // namespace dv
