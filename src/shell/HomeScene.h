#pragma once

namespace dv {

class Node;
struct ScreenContext;

// The main screen ("home", also loaded as "Home"): the frame with the room, the two
// mining buttons, the coin list panel and the navigation. Screens built later plug into
// its named, empty slots without touching this layout:
//   "Room"         the room's pictures, over the wall
//   "Emitter"      the falling coins, above the room, behind the pads and the panels
//   "CryptaList"   the rows of the mined coins, a scroll list inside "CryptaPanel"
//   "BoostButton"  the boost button's place under the top bar on the right
//   "OfflinePanel" where the offline-earnings panel waits, hidden, until shown
class HomeScene {
public:
    static constexpr const char* kRoom = "Room";
    static constexpr const char* kEmitter = "Emitter";
    static constexpr const char* kCryptaPanel = "CryptaPanel";
    static constexpr const char* kCryptaList = "CryptaList";
    static constexpr const char* kBoostButton = "BoostButton";
    static constexpr const char* kOfflinePanel = "OfflinePanel";
    static constexpr const char* kDroppingGift = "DroppingGiftLayer";
    static constexpr const char* kMiningButtonLeft = "MiningButtonLeft";
    static constexpr const char* kMiningButtonRight = "MiningButtonRight";
    static constexpr const char* kNavBar = "NavBar";

    static void Build(Node& sceneRoot, ScreenContext& context);
};

}  // namespace dv
