// The IEC 62305-2 body of the lightning page: a single-zone assessment of one
// rectangular structure (collection area, expected dangerous events against a
// tolerable frequency, an LPS class) and the three risk components of loss of
// human life with the span they can take.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/cable_card.hpp"
#include "core/widget_store.hpp"

namespace kova {

struct App;

struct StructureType {
    std::string_view name;
    double nt;  // tolerable frequency, per year
    double la, lb, lc;
};
struct LocationFactor {
    std::string_view name;
    double cd;
};
struct NgRegion {
    std::string_view name;
    std::string_view range;
    double ng;
};

extern const std::array<StructureType, 3> STRUCTURE_TYPES;
extern const std::array<LocationFactor, 4> LOCATION_FACTORS;
extern const std::array<NgRegion, 4> NG_REGIONS;
extern const std::array<std::string_view, 4> LPS_CLASS_NAMES;

struct RiskComponents {
    double ra = 0, rb = 0, rc = 0;
    double pa = 0, pb = 0, pc = 0;
    double la = 0, lb = 0, lc = 0;
    double lo_a = 0, hi_a = 0, lo_b = 0, hi_b = 0, lo_c = 0, hi_c = 0;
};

// None for a structure row above 2. `class_idx`: 0 no LPS, 1..4 LPL I..IV.
std::optional<RiskComponents> lps_risk_components(double nd, std::size_t structure_row, std::size_t class_idx,
                                                  bool bonded, bool spd);

// IEC 62305-2:2010 eq. (A.2): the collection area of an isolated rectangular
// structure, m².
double iec_collection_area(double l, double w, double h);

// The recommended class, 0 (I) .. 3 (IV), from N_D against N_T.
std::size_t iec_lps_class(double nd, double nt);

// "band {lo} … {hi} /yr" with both ends in exponent form.
std::string risk_band_text(std::string_view language, double lo, double hi);

std::string structure_type_name(std::string_view language, std::size_t row);
std::string location_name(std::string_view language, std::size_t row);
std::string ng_region_name(std::string_view language, std::size_t row);

// What the body reads from widget memory.
struct IecRiskInputs {
    std::size_t type_row = 1;
    std::size_t cd_row = 1;
    std::size_t region_row = 2;
    std::size_t class_idx = 0;
    bool bonded = false;
    bool spd = false;
    std::optional<double> l, w, h, ng;  // none: blank or not a number
};
IecRiskInputs iec_risk_inputs(const WidgetStore& memory);

struct IecRiskResult {
    double ad = 0, nd = 0, nt = 0, ng = 0, cd = 0, ratio = 0;
    std::size_t type_row = 1, class_idx = 0;
    bool bonded = false, spd = false;
};
// None while a dimension or N_G is missing or not above zero.
std::optional<IecRiskResult> iec_risk(const IecRiskInputs& in);

struct IecRiskCards {
    CableCard verdict;
    std::optional<CableCard> components;  // only with a verdict
};
// The two cards of a result, or the awaiting card.
IecRiskCards iec_risk_cards(const App& app, const std::optional<IecRiskResult>& result);

// The small lines under the components card: the citation of the area
// equation, then the sources.
std::string iec_area_note(std::string_view language);
std::string iec_sources_text(const App& app);

}  // namespace kova
