#include "items/screens/RoomItemListController.h"

#include <algorithm>
#include <array>

#include "core/Game.h"
#include "core/GameDataController.h"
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

// Laid out around the main screen's coin panel, window, mining pads and navigation bar.
constexpr std::array<RoomSpot, 33> kRoomSpots{{
    // Wall between the coin panel and the window.
    {10, 345, 212, 64}, {32, 345, 290, 64}, {12, 345, 365, 64}, {33, 345, 440, 64},
    // Wall right of the window: shelves of small things.
    {5, 856, 136, 64}, {7, 928, 136, 64}, {13, 856, 208, 64}, {22, 928, 208, 64},
    {8, 856, 280, 64}, {24, 928, 280, 64}, {25, 1000, 280, 64}, {29, 1072, 280, 64}, {30, 1144, 280, 64}, {35, 1216, 280, 64},
    {36, 856, 352, 64}, {37, 928, 352, 64}, {40, 1000, 352, 64}, {43, 1072, 352, 64}, {44, 1144, 352, 64}, {46, 1216, 352, 64},
    {47, 856, 424, 64}, {48, 928, 424, 64}, {49, 1000, 424, 64}, {50, 1072, 424, 64}, {51, 1144, 424, 64}, {52, 1216, 424, 64},
    // The desk under the window with what stands on it.
    {1, 640, 530, 200}, {2, 640, 468, 100}, {9, 640, 468, 100}, {16, 640, 468, 100},
    {21, 640, 468, 100}, {28, 640, 468, 100}, {31, 640, 468, 100},
}};

constexpr std::array<RoomSpot, 16> kFrontSpots{{
    {15, 704, 500, 40}, {38, 704, 500, 40}, {45, 704, 500, 40},
    {17, 355, 560, 100}, {39, 355, 560, 100}, {3, 470, 566, 100},
    {6, 790, 560, 100}, {14, 790, 560, 100}, {42, 790, 560, 100},
    {19, 900, 550, 110}, {18, 1010, 550, 110}, {4, 1120, 545, 120}, {27, 1225, 550, 100},
    // In the corner below the navigation.
    {23, 1100, 672, 72}, {20, 1172, 672, 72}, {26, 1244, 672, 72},
}};

constexpr std::array<RoomPart, 7> kRoomParts{{
    {11, 1, 345, 140, 64}, {11, 2, 420, 140, 64}, {11, 3, 420, 212, 64},
    {34, 1, 70, 670, 80}, {34, 2, 150, 670, 80},
    {41, 1, 590, 330, 64}, {41, 2, 690, 330, 64},
}};

void Place(Node& node, float x, float y, float size) {
    node.GetPlacement() = Placement{{x / kRoomWidth, y / kRoomHeight}, {x / kRoomWidth, y / kRoomHeight},
                                    {-size / 2, -size / 2}, {size / 2, size / 2}};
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
        image.SetPicture("Images/Room/item_" + std::to_string(index) + "_part" + std::to_string(part.part));
        image.GetImage()->raycastTarget = false;
        Place(image, part.x, part.y, part.size);
    }
}

}  // namespace

RoomItemListController& RoomItemListController::Build(Node& room, Game& game) {
    for (int index : {11, 41}) AddParts(room, index);
    for (const RoomSpot& spot : kRoomSpots) AddSpot(room, spot);
    for (const RoomSpot& spot : kFrontSpots) AddSpot(room, spot);
    AddParts(room, 34);
    return room.AddController<RoomItemListController>(game);
}

std::vector<std::string> RoomItemListController::LookedUpNames() const { return {}; }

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
    GameDataController& data = game_.Data();
    purchased_ = data.GetPurchasedItemList(0);
    const int showItem = game_.GetScenes().getParam(kShowItemParam);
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
                game_.GetScenes().setParam(kShowItemParam, -1);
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
    game_.GetScenes().setParam(kShowItemParam, -1);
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
