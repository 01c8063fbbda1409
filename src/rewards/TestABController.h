#pragma once

namespace dv {

class GameDataController;

// The setting once meant to be tuned remotely: nothing fetches it, so every start stores
// the game's own dropping-gift interval.
class TestABController {
public:
    static constexpr int dropGiftRepeatInterval = 60;

    explicit TestABController(GameDataController& data) : data_(data) {}

    void Start();
    void SetDropGiftRepeatInterval();

private:
    GameDataController& data_;
};

}  // namespace dv
