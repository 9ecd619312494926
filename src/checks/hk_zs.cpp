#include "checks/hk_zs.hpp"

namespace kova {
namespace {

constexpr HkZsRow HK_ZS_LIMITS[] = {
    // Table 11(8): gG fuses to BS 88-2/6.
    {6, 0, 8.1}, {10, 0, 4.9}, {16, 0, 2.6}, {20, 0, 1.7}, {32, 0, 1}, {50, 0, 0.58},
    // Table 11(9): fuses to BS 1361.
    {5, 1, 10}, {15, 1, 3.1}, {20, 1, 1.6}, {30, 1, 1.1}, {45, 1, 0.55},
    // Table 11(10): Type B MCBs and RCBOs.
    {6, 2, 7.33}, {10, 2, 4.4}, {16, 2, 2.75}, {20, 2, 2.2}, {32, 2, 1.38},
    {40, 2, 1.1}, {50, 2, 0.88}, {63, 2, 0.7}, {80, 2, 0.55}, {100, 2, 0.44},
    // Table 11(10): Type C MCBs and RCBOs.
    {6, 3, 3.67}, {10, 3, 2.2}, {16, 3, 1.38}, {20, 3, 1.1}, {32, 3, 0.69},
    {40, 3, 0.55}, {50, 3, 0.44}, {63, 3, 0.35}, {80, 3, 0.28}, {100, 3, 0.22},
};

}  // namespace

std::span<const HkZsRow> hk_zs_limits() { return HK_ZS_LIMITS; }

std::optional<ZsLimit> hk_zs_limit(HkDevice device, double rating_a) {
    if (!(rating_a > 0.0)) return std::nullopt;
    std::optional<ZsLimit> best;
    for (const HkZsRow& r : HK_ZS_LIMITS) {
        if (r.device != device || r.rating_a < rating_a - 1e-9) continue;
        if (!best || r.rating_a < best->rating_a) best = ZsLimit{r.rating_a, r.zs_max_ohm};
    }
    return best;
}

}  // namespace kova
