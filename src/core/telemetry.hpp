// Usage counters, the shared IP lookup record and the feedback status: the
// parts of the feedback and telemetry code that the shell holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace kova {

inline constexpr const char* APP_VERSION = "v0.1.209";
inline constexpr const char* APP_BUILD = "209";

struct Telemetry {
    std::string app_version = APP_VERSION;
    std::string build = APP_BUILD;
    std::map<std::string, std::uint64_t> counters;
    bool recording = false;  // the opt-in value last seen by the frame update

    static Telemetry make_new() { return Telemetry{}; }
};

struct IpCountry {
    std::string ip;
    std::string country;
};

// Filled at most once by the lookup thread; read by the UI under the lock.
struct NetLookup {
    std::mutex mutex;
    std::optional<IpCountry> result;
};
using NetLookupHandle = std::shared_ptr<NetLookup>;

// Copies the lookup's result, if any.
std::optional<IpCountry> read_net_lookup(const NetLookupHandle& lookup);

struct FeedbackSent {};
struct FeedbackFailed {
    std::string error;
};
// None (nothing to show, or a send in progress), sent, or failed.
using FeedbackStatus = std::variant<std::monostate, FeedbackSent, FeedbackFailed>;

// The one-shot channel of a feedback send: the worker stores one result.
struct FeedbackChannel {
    std::mutex mutex;
    std::optional<FeedbackStatus> result;
};
using FeedbackReceiver = std::shared_ptr<FeedbackChannel>;

}  // namespace kova

namespace kova {

// The folder of the counters file: KOVA_TELEMETRY_DIR, else the settings folder.
std::filesystem::path telemetry_dir();
// Rewrites telemetry.csv with the counters in key order; gives the file or the error.
struct TelemetryWriteResult {
    std::optional<std::filesystem::path> file;
    std::string error;
};
TelemetryWriteResult write_telemetry(const Telemetry& t);
// The line shown under the opt-in after a failed write; empty after success.
std::string telemetry_write_failure(const TelemetryWriteResult& result);

}  // namespace kova
