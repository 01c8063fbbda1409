#include "items/screens/RoomItemListController.h"

#include <algorithm>
#include <array>

#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "items/ItemKinds.h"
#include "items/screens/RoomItemController.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

// Where each item stands, as its centre and size on the room's 1280 x 720 picture; wall
// first, then the floor from back to front, so nearer things are drawn over farther ones.
struct RoomSpot {
    int index;
    float x, y, size;
};

// The pictures that come in parts: each part stands on its own.
struct RoomPart {
    int index;
    int part;
    float x, y, size;
};

constexpr float kRoomWidth = 1280;
constexpr float kRoomHeight = 720;

// Laid out in the room area between the top bar and the navigation, clear of the coin
// panel, the boost and reset buttons and the two mining pads: small things on the wall
// around the window, then the floor from the wall to the front.
constexpr std::array<RoomSpot, 49> kRoomSpots{{
    // Wall left of the window, and down beside the left pad.
    {10, 336, 208, 56},
    {32, 400, 208, 56},
    {5, 464, 208, 56},
    {12, 336, 272, 56},
    {33, 336, 336, 56},
    {7, 336, 400, 56},
    // Wall right of the window, above the right pad.
    {13, 816, 144, 56},
    {22, 880, 144, 56},
    {8, 944, 144, 56},
    {24, 816, 208, 56},
    {25, 880, 208, 56},
    {29, 944, 208, 56},
    {30, 880, 272, 56},
    {35, 944, 272, 56},
    // Wall below the boost and reset buttons.
    {36, 918, 336, 56},
    {37, 980, 336, 56},
    {40, 1042, 336, 56},
    {43, 1104, 336, 56},
    {44, 1166, 336, 56},
    {46, 1228, 336, 56},
    {47, 918, 400, 56},
    {48, 980, 400, 56},
    {49, 1042, 400, 56},
    {50, 1104, 400, 56},
    {51, 1166, 400, 56},
    {52, 1228, 400, 56},
    // Against the wall, right of the desk.
    {20, 836, 480, 88},
    {26, 932, 480, 88},
    {23, 1028, 480, 88},
    {27, 1200, 480, 96},
    // The desk under the window with what stands on it.
    {1, 640, 516, 200},
    {2, 640, 454, 100},
    {9, 640, 454, 100},
    {16, 640, 454, 100},
    {21, 640, 454, 100},
    {28, 640, 454, 100},
    {31, 640, 454, 100},
    {15, 704, 486, 40},
    {38, 704, 486, 40},
    {45, 704, 486, 40},
    // The front of the floor.
    {17, 360, 560, 100},
    {39, 360, 560, 100},
    {3, 470, 560, 100},
    {6, 790, 560, 100},
    {14, 790, 560, 100},
    {42, 790, 560, 100},
    {19, 895, 560, 110},
    {18, 1005, 560, 110},
    {4, 1120, 554, 120},
}};

// Hanging lamps over the left wall, plants between the pads, floor lamps behind the case and chair.
constexpr std::array<RoomPart, 7> kRoomParts{{
    {11, 1, 336, 144, 56},
    {11, 2, 400, 144, 56},
    {11, 3, 464, 144, 56},
    {41, 1, 590, 330, 64},
    {41, 2, 690, 330, 64},
    {34, 1, 336, 484, 64},
    {34, 2, 520, 484, 64},
}};

void Place(Node& node, float x, float y, float size) {
    node.GetPlacement() = Placement{{x / kRoomWidth, y / kRoomHeight},
                                    {x / kRoomWidth, y / kRoomHeight},
                                    {-size / 2, -size / 2},
                                    {size / 2, size / 2}};
}

Node& AddPicture(Node& room, int index) {
    Node& picture = room.CreateChild(RoomItemListController::kPicturePrefix + std::to_string(index));
    picture.AddController<RoomItemController>(index);
    picture.SetActive(false);
    return picture;
}

