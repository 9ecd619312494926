// Records the argument vectors that would be started (a browser, a mail
// program) instead of starting them, for the life of a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace kova {

class RecordingLauncher {
public:
    // Every start answers `failure`: none for success, else the error text.
    explicit RecordingLauncher(std::optional<std::string> failure = std::nullopt) {
        platform::set_launcher([this, failure](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return failure;
        });
    }
    ~RecordingLauncher() { platform::set_launcher({}); }
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    std::vector<std::vector<std::string>> started;
};

}  // namespace kova
