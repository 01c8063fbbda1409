/*
 * Keeps the stored flag that decides whether the player is asked for a rating, and sends the
 * browser to the store page. Opening the page leaves the flag alone; HideReviewRequest clears it,
 * and reports NotSaved when the commit fails.
 */
#include "rewards/ReviewRequest.h"

#include <algorithm>
#include <cctype>

#include "core/GameDataController.h"
#include "platform/Device.h"

namespace dv {

namespace {

// The prefix must be given in lower case, because only the text's characters are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool ReviewRequest::AskPlayerForReview() const { return data_.AskPlayerForReview(); }

ActionResult ReviewRequest::HideReviewRequest() {
    if (!data_.Commit([&] { data_.SetReviewStatus(false); })) return {ActionOutcome::NotSaved, 0};
    return {ActionOutcome::Done, 0};
}

bool ReviewRequest::OpenWebsite() {
    if (!HasStorePage()) return false;
    device_.OpenUrl(storePage_);
    return true;
}

bool ReviewRequest::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    const bool printable =
        std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > 0x20 && c != 0x7f; });
    return printable && !rest.empty() && rest.front() != '/';
}

}  // namespace dv
