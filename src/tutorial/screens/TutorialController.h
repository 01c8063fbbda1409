#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/ScreenKit.h"
#include "platform/Scheduler.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeParts.h"
#include "platform/ui/NodeRef.h"
#include "tutorial/TutorialSteps.h"

namespace dv {

class CryptaData;
class Node;
class Tutorial;
struct ScreenContext;

// What a screen hands its tutorial: the real controls its steps lift, and how to find the
// button of one coin's row inside a lifted group (the sell or the upgrade button), which
// only the screen that draws the rows knows.
struct TutorialControls {
    std::map<TutorialControl, NodeRef> controls;
    std::function<Node*(Node& group, int cryptaId)> coinRowButton;
};

// The tutorial of one screen, over the dimmed background on top of everything else. Every
// screen that takes part has one; they share the step through the rules' `Tutorial`.
class TutorialController : public Controller {
public:
    static constexpr const char* kNodeName = "Tutorial";
    static constexpr const char* kDialogBg = "DialogBg";
    static constexpr const char* kLifted = "Lifted";
    static constexpr const char* kDialog = "Dialog";
    static constexpr const char* kCharacter = "Character";
    static constexpr const char* kDialogText = "DialogText";
    static constexpr const char* kNextButton = "ShowNextTutorialStep";
    static constexpr const char* kStartGame = "StartGame";
    // Closes the notification dialog.
    static constexpr const char* kSoloOk = "SoloOk";
    static constexpr const char* kCharacterPicture = "Images/Tutorial/guide";

    struct Rules {
        Tutorial& tutorial;
        const CryptaData& crypta;
        ScreenKit kit;
    };
    struct Nodes {
        NodeRef dialogBg, lifted, dialog, character, dialogText, nextButton, startGame, soloOk;
    };

    TutorialController(const Rules& rules, TutorialScreen screen, const Nodes& nodes, TutorialControls controls)
        : rules_(rules), screen_(screen), nodes_(nodes), controls_(std::move(controls)) {}

    // The tutorial's layer as the last child of the scene root, above every panel and popup.
    static TutorialController& Build(Node& sceneRoot, const Rules& rules, TutorialScreen screen,
                                     TutorialControls controls);
    static TutorialController& Build(Node& sceneRoot, ScreenContext& context, TutorialScreen screen,
                                     TutorialControls controls = {});

    void Start() override;
    void Update(double delta) override;

    void ShowTutorialStep();
    void ShowTutorialNextStep();
    void StopTutorial();
    bool IsTutorialVisible() const;
    // The one-off dialog for a start from a notification; nothing once it was shown.
    void ShowNotificationTutorial();

    // The text shown now, which grows while a dialog is being printed.
    std::string ShownText() const;
    bool IsPrinting() const;

private:
    struct Lifted {
        NodeRef node;
        NodeRef parent;
        std::size_t index = 0;
        Placement placement;
    };

    bool IsShownHere(const TutorialStep& step) const { return step.screen == screen_; }
    void BindButtons();
    void ShowDialog(const std::string& key, bool nextButton, bool startButton);
    void HideAll();
    void PrintDialog(const std::string& key);
    void Lift(TutorialControl control, const TutorialStep& step);
    void ListenToCoinRow(const NodeRef& group, int stepId);
    void Listen(Node& button, TutorialStepEnd end, int stepId);
    void OnControlUsed(TutorialStepEnd end, int stepId);
    void PutBack();

    Rules rules_;
    TutorialScreen screen_;
    Nodes nodes_;
    TutorialControls controls_;
    std::vector<Lifted> lifted_;
    TaskId print_ = 0;
};

}  // namespace dv
