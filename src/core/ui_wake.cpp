#include "core/ui_wake.hpp"

#include <atomic>

namespace kova {
namespace {
std::atomic<void (*)()> ui_waker{nullptr};
}

void set_ui_waker(void (*waker)()) { ui_waker.store(waker); }

void wake_ui() {
    if (auto* waker = ui_waker.load()) waker();
}

}  // namespace kova
