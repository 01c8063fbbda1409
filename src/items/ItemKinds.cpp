/*
 * Answers which items share a place in the room and which of them the player owns at the highest
 * index, by searching small constant tables.
 */
#include "items/ItemKinds.h"

#include <array>

namespace dv {

namespace {

struct KindRow {
    ItemKind kind;
    std::span<const int> members;
};

// Each list runs from the highest index down, because HighestOwned returns the first owned member.
// With items 2 and 16 owned, the computer is 16.
constexpr std::array kComputers{31, 28, 21, 16, 9, 2};
constexpr std::array kSpeakers{42, 14, 6};
constexpr std::array kCases{39, 17};
constexpr std::array kMobiles{45, 38, 15};

constexpr std::array<KindRow, 4> kKindTable{{
    {ItemKind::Computer, kComputers},
    {ItemKind::Speakers, kSpeakers},
    {ItemKind::Case, kCases},
    {ItemKind::Mobile, kMobiles},
}};

}  // namespace

std::span<const int> ItemKinds::Members(ItemKind kind) {
    for (const KindRow& row : kKindTable)
        if (row.kind == kind) return row.members;
    return {};
}

ItemKind ItemKinds::KindOf(int itemIndex) {
    for (const KindRow& row : kKindTable)
        for (int member : row.members)
            if (member == itemIndex) return row.kind;
    return ItemKind::None;
}

int ItemKinds::HighestOwned(ItemKind kind, const std::vector<bool>& purchasedItemList) {
    for (int member : Members(kind)) {
        // A saved list too short to reach a member counts it as not owned.
        const auto element = static_cast<std::size_t>(member - 1);
        if (element < purchasedItemList.size() && purchasedItemList[element]) return member;
    }
    return -1;
}

}  // namespace dv
