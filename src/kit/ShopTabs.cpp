/*
 * Builds one tab of a shop. Its panel and membrane are direct children of the tab because OpenTab
 * looks no deeper, and they start in opposite states: an open tab shows its panel, a closed one
 * its membrane.
 */
#include "kit/ShopTabs.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "platform/ui/Node.h"

namespace dv {

Node& ShopTabs::AddTab(Node& body, std::string name, std::string titleKey, int index, bool open) {
    Node& tab = body.CreateChild(std::move(name));
    tab.Fill();
    // Every tab fills the same body, so only the index keeps the headers apart: index 2 starts at
    // 400 plus two grid gaps.
    const float x = static_cast<float>(index) * (kHeaderWidth + look::kGrid);

    Node& header = tab.CreateChild(kHeader);
    header.SetRect(x, 0, kHeaderWidth, look::size::kPrimaryButton);
    header.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    header.SetButton({});
    Node& label = look::AddKeyLabel(header, "Text", std::move(titleKey),
                                    look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    label.Fill(look::kGrid);

    Node& panel = tab.CreateChild(OverlayController::kTabPanel);
    panel.Fill();
    // Starts the content one grid gap under the header row.
    panel.GetPlacement().offsetMin.y = look::size::kPrimaryButton + look::kGrid;
    look::MakePanel(panel, look::kPanelRaised);
    panel.SetActive(open);

    // Over the header only, and letting presses through to it.
    Node& membrane = tab.CreateChild(OverlayController::kMembrane);
    membrane.SetRect(x, 0, kHeaderWidth, look::size::kPrimaryButton);
    membrane.SetBackground({Color{0, 0, 0, 110}, look::kButtonRadius, Color{0, 0, 0, 0}, 0, false});
    membrane.SetActive(!open);
    return tab;
}

}  // namespace dv