void AddSpot(Node& room, const RoomSpot& spot) {
    Node& picture = AddPicture(room, spot.index);
    picture.Fill();
    Node& image = picture.CreateChild("Image");
    image.SetPicture("Images/Room/item_" + std::to_string(spot.index));
    image.GetImage()->raycastTarget = false;
    Place(image, spot.x, spot.y, spot.size);
}

void AddParts(Node& room, int index) {
    Node& picture = AddPicture(room, index);
    picture.Fill();
    for (const RoomPart& part : kRoomParts) {
        if (part.index != index) continue;
        Node& image = picture.CreateChild("Part" + std::to_string(part.part));
        image.SetPicture("Images/Room/item_" + std::to_string(index) + "_piece" + std::to_string(part.part));
        image.GetImage()->raycastTarget = false;
        Place(image, part.x, part.y, part.size);
    }
}

}  // namespace

RoomItemListController& RoomItemListController::Build(Node& room, const GameDataController& data, Scenes& scenes) {
    for (int index : {11, 41, 34}) AddParts(room, index);
    for (const RoomSpot& spot : kRoomSpots) AddSpot(room, spot);
    return room.AddController<RoomItemListController>(data, scenes);
}

void RoomItemListController::Start() { DrawItemsInRoom(); }

int RoomItemListController::GetComputerMaxUpgrade() const {
    return ItemKinds::HighestOwned(ItemKind::Computer, purchased_);
}
int RoomItemListController::GetSpeakerMaxUpgrade() const {
    return ItemKinds::HighestOwned(ItemKind::Speakers, purchased_);
}
int RoomItemListController::GetCaseMaxUpgrade() const { return ItemKinds::HighestOwned(ItemKind::Case, purchased_); }
int RoomItemListController::GetMobileMaxUpgrade() const {
    return ItemKinds::HighestOwned(ItemKind::Mobile, purchased_);
}

void RoomItemListController::DrawItemsInRoom() {
    const GameDataController& data = data_;
    purchased_ = data.GetPurchasedItemList(0);
    const int showItem = scenes_.getParam(kShowItemParam);
    const int computer = GetComputerMaxUpgrade();
    for (Node* picture : GetNode().Children()) {
        const auto* item = picture->GetController<RoomItemController>();
        if (!item) continue;
        const int index = item->GetIndex();
        if (!data.IsItemPurchased(0, index)) {
            picture->SetActive(false);
            continue;
        }
        const ItemKind kind = ItemKinds::KindOf(index);
        if (kind == ItemKind::Computer) {
            picture->SetActive(index == computer);
            if (index == computer && index == showItem) {
                FadeImage(*picture->Child(0));
                scenes_.setParam(kShowItemParam, -1);
            }
            continue;
        }
        if (kind != ItemKind::None && index != showItem) {
            picture->SetActive(index == ItemKinds::HighestOwned(kind, purchased_));
            continue;
        }
        ShowPlainPicture(*picture, index, showItem);
    }
}

void RoomItemListController::ShowPlainPicture(Node& picture, int index, int showItem) {
    picture.SetActive(true);
    if (index != showItem) return;
    scenes_.setParam(kShowItemParam, -1);
    // Every picture holds its parts: one image, or the separate lamps and plants.
    for (Node* part : picture.Children()) FadeImage(*part);
}

void RoomItemListController::FadeImage(Node& img) {
    SetAlpha(img, 0);
    fades_.push_back(Fade{NodeRef(img), 0});
}

void RoomItemListController::Update(double delta) {
    for (Fade& fade : fades_) {
        Node* image = fade.image.Get();
        if (!image) continue;
        fade.elapsed += delta;
        // Past the second the picture stands whole, not at the last step's alpha.
        SetAlpha(*image, static_cast<float>(std::min(fade.elapsed / kFadeSeconds, 1.0)));
    }
    std::erase_if(fades_, [](const Fade& fade) { return !fade.image || fade.elapsed > kFadeSeconds; });
}

void RoomItemListController::SetAlpha(Node& img, float alpha) {
    if (ImagePart* image = img.GetImage()) {
        image->color = Color{255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
    }
}

}  // namespace dv
