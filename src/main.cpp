#include <cstdio>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "ui/shell/runner.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    // `--page list` needs no window, so it works without a display.
    if (kova::parse_page_option(args).list) {
        std::fputs(kova::page_list_text().c_str(), stdout);
        return 0;
    }
    if (auto err = kova::run_app(args)) {
        std::fprintf(stderr, "Error: %s\n", err->c_str());
        return 1;
    }
    return 0;
}
