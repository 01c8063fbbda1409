#pragma once

#include <cstdint>
#include <string>

#include <boost/beast/http/basic_parser.hpp>

#include "ToplistService.h"

namespace toplist {

// Reads one request and keeps only what the server uses: the method, the target and
// X-Forwarded-For. Past kMaxFields fields or kMaxHeaderBytes it stops with header_limit,
// past kMaxBody with body_limit, so a hostile request costs no more than these caps.
class RequestParser : public boost::beast::http::basic_parser<true> {
public:
    using error_code = boost::beast::error_code;
    using string_view = boost::beast::string_view;
    using verb = boost::beast::http::verb;
    using field = boost::beast::http::field;

    // A browser sends about a dozen fields, the game four; a proxy adds a few.
    static constexpr size_t kMaxFields = 64;
    static constexpr std::uint32_t kMaxHeaderBytes = 8192;
    // A top-list request is one short GET line.
    static constexpr std::uint64_t kMaxBody = 1024;

    RequestParser();

    verb Method() const { return method_; }
    // 10 or 11.
    int Version() const { return version_; }
    // The target up to its query.
    std::string Path() const;
    // The query's parameters, "+" and %XX decoded.
    ToplistService::Params Params() const;
    // Every X-Forwarded-For field, joined in their order with ",".
    const std::string& ForwardedFor() const { return forwardedFor_; }

private:
    void on_request_impl(verb method, string_view methodText, string_view target, int version,
                         error_code& error) override;
    void on_response_impl(int, string_view, int, error_code&) override {}
    void on_field_impl(field, string_view name, string_view value, error_code& error) override;
    void on_header_impl(error_code&) override {}
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
    // The body is never used: counted against the limit and dropped.
    std::size_t on_body_impl(string_view body, error_code&) override { return body.size(); }
    void on_chunk_header_impl(std::uint64_t, string_view, error_code&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override { return body.size(); }
    void on_finish_impl(error_code&) override {}

    verb method_ = verb::unknown;
    int version_ = 11;
    std::string target_;
    std::string forwardedFor_;
    size_t fields_ = 0;
};

}  // namespace toplist
