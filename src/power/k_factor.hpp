// The UL 1561 K-factor of a harmonic current spectrum, the IEEE C57.110
// eddy-current loss factor, the smallest standard K-rating that covers it and
// the derating of a linear-rated transformer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cable_card.hpp"

namespace kova {

struct HarmonicEntry {
    std::uint32_t order = 1;
    double percent = 0.0;  // of rated current
};

struct KfPreset {
    std::string_view key;
    std::string_view english;
    std::vector<HarmonicEntry> spectrum;
};
extern const std::array<KfPreset, 4> KF_PRESETS;

inline constexpr std::array<int, 8> K_RATINGS = {1, 4, 9, 13, 20, 30, 40, 50};
// The odd harmonics the page takes, after the fundamental.
inline constexpr std::array<std::uint32_t, 12> KF_HARMONICS = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25};

// A preset's percent for one order; 0 where the preset does not list it.
double kf_preset_percent(std::size_t preset, std::uint32_t order);

struct KFactor {
    bool valid = false;  // no negative entry and some current
    double kh = 0.0;
    double loss_factor = 0.0;
    std::optional<int> rating;  // none above K-50 or for a non-finite Kh
    double derating_pct = 100.0;
};
KFactor k_factor(const std::vector<HarmonicEntry>& spectrum);

// The cards the page shows: the rating and spectrum cards, or the one
// awaiting card while the spectrum gives nothing to compute or a field holds
// text that is not a number. `tx` gives a key's text in the UI language.
using TextLookup = std::function<std::string(std::string_view key, std::string_view english)>;
std::vector<CableCard> k_factor_cards(const std::vector<HarmonicEntry>& spectrum, bool unreadable,
                                      const TextLookup& tx);

}  // namespace kova
