/*
 * Holds the tutorial's fixed script as one constant table and looks a step up by its 1-based id.
 * Each row ties a dialog text to the screen that shows it, the way it ends and up to two controls
 * to lift.
 */
#include "tutorial/TutorialSteps.h"

namespace dv {

namespace {

using C = TutorialControl;
using E = TutorialStepEnd;
using S = TutorialScreen;

// The rows must stay sorted by id without gaps, because Find turns an id straight into an index.
// Slots with nothing to lift hold C::None.
constexpr std::array<TutorialStep, TutorialSteps::kStepCount> kSteps{{
    {1, "DIALOG1", S::Home, E::NextButton, {C::None, C::None}},
    {2, "DIALOG2", S::Home, E::CoinGoal, {C::MiningBtnRight, C::MiningBtnLeft}},
    {3, "DIALOG3", S::Home, E::ControlOpensScreen, {C::BankNavigationBtn, C::None}},
    {4, "DIALOG4", S::Bank, E::NextButton, {C::None, C::None}},
    {5, "DIALOG5", S::Bank, E::CoinRowPressed, {C::SellingBtns, C::None}},
    {6, "DIALOG6", S::Bank, E::ControlPressed, {C::BankPanelCloseBtn, C::None}},
    {7, "DIALOG7", S::Home, E::ControlOpensScreen, {C::UpgradeNavigationBtn, C::None}},
    {8, "DIALOG8", S::Upgrade, E::ControlPressed, {C::MiningPanelTab, C::None}},
    {9, "DIALOG9", S::Upgrade, E::NextButton, {C::None, C::None}},
    {10, "DIALOG10", S::Upgrade, E::CoinRowPressed, {C::UpgradeMiningBtns, C::None}},
    {11, "DIALOG11", S::Upgrade, E::ControlPressed, {C::CloseUpgradePanelBtn, C::None}},
    {12, "DIALOG12", S::Home, E::ControlOpensScreen, {C::WorkersNavigationBtn, C::None}},
    {13, "DIALOG13", S::Workers, E::NextButton, {C::None, C::None}},
    {14, "DIALOG14", S::Workers, E::NextButton, {C::None, C::None}},
    {15, "DIALOG15", S::Workers, E::StartGame, {C::None, C::None}},
}};

}  // namespace

const std::array<TutorialStep, TutorialSteps::kStepCount>& TutorialSteps::All() { return kSteps; }

std::optional<TutorialStep> TutorialSteps::Find(int id) {
    // Ids past the last row, such as the finished marker 9999999, give nullopt; id 15 maps to
    // index 14.
    if (id < kFirstStep || id > kStepCount) return std::nullopt;
    return kSteps[static_cast<std::size_t>(id - kFirstStep)];
}

}  // namespace dv
