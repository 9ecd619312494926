#include "feedback/ip_lookup.hpp"

#include <atomic>
#include <charconv>
#include <system_error>
#include <thread>

#include "core/json_reader.hpp"
#include "core/text.hpp"
#include "core/ui_wake.hpp"
#include "platform/platform.hpp"

#ifndef KOVA_IP_LOOKUP_HOST_DEFAULT
#define KOVA_IP_LOOKUP_HOST_DEFAULT ""
#endif

namespace kova {
namespace {

std::atomic<bool> readout{false};

// Longer texts are no address and no country name; they are not shown.
constexpr std::size_t MAX_ANSWER_BYTES = 64;

}  // namespace

void set_net_readout(bool on) { readout.store(on); }
bool net_readout() { return readout.load(); }

std::optional<IpService> ip_service(std::string_view setting) {
    const std::string_view s = trim_ascii(setting);
    if (s.empty()) return std::nullopt;
    IpService service;
    service.host = std::string(s);
    std::string_view name = s;
    if (const auto colon = s.rfind(':'); colon != std::string_view::npos && s.find(':') == colon) {
        const std::string_view digits = s.substr(colon + 1);
        unsigned port = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || port == 0 ||
            port > 65535) {
            return std::nullopt;
        }
        service.port = static_cast<unsigned short>(port);
        name = s.substr(0, colon);
    }
    if (name.empty()) return std::nullopt;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.';
        if (!ok) return std::nullopt;
    }
    service.connect_host = std::string(name);
    return service;
}

std::optional<IpService> configured_ip_service() {
    return ip_service(platform::env_var("KOVA_IP_LOOKUP_HOST").value_or(KOVA_IP_LOOKUP_HOST_DEFAULT));
}

std::string ip_lookup_request(std::string_view host) {
    return "GET /json/?fields=query,country HTTP/1.1\r\nHost: " + std::string(host) +
           "\r\nUser-Agent: KorvaneAssistant/0.1\r\nConnection: close\r\n\r\n";
}

std::optional<IpCountry> parse_ip_reply(std::string_view reply) {
    if (!is_valid_utf8(reply)) return std::nullopt;
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    const auto first = reply.find(BLANK_LINE);
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view body = reply.substr(first + BLANK_LINE.size());
    body = body.substr(0, body.find(BLANK_LINE));
    body = trim_unicode(body);

    std::optional<std::string> query, country;
    try {
        JsonReader reader(body);
        if (reader.peek() != '{') return std::nullopt;
        reader.begin_object();
        while (auto key = reader.next_key()) {
            if (*key == "query" || *key == "country") {
                if (reader.peek() != '"') return std::nullopt;
                (*key == "query" ? query : country) = reader.read_string();
            } else {
                reader.skip_value(32);
            }
        }
        reader.expect_end();
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (!query || !country || query->empty() || country->empty()) return std::nullopt;
    if (query->size() > MAX_ANSWER_BYTES || country->size() > MAX_ANSWER_BYTES) return std::nullopt;
    if (!platform::is_ip_address(*query)) return std::nullopt;
    return IpCountry{*query, *country};
}

std::optional<IpCountry> fetch_ip_country(const IpService& service, const platform::TcpLimits& limits) {
    const auto reply =
        platform::tcp_exchange(service.connect_host, service.port, ip_lookup_request(service.host), limits);
    if (!reply) return std::nullopt;
    return parse_ip_reply(*reply);
}

void run_ip_lookup(const NetLookupHandle& lookup, const std::optional<IpService>& service) {
    if (!lookup || !service || !net_readout()) return;
    auto answer = fetch_ip_country(*service);
    if (!answer) return;
    {
        std::lock_guard lock(lookup->mutex);
        lookup->result = std::move(answer);
    }
    wake_ui();
}

bool spawn_ip_lookup(NetLookupHandle lookup) {
    if (!net_readout()) return false;
    auto service = configured_ip_service();
    if (!service) return false;
    try {
        std::thread([lookup = std::move(lookup), service = std::move(service)] { run_ip_lookup(lookup, service); })
            .detach();
    } catch (const std::system_error&) {
        return false;  // no lookup this run; the footer simply shows no address
    }
    return true;
}

}  // namespace kova
