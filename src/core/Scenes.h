#pragma once

#include <map>
#include <optional>
#include <string>

namespace dv {

// The names the game loads its screens by.
namespace scenes {
inline constexpr const char* kPreload = "preload";
inline constexpr const char* kStart = "start";
inline constexpr const char* kHome = "home";
// The main screen answers to this name too.
inline constexpr const char* kHomeCapital = "Home";
inline constexpr const char* kUpgrade = "upgrade";
}  // namespace scenes

// Named whole numbers handed from one screen to the next; the Game keeps them across
// scene changes.
class Scenes {
public:
    void setParam(const std::string& key, int value);
    // 0 while nothing was ever set, -1 for a key never set.
    int getParam(const std::string& key) const;

private:
    std::optional<std::map<std::string, int>> parameters_;
};

}  // namespace dv
