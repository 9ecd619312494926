// The status line the wiring-colour page shows after a print action.
#pragma once

#include "core/app.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace kova {

// `write_error`: why the sheet could not be written (then nothing was opened);
// `open_error`: why the written sheet could not be opened. A sheet that was
// written but not opened is reported as saved, with its path and the cause:
// the file is there for the user to open.
std::string wiring_print_status(const App& app, const std::filesystem::path& path,
                                const std::optional<std::string>& write_error,
                                const std::optional<std::string>& open_error);

}  // namespace kova
