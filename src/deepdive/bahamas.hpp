// The Bahamas deep-dive page: CSA C22.1 Part I adopted by reference, its
// voltage-drop rule 8-102 judged on each limb, and the one printed earth
// figure, Grand Bahama Power Co.'s 10 ohm in the Port Area. English only.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/cable_card.hpp"
#include "deepdive/frame.hpp"

namespace kova {

extern const std::array<PlainSupplyOption, 3> BAH_SUPPLY_OPTIONS;

struct BahInputs {
    std::size_t service = 0;
    std::optional<double> current, feeder_m, branch_m, ohm_per_km;
    std::optional<double> earth_ohm;
    bool port_area = false;
};

namespace bah {
inline constexpr std::string_view TITLE = "The Bahamas - Canadian Electrical Code, Part I";
inline constexpr std::string_view SERVICE_LABEL = "Service (CEC Rule 8-102 applies to each)";
inline constexpr std::string_view PORT_AREA_BOX = "Freeport / Port Area, Grand Bahama (GB Power territory)";
inline constexpr std::string_view DROP_HINT =
    "Resistance per kilometre from the cable table at operating temperature, for the conductor used in each run. "
    "Single-phase drop is 2 x I x L x R, three-phase is 1.732 x I x L x R.";
inline constexpr std::string_view EARTH_HINT =
    "The 10 ohm ceiling is Grand Bahama Power Co. rule 11.4 and applies in the Port Area only. Unticked, the page "
    "reports the reading as UNVERIFIED: no BPL or Family Islands ohm limit was found in any text read.";
}  // namespace bah

std::string bah_subtitle();
CableCard bah_governs_card();
CableCard bah_supply_card();
CableCard bah_drop_card(const BahInputs& in);
CableCard bah_earth_card(const BahInputs& in);
CableCard bah_personnel_card();
CableCard bah_gaps_card();

}  // namespace kova
