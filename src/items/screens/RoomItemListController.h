#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class Node;
class Scenes;

// The player's room on the main screen: a picture for each owned item, only the best of
// each kind (computer, speakers, case, mobile), and the item just bought fading in.
class RoomItemListController : public Controller {
public:
    static constexpr const char* kPicturePrefix = "RoomItem_";
    static constexpr const char* kShowItemParam = "showItem";
    static constexpr double kFadeSeconds = 1;

    RoomItemListController(const GameDataController& data, Scenes& scenes) : data_(data), scenes_(scenes) {}

    // Every item picture, hidden until the room is drawn, placed over the room's wall
    // picture that room (the main screen's "Room" area) fills.
    static RoomItemListController& Build(Node& room, const GameDataController& data, Scenes& scenes);

    void Start() override;
    void Update(double delta) override;

    void DrawItemsInRoom();
    int GetComputerMaxUpgrade() const;
    int GetSpeakerMaxUpgrade() const;
    int GetCaseMaxUpgrade() const;
    int GetMobileMaxUpgrade() const;
    // Starts one picture's one-second fade from transparent.
    void FadeImage(Node& img);

private:
    struct Fade {
        NodeRef image;
        double elapsed = 0;
    };

    void ShowPlainPicture(Node& picture, int index, int showItem);
    static void SetAlpha(Node& img, float alpha);

    const GameDataController& data_;
    Scenes& scenes_;
    std::vector<bool> purchased_;
    std::vector<Fade> fades_;
};

}  // namespace dv
