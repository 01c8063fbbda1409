/*
 * Turns the command line into the settings the server starts with. AddTo binds the options to
 * fields of this object, and CLI11 writes them while it parses, so the object must stay in place
 * until parsing is done; an option not given leaves its field's default. Listen addresses and
 * proxy ranges go through callbacks that throw a ValidationError on bad text. Problem looks at
 * several options together and so belongs after parsing.
 */
#include "ServerOptions.h"

#include <charconv>

#include <CLI/CLI.hpp>

namespace toplist {

// Splits at the last colon, so those inside an IPv6 address stay with the host: "[::1]:8443" gives
// host ::1 and port 8443. Host and port are set only after the checks have passed, so a refused
// text leaves both as they were.
bool ServerOptions::SetListen(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string name = text.substr(0, colon);
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    const std::string digits = text.substr(colon + 1);
    int value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end test turns away "80x". It
    // also takes a minus sign, hence the lower bound; an empty port comes back as an error.
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0 || value > 65535) return false;
    host = name;
    port = value;
    return true;
}

void ServerOptions::AddTo(CLI::App& app) {
    app.add_option_function<std::string>(
           "--listen",
           [this](const std::string& text) {
               if (!SetListen(text)) throw CLI::ValidationError("--listen", "write it as HOST:PORT, not " + text);
           },
           "Address and port to listen on (port 0: any free one, printed at start); default 127.0.0.1:8443")
        ->option_text("HOST:PORT");
    app.add_option("--cert", cert, "TLS certificate chain (PEM)")->option_text("FILE");
    app.add_option("--key", key, "TLS private key (PEM)")->option_text("FILE");
    app.add_flag("--plain-http", plainHttp, "Speak plain HTTP, for use behind a TLS proxy");
    app.add_option("--db", db, "SQLite database file (the default storage)")->option_text("FILE");
    app.add_option("--redis", redis,
                   "Keep the list in Redis instead, shared by many servers; "
                   "several addresses (repeated or comma-separated) are seeds of a "
                   "Redis Cluster; the password, if any, in DIGVAULT_REDIS_PASSWORD")
        ->option_text("redis://HOST:PORT[/DB]")
        ->delimiter(',');
    // Zero is outside the range: leaving the option out is how to keep players for ever.
    app.add_option("--forget-after", forgetAfterDays,
                   "Remove players not seen for so many days; "
                   "default: keep them for ever")
        ->option_text("DAYS")
        ->check(CLI::Range(1, 36500));
    app.add_option("--threads", threads, "Requests handled at once: threads for the storage calls")
        ->check(CLI::Range(1, 1024));
    app.add_option("--io-threads", ioThreads, "Threads serving the connections; 0: one per hardware thread")
        ->check(CLI::Range(0, 256));
    app.add_option("--connections-per-address", connectionsPerAddress,
                   "Open connections one client address may hold; 0: no cap")
        ->check(CLI::Range(0, 1000000));
    app.add_option("--idle-timeout", idleSeconds, "Seconds a kept-alive connection may wait for its next request")
        ->check(CLI::Range(1, 3600));
    app.add_option_function<std::vector<std::string>>(
           "--trusted-proxy",
           [this](const std::vector<std::string>& ranges) {
               for (const std::string& range : ranges)
                   if (!trustedProxies.Add(range))
                       throw CLI::ValidationError("--trusted-proxy", "write it as ADDRESS[/BITS], not " + range);
           },
           "A proxy (or range) whose X-Forwarded-For names the client; repeat for more")
        ->option_text("CIDR");
    app.add_flag("--quiet", quiet, "No access line per request (errors are still logged)");
    app.add_option("--address-rate", limits.addressPerMinute, "Requests a minute from one address; 0: no limit")
        ->check(CLI::Range(0, 100000000));
    app.add_option("--device-rate", limits.devicePerMinute, "Changes a minute for one device; 0: no limit")
        ->check(CLI::Range(0, 100000000));
    app.add_option_function<int>(
           "--list-cache-ms", [this](int ms) { limits.listCacheTime = std::chrono::milliseconds(ms); },
           "How long one top list is served again, in milliseconds")
        ->check(CLI::Range(0, 600000));
}

// Certificate and key go together: HTTPS needs both, and plain HTTP refuses even one, so a
// contradictory command line is reported instead of half obeyed.
std::string ServerOptions::Problem() const {
    if (plainHttp && (!cert.empty() || !key.empty())) return "--plain-http takes no --cert or --key";
    if (!plainHttp && (cert.empty() || key.empty()))
        return "give --cert and --key for HTTPS, or --plain-http behind a TLS proxy";
    return "";
}

}  // namespace toplist
