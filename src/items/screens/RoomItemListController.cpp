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

constexpr std::array<RoomSpot, 39> kRoomSpots{{
    // Upper wall: books, pictures, the clock.
    {10, 80, 110, 84}, {32, 180, 110, 84}, {12, 280, 110, 84}, {33, 380, 110, 84},
    {35, 900, 110, 84}, {46, 1000, 110, 84}, {49, 1100, 110, 84}, {51, 1200, 110, 84},
    // Middle wall: small things on shelves.
    {5, 80, 225, 80}, {7, 180, 225, 80}, {13, 280, 225, 80}, {22, 380, 225, 80},
    {36, 900, 225, 80}, {40, 1000, 225, 80}, {44, 1100, 225, 80}, {37, 1200, 225, 80},
    // Lower wall and under the window.
    {48, 80, 345, 96}, {50, 190, 345, 96}, {52, 300, 345, 96},
    {29, 980, 345, 96}, {30, 1090, 345, 96}, {43, 1200, 345, 96},
    {24, 470, 360, 96}, {8, 810, 350, 112},
    // The desk in the middle with what stands on it.
    {1, 640, 560, 240}, {2, 640, 420, 130}, {9, 640, 420, 130}, {16, 640, 420, 130},
    {21, 640, 420, 130}, {28, 640, 420, 130}, {31, 640, 420, 130},
    {15, 748, 456, 56}, {38, 748, 456, 56}, {45, 748, 456, 56},
    // Back of the floor.
    {18, 250, 545, 110}, {27, 930, 535, 120}, {25, 1090, 555, 100}, {20, 1200, 555, 110},
    {17, 470, 575, 120},
}};

constexpr std::array<RoomSpot, 10> kFrontSpots{{
    {39, 470, 575, 120}, {6, 820, 570, 110}, {14, 820, 570, 110}, {42, 820, 570, 110},
    {4, 110, 640, 150}, {47, 250, 665, 100}, {23, 365, 655, 110}, {3, 540, 645, 110},
    {19, 1000, 655, 140}, {26, 1200, 665, 110},
}};

constexpr std::array<RoomPart, 7> kRoomParts{{
    {11, 1, 220, 40, 68}, {11, 2, 640, 30, 68}, {11, 3, 1060, 40, 68},
    {34, 1, 30, 420, 80}, {34, 2, 1250, 420, 80},
    {41, 1, 455, 690, 64}, {41, 2, 825, 690, 64},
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
    for (const RoomSpot& spot : kRoomSpots) AddSpot(room, spot);
    for (int index : {11, 34}) AddParts(room, index);
    for (const RoomSpot& spot : kFrontSpots) AddSpot(room, spot);
    AddParts(room, 41);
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
