// The public IP address and its country, asked once per run of an outside
// geolocation service when the footer read-out is on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/telemetry.hpp"
#include "platform/net.hpp"

namespace kova {

// The stored footer read-out as it stood at start; set once by the creator.
void set_net_readout(bool on);
bool net_readout();

// The service: KOVA_IP_LOOKUP_HOST ("host" or "host:port", port 80 when
// none), else the host this build was made with (none by default). None
// means no lookup.
struct IpService {
    std::string host;  // as sent in the Host line
    std::string connect_host;
    unsigned short port = 80;
};
std::optional<IpService> ip_service(std::string_view setting);
std::optional<IpService> configured_ip_service();

// The request bytes sent to the service.
std::string ip_lookup_request(std::string_view host);
// The answer in a whole reply, or none: the JSON body after the first blank
// line must hold a "query" that is an IP address and a non-empty "country",
// both short.
std::optional<IpCountry> parse_ip_reply(std::string_view reply);

std::optional<IpCountry> fetch_ip_country(const IpService& service,
                                          const platform::TcpLimits& limits = platform::TcpLimits{});

// Stores an answer, if any, into the record and wakes the window.
void run_ip_lookup(const NetLookupHandle& lookup, const std::optional<IpService>& service);
// Starts the one detached lookup thread, when the read-out is on and a
// service is set; gives whether a thread was started.
bool spawn_ip_lookup(NetLookupHandle lookup);

}  // namespace kova
