/*
 * Turns the parameters of one request into a status and a JSON body. Handle charges the caller's
 * address, then picks the operation by op; the two uploads check their values, charge the device
 * and only then write to the storage. The rendered list is kept as text under one mutex, so
 * requests within the cache time share it. A StoreUnavailable thrown on the way becomes a 503,
 * unless GetTopList still holds a list young enough to serve.
 */
#include "ToplistService.h"

#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "LocalRateLimits.h"
#include "ServerLog.h"
#include "Validation.h"

namespace toplist {

namespace {

using nlohmann::json;

// dump throws on text that is not UTF-8, so a message must not echo what the client sent; the
// callers here pass fixed text.
Answer Error(int status, const std::string& message) { return Answer{status, json{{"error", message}}.dump()}; }

Answer Done() { return Answer{200, R"({"ok":true})"}; }

// One value per key: "a=1&a=2" would leave it to chance which one counts.
std::optional<std::string> Single(const ToplistService::Params& params, const std::string& key) {
    // A missing key and a repeated one look the same to the callers: no value.
    if (params.count(key) != 1) return std::nullopt;
    return params.find(key)->second;
}

// Wall-clock time, because the storage compares these stamps across restarts, where steady_clock
// values mean nothing.
std::int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// ownLimits_ is declared before rateLimits_ in the class and so is built first; swapping the two
// would bind the reference through an empty pointer.
ToplistService::ToplistService(ToplistStore& store, ServiceLimits limits)
    : store_(store),
      limits_(limits),
      ownLimits_(std::make_unique<LocalRateLimits>(limits.addressPerMinute, limits.devicePerMinute)),
      rateLimits_(*ownLimits_) {}

// ownLimits_ stays empty here, and the caller must keep rateLimits alive as long as the service.
ToplistService::ToplistService(ToplistStore& store, ServiceLimits limits, RateLimits& rateLimits)
    : store_(store), limits_(limits), rateLimits_(rateLimits) {}

Answer ToplistService::Handle(const Params& params, const std::string& address) {
    const auto op = Single(params, "op");
    try {
        // Counted before op is looked at, so unknown and malformed requests use up the address's
        // allowance too.
        if (!rateLimits_.Allow(RateLimits::Kind::Address, address))
            return Error(429, "too many requests from this address");
        if (op == "updateplayer") return UpdatePlayer(params);
        if (op == "changename") return ChangeName(params);
        if (op == "gettoplist") return GetTopList();
    } catch (const StoreUnavailable& e) {
        ServerLog::Error(fmt::format("storage failed on {}: {}", *op, e.what()));
        return Error(503, "the top list is unavailable for now");
    }
    return Error(400, op ? "unknown op" : "give one op: updateplayer, changename or gettoplist");
}

Answer ToplistService::UpdatePlayer(const Params& params) {
    const auto device = Single(params, "android");
    if (!device || !Validation::IsDeviceId(*device)) return Error(400, "android must be 1-64 of A-Z a-z 0-9 - _");
    const auto moneyText = Single(params, "newmoney");
    const auto money = moneyText ? Validation::ParseMoney(*moneyText) : std::nullopt;
    if (!money) return Error(400, "newmoney must be a finite number of at least 0");
    // The country never refuses an upload: missing, repeated or malformed, it is stored as "zz".
    const auto country = Single(params, "newcountry");
    // Comes after the checks, so a malformed request costs the device nothing and only well-formed
    // ids reach the limiter.
    if (!AllowDevice(*device)) return Error(429, "too many changes for this device");
    store_.UpdatePlayer(*device, *money, Validation::CleanCountry(country.value_or("")), NowMicros());
    return Done();
}

Answer ToplistService::ChangeName(const Params& params) {
    const auto device = Single(params, "android");
    if (!device || !Validation::IsDeviceId(*device)) return Error(400, "android must be 1-64 of A-Z a-z 0-9 - _");
    const auto raw = Single(params, "newname");
    const auto name = raw ? Validation::CleanName(*raw) : std::nullopt;
    if (!name) return Error(400, "newname must be UTF-8 text with at least one visible character");
    if (!AllowDevice(*device)) return Error(429, "too many changes for this device");
    store_.ChangeName(*device, *name, NowMicros());
    return Done();
}

// Clients ask at most once a minute each, so a list a second old is as good as new, and
// many requests at once cost the storage one query.
Answer ToplistService::GetTopList() {
    // Held during the storage call as well: requests that arrive meanwhile wait here, then find
    // the fresh list.
    std::lock_guard lock(listMutex_);
    const auto now = std::chrono::steady_clock::now();
    // An empty list_ means nothing was rendered yet; a list without players is still JSON text.
    if (list_.empty() || now >= listUntil_) {
        try {
            list_ = RenderTopList();
        } catch (const StoreUnavailable& e) {
            // list_ is untouched when rendering throws. With the default of 60000 ms, a list from
            // 45 s ago is served and one from 61 s ago gives way to the error.
            if (list_.empty() || now - listRendered_ > limits_.staleListTime) throw;
            ServerLog::Error(fmt::format("storage failed on gettoplist, serving the last list: {}", e.what()));
            return StaleTopList(now);
        }
        // Not reached for a stale answer, so listUntil_ stays in the past and the next request
        // tries the storage again.
        listRendered_ = now;
        listUntil_ = now + limits_.listCacheTime;
    }
    return Answer{200, list_};
}

// A list a little old beats none while the storage comes back; the header says how old.
Answer ToplistService::StaleTopList(std::chrono::steady_clock::time_point now) {
    // Whole seconds, rounded down: 1900 ms is sent as "1".
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - listRendered_).count();
    return Answer{200, list_, {{kStaleHeader, std::to_string(age)}}};
}

std::string ToplistService::RenderTopList() {
    const auto players = store_.TopList(kListLength);
    json entries = json::array();
    int rank = 0;
    for (const ListedPlayer& player : players) {
        // Rank and money go out as strings, count as a number. Players with equal money still get
        // different ranks, in the storage's order.
        entries.push_back({{"rank", std::to_string(++rank)},
                           {"name", player.name},
                           {"country", player.country},
                           {"money", fmt::format("{}", player.money)}});
    }
    json list{{"count", players.size()}, {"leaderPlayers", std::move(entries)}};
    // With replace, a stored name that is not UTF-8 shows replacement characters; by default dump
    // would throw, and one bad name would cost everyone the list.
    return list.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Asks the storage directly, past the rate limits and the cached list, so it can report 503 while
// a stale list is still being served.
Answer ToplistService::Health() {
    if (!store_.IsHealthy()) {
        ServerLog::Error("storage failed the health check");
        return Error(503, "the storage does not answer");
    }
    return Answer{200, R"({"status":"ok"})"};
}

}  // namespace toplist
