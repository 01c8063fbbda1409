#pragma once

#include <string>

#include "platform/ui/Controller.h"

namespace dv {

class Node;
struct ScreenContext;

// The bank's choice of automatic sale: at a good price, at any price, or none. The
// engine keeps at most one sale timer; a choice saves the setting and restarts it.
class SellCryptaCheckboxController : public Controller {
public:
    static constexpr const char* kNodeName = "SellCryptaCheckbox";
    static constexpr const char* kGoodPrice = "good_price";
    static constexpr const char* kAnyPrice = "any_price";
    static constexpr const char* kNoSale = "no_sale";
    static constexpr const char* kGoodPriceMark = "GoodPrice/Tick";
    static constexpr const char* kAnyPriceMark = "AnyPrice/Tick";
    static constexpr const char* kNoSaleMark = "NoSale/Tick";

    explicit SellCryptaCheckboxController(ScreenContext& context) : context_(context) {}

    static Node& Build(Node& parent, ScreenContext& context, float width);

    void Start() override { UpdateCheckboxes(); }

    // Any name but the two sales switches the automatic sale off.
    void CheckboxSelected(const std::string& name);
    void UpdateCheckboxes();

private:
    void ShowMark(const char* shown);

    ScreenContext& context_;
};

}  // namespace dv
