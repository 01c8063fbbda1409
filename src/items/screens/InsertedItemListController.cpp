/*
 * Draws one entry for each inserted battery slot whose item level has item data. A draw request
 * goes straight to Redraw when the tree is idle, otherwise through the runtime's deferred step.
 * Redraw settles ended removals, throws the old entries away and builds new ones, each holding its
 * own copy of the slot and of the stock count. The entries reach the game's rules and the popups
 * through the list they were made by.
 */
#include "items/screens/InsertedItemListController.h"

#include "items/InsertedItems.h"
#include "items/ItemData.h"
#include "items/screens/InsertedItemController.h"
#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

// The constructor gave the AdvController a pointer to this list; clearing it keeps that pointer
// from outliving the list.
InsertedItemListController::~InsertedItemListController() { rules_.adv.SetInsertedItemList(nullptr); }

InsertedItemListController& InsertedItemListController::Build(Node& parent, ScreenContext& context, SlotPopups popups) {
    Node& screen = parent.CreateChild(kNodeName);
    screen.Fill();
    Node& entries = screen.CreateChild(kEntries);
    entries.Fill();
    entries.SetScrollList({.spacing = look::kGrid, .padding = look::kGrid});
    const Rules rules{context.insertedItems, context.itemData,   context.cryptaData,
                      context.advController, context.kit.sounds, context.clock};
    return screen.AddController<InsertedItemListController>(rules, NodeRef(entries), std::move(popups));
}

void InsertedItemListController::OnShown() { DrawInsertedItemList(); }

void InsertedItemListController::DrawInsertedItemList() {
    // Shown while being attached, or told from a countdown's frame: the deferred step draws it.
    if (UiRuntime* runtime = Runtime(); runtime && runtime->IsBusy()) {
        // Holds a NodeRef rather than this and looks the controller up again, so a screen that is
        // gone by the deferred step is skipped.
        runtime->Defer([ref = NodeRef(GetNode())] {
            if (Node* node = ref.Get())
                if (auto* list = node->GetController<InsertedItemListController>()) list->Redraw();
        });
        return;
    }
    Redraw();
}

void InsertedItemListController::UpdateRemoveList() { rules_.inserted.UpdateRemoveList(); }

void InsertedItemListController::Redraw() {
    // Has to run before the stock and slots are read below, or the entries would show the state
    // before ended removals were completed.
    UpdateRemoveList();
    Node* entries = entries_.Get();
    if (!entries) return;
    for (Node* entry : entries->Children()) entry->Destroy();
    const int stock = rules_.inserted.GetPlayerHasBatteryAmount();
    for (const InsertedSlot& slot : rules_.inserted.GetInsertedItemList()) {
        const Item* item = rules_.items.GetItem(slot.itemLevel);
        // The entry keeps a reference to its item, so a level without item data gets no entry.
        if (!item) continue;
        InsertedItemController::Nodes nodes;
        Node& entry = InsertedItemController::BuildEntry(*entries, slot.itemLevel, nodes);
        entry.AddController<InsertedItemController>(*this, *item, slot, stock, nodes).UpdateInsertedItemData();
    }
}

std::vector<InsertedItemController*> InsertedItemListController::Entries() const {
    std::vector<InsertedItemController*> found;
    Node* entries = entries_.Get();
    if (!entries) return found;
    for (Node* entry : entries->Children())
        if (auto* controller = entry->GetController<InsertedItemController>()) found.push_back(controller);
    return found;
}

}  // namespace dv
