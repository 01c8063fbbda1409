/*
 * Copies the few pieces the server needs out of a request while Beast's parser reads it, and
 * answers from those copies afterwards. The callbacks fill target_ and forwardedFor_, so Path and
 * Params mean something only once the header has been read. Both work from the raw target on each
 * call; Path leaves it undecoded, while Params splits the query first and decodes the pieces.
 */
#include "RequestParser.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>

namespace toplist {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" without two hex digits after it stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
            continue;
        }
        // The bound is tested before the digits are read, so a "%" at the end stays literal. "%41"
        // gives 4 * 16 + 1 = 65, "A"; in "%4G" low is -1, so only the "%" is copied and the loop
        // goes on with "4G".
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

RequestParser::RequestParser() {
    header_limit(kMaxHeaderBytes);
    body_limit(kMaxBody);
}

void RequestParser::on_request_impl(verb method, string_view, string_view target, int version, error_code&) {
    method_ = method;
    version_ = version;
    target_.assign(target.data(), target.size());
}

void RequestParser::on_field_impl(field, string_view name, string_view value, error_code& error) {
    // Field 64 still passes; field 65 ends the parse.
    if (++fields_ > kMaxFields) {
        error = boost::beast::http::error::header_limit;
        return;
    }
    if (!boost::beast::iequals(name, "X-Forwarded-For")) return;
    if (!forwardedFor_.empty()) forwardedFor_ += ',';
    forwardedFor_.append(value.data(), value.size());
}

std::string RequestParser::Path() const { return target_.substr(0, target_.find('?')); }

ToplistService::Params RequestParser::Params() const {
    ToplistService::Params params;
    const auto question = target_.find('?');
    if (question == std::string::npos) return params;
    std::string_view query = std::string_view(target_).substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        // Split before decoding, so a %26 or %3D inside a value cannot end it early. "a=1&&b"
        // gives a with "1" and b with an empty value.
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        params.emplace(Decode(key), Decode(value));
    }
    return params;
}

}  // namespace toplist
