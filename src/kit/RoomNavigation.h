#pragma once

#include <string>

namespace dv {

// The way between the rooms of the main frame; a panel's close button leads home through it.
// The frame's controller answers it, so no panel depends on the frame.
class RoomNavigation {
public:
    virtual ~RoomNavigation() = default;
    virtual void MoveToRoom(const std::string& roomName) = 0;
};

}  // namespace dv
