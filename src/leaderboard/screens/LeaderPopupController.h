#pragma once

#include <functional>
#include <string>
#include <vector>

#include "leaderboard/LeaderRows.h"
#include "leaderboard/LeaderboardController.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;
class OverlayController;

// The top-list popup: waiting (nothing shown), the list, or the no-internet message.
class LeaderPopupController : public Controller, public TopListView {
public:
    static constexpr const char* kNodeName = "LeaderPopup";
    static constexpr const char* kOpenButton = "LeaderboardButton";
    static constexpr const char* kList = "LeaderList";
    static constexpr const char* kNoInternet = "NoInternet";
    static constexpr const char* kTemplateName = "LeaderRowTemplate";
    static constexpr const char* kRowPrefix = "LeaderRow_";
    static constexpr const char* kRowRank = "Rank";
    static constexpr const char* kRowName = "Name";
    static constexpr const char* kRowMoney = "Money";
    static constexpr const char* kRowFlag = "Flag";

    // The parts it redraws: the list, the no-internet message and the row every entry copies.
    struct Nodes {
        NodeRef list, noInternet, rowTemplate;
    };

    LeaderPopupController(LeaderboardController& leaderboard, GameSoundsController& sounds, Nodes nodes)
        : leaderboard_(leaderboard), sounds_(sounds), nodes_(nodes) {}
    ~LeaderPopupController() override;

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, LeaderboardController& leaderboard, GameSoundsController& sounds);

    void OnShown() override;
    void OnHidden() override;
    void ShowPopup();
    void ClosePopup();

    void DrawTopList(const LeaderList& list) override;
    void ShowNoInternet() override;

private:
    void Open();
    void DrawRows(const std::vector<LeaderRow>& rows);
    static void MarkOwn(Node& row, Node& name);
    void WhenFree(std::function<void(LeaderPopupController&)> action);
    static void SetShown(const NodeRef& part, bool shown);

    LeaderboardController& leaderboard_;
    GameSoundsController& sounds_;
    Nodes nodes_;
};

}  // namespace dv
