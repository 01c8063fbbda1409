#pragma once

#include <string>
#include <utility>

#include "core/MoneyView.h"
#include "kit/RoomNavigation.h"
#include "kit/ScreenKit.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class OverlayController;
class GameDataController;
class Localization;
class MiningEngineController;

// The controller of the main frame: the top bar's money, crystals and level, the way to
// the other screens, the gift button and the mining taps. Every screen built on the
// frame has one on its root; while it lives it is the store's money view.
class InterfaceController : public Controller, public MoneyView, public RoomNavigation {
public:
    static constexpr const char* kMoneyText = "MoneyText";
    static constexpr const char* kCrystalsText = "CrystalsText";
    static constexpr const char* kLevelText = "LevelText";
    static constexpr const char* kNextLevelText = "NextLevelText";
    static constexpr const char* kGiftIcon = "GiftButton/Icon";
    static constexpr const char* kLanguageFlag = "LanguageButton/Flag";
    static constexpr const char* kLevelParam = "homelevel";
    static constexpr const char* kNextLevelParam = "homenextlevel";
    static constexpr float kGiftPulseScale = 1.2f;
    static constexpr double kGiftPulseSeconds = 0.5;
    static constexpr double kSavedAgainSeconds = 4;

    // What the frame redraws, found once the frame is built.
    struct Nodes {
        NodeRef money, crystals, level, nextLevel, giftIcon, languageFlag, saveWarning;
        NodeRef messagePopups, labNotAvail, overlay;
    };

    InterfaceController(ScreenKit kit, GameDataController& data, MiningEngineController& engine,
                        const Localization& localization);
    ~InterfaceController() override;

    void SetNodes(Nodes nodes) { nodes_ = std::move(nodes); }
    // Only the main screen has the lab's way in; elsewhere there is no lock to show.
    void SetLabLock(Node& lock) { labLock_ = lock; }

    void Start() override;
    // The flag follows a change of language made in the language popup.
    void Update(double delta) override;
    void UpdateMoneyLabel() override { UpdatePlayerMoney(); }
    void UpdateCrystalsLabel() override { UpdateCrystalsAmount(); }

    void UpdatePlayerMoney();
    // The top bar's word on the save: while it refuses writes, and for a moment once it takes them again.
    void ShowSaveHealth(double delta);
    void UpdateCrystalsAmount();
    void UpdatePlayerLevel();
    void UpgradePlayer();
    void MoveToRoom(const std::string& roomName) override;
    void ShowPopup(Node& popup);
    void ClosePopup(Node& popup);
    void PlayerMines(bool isFingerTouch);

    // Space and Enter: a tap on the mining button, unless a popup stands in front.
    void MineByKey();
    // Escape: the front-most message popup first, then what the overlay shows.
    bool CloseTopPopup();

private:
    void StartGiftAnimation();
    void ShowLabLock();
    // Click sound, every animation stopped, then the screen.
    void LoadScene(const std::string& name);
    static void SetLabel(const NodeRef& label, std::string text);
    bool IsPopupShown() const;
    OverlayController* Overlay() const;
    Node* TopMessage() const;

    ScreenKit kit_;
    GameDataController& data_;
    MiningEngineController& engine_;
    const Localization& localization_;
    Nodes nodes_;
    NodeRef labLock_;
    std::string shownLanguage_;
    int shownRecoveries_ = 0;
    double savedAgainLeft_ = 0;
};

}  // namespace dv
