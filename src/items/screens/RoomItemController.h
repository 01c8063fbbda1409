#pragma once

#include "platform/ui/Controller.h"

namespace dv {

// Marks one picture of the room with the item it shows.
class RoomItemController : public Controller {
public:
    explicit RoomItemController(int index) : index_(index) {}
    int GetIndex() const { return index_; }

private:
    int index_;
};

}  // namespace dv
