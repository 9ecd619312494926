#include "colours/wiring_print_status.hpp"

#include "core/i18n.hpp"

namespace kova {
namespace {

std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

std::string wiring_print_status(const App& app, const std::filesystem::path& path,
                                const std::optional<std::string>& write_error,
                                const std::optional<std::string>& open_error) {
    if (write_error) {
        return replaced(t(app, "wc.print_failed", "Could not create the print sheet: {err}"), "{err}", *write_error);
    }
    const std::string shown_path = path.string();
    if (open_error) {
        return replaced(replaced(t(app, "wc.print_saved_unopened",
                                   "Print sheet saved: {path} \u2014 it could not be opened: {err}"),
                                 "{path}", shown_path),
                        "{err}", *open_error);
    }
    return replaced(t(app, "wc.print_saved", "Print sheet saved: {path}"), "{path}", shown_path);
}

}  // namespace kova
