// Network calls: one HTTPS POST through libcurl, one bounded plain-TCP
// exchange, and what the system tells about itself for diagnostics. Every call
// here blocks its thread; callers run them on worker threads only.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova::platform {

struct HttpPost {
    std::string url;                   // https://..., or http:// to a loopback host
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::chrono::seconds timeout{10};  // the whole call, from resolving to the reply head
};

// What came back: the reply's status once its head has arrived (the body is
// never read), or the client's description of what went wrong ("timeout:
// global", "host not found", "connection failed", "io: ...", "protocol: ...",
// or the TLS layer's own text).
struct HttpReply {
    long status = 0;
    std::string error;  // empty when a reply head arrived
};

// Certificates and host names are always checked, redirects are never
// followed, and only https (http for loopback addresses) is spoken.
HttpReply http_post(const HttpPost& request);

// Whether a host name, as written in a URL, is this machine's loopback
// ("localhost", 127.x.x.x, ::1).
bool is_loopback_host(std::string_view host);
// Whether `text` is an IPv4 or IPv6 address in the usual written form.
bool is_ip_address(std::string_view text);

struct TcpLimits {
    std::chrono::milliseconds connect{5000};   // per address tried
    std::chrono::milliseconds io{4000};        // per read or write without progress
    std::chrono::milliseconds deadline{15000};  // the whole exchange, after name resolution
    std::size_t max_reply_bytes = 16 * 1024;
};

// Connects to host:port, writes `request` whole, and reads until the peer
// closes. None on any failure: no address, no connection, a stalled read or
// write, the deadline passed, or a reply longer than the cap.
std::optional<std::string> tcp_exchange(const std::string& host, unsigned short port, std::string_view request,
                                        const TcpLimits& limits = {});

// The operating system's name and the processor architecture, for feedback
// diagnostics (Windows: the OS and PROCESSOR_ARCHITECTURE variables, else
// "Windows" and "?").
std::string system_name();
std::string machine_architecture();

}  // namespace kova::platform
