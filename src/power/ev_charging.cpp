#include "power/ev_charging.hpp"

#include <algorithm>
#include <cmath>

#include "core/cable_text.hpp"

namespace kova {

int ev_point_count(double stored) {
    if (!std::isfinite(stored)) return 1;
    return static_cast<int>(std::clamp(std::round(stored), 1.0, 64.0));
}

EvResult ev_charging_result(const EvInputs& in) {
    EvResult r;
    r.n = ev_point_count(in.count);
    r.headroom = std::max(in.supply_a, 0.0) - std::max(in.existing_a, 0.0);
    r.demand = std::max(in.icp_a, 0.0) * r.n;
    // Existing demand above the supply leaves nothing to manage, whatever the
    // EV demand; without a rated current per point there is nothing to judge.
    if (r.headroom < 0) {
        r.connection = EvConnection::Insufficient;
    } else if (r.demand <= 0) {
        r.connection = EvConnection::Awaiting;
    } else if (r.demand <= r.headroom + 1e-9) {
        r.connection = EvConnection::Direct;
    } else if (r.headroom > 0) {
        r.connection = EvConnection::Managed;
    } else {
        r.connection = EvConnection::Insufficient;
    }
    r.ib = r.connection == EvConnection::Managed ? r.headroom : r.demand;
    r.per_point = r.headroom / r.n;

    r.headroom_line = "   " + fixed_text(in.supply_a, 0) + " A \u2212 " + fixed_text(in.existing_a, 0) +
                      " A = " + fixed_text(r.headroom, 1) + " A";
    r.demand_line = "   EV demand without management: " + std::to_string(r.n) + " \u00d7 " + fixed_text(in.icp_a, 0) +
                    " A = " + fixed_text(r.demand, 1) + " A (diversity factor 1 \u2014 722.311.201)";
    if (r.connection == EvConnection::Managed) {
        r.detail_line = "   Dynamic load management (IEC 61851-1 Annex A6 / 722.311.201): limit total EV current to " +
                        fixed_text(r.headroom, 1) + " A \u2192 " + fixed_text(r.per_point, 1) +
                        " A per charge point (" + std::to_string(r.n) + " points).";
    } else if (r.connection == EvConnection::Direct) {
        r.detail_line = "   Existing " + fixed_text(in.existing_a, 0) + " A + EV " + fixed_text(r.demand, 1) +
                        " A = " + fixed_text(in.existing_a + r.demand, 1) + " A \u2264 " + fixed_text(in.supply_a, 0) +
                        " A.";
    }
    if (r.connection != EvConnection::Awaiting) {
        const std::string ib = fixed_text(r.ib, 1);
        r.sizing_line = "   IB = " + ib + " A   \u2192   Iz \u2265 " + ib + " A, breaker In \u2265 " + ib + " A";
    }
    if (in.icp_a <= 0) {
        r.mcb_hint = "Enter a rated charge-point current first.";
    } else if (in.icp_a <= 40) {
        r.mcb_hint = "Type B MCB recommended (Ia = 5 \u00d7 In); Type C only if Zs is low enough.";
    } else {
        r.mcb_hint =
            "Type B MCB recommended; above 40 A consider a MCCB/fuse \u2014 check I2 \u2264 1.45 \u00d7 Iz and "
            "adiabatic.";
    }
    r.rcd_text = in.builtin_dc
                     ? "30 mA RCD Type A acceptable \u2014 EVSE has integrated \u2265 6 mA DC leakage detection (IEC "
                       "61851-1). Max one EV point per RCD."
                     : "30 mA RCD Type B required, OR Type A (or F) + RDC-DD (IEC 62955, 6 mA DC) \u2014 722.531.201. "
                       "Max one EV point per Type A RCD (blinding risk).";
    return r;
}

CableCard ev_summary_card(const EvInputs& in, const EvResult& r, const std::string& title, const std::string& word) {
    CableCard card;
    card.title = title;
    card.note = "IEC 60364-7-722 / BS 7671 Section 722 (722.311.201, 722.311.202, 722.531.201); IEC 61851-1 Annex "
                "A6; IEC 62955 RDC-DD.";
    if (r.connection == EvConnection::Awaiting) {
        card.headline = "Enter the rated current per charge point (Icp)";
        card.verdict = {CardOutcome::Info, ""};
        return card;
    }
    card.lines.push_back({std::to_string(in.phases) + "-phase " + fixed_text(in.supply_a, 0) + " A, existing " +
                              fixed_text(in.existing_a, 0) + " A, " + std::to_string(r.n) + " \u00d7 " +
                              fixed_text(in.icp_a, 0) + " A EV \u2192 headroom " + fixed_text(r.headroom, 1) +
                              " A vs demand " + fixed_text(r.demand, 1) + " A \u2192 " + word + ".",
                          true});
    if (r.connection == EvConnection::Managed) {
        card.lines.push_back({"Manage total EV current to " + fixed_text(r.headroom, 1) + " A (" +
                                  fixed_text(r.per_point, 1) + " A per point); cable may then be sized on " +
                                  fixed_text(r.ib, 1) + " A.",
                              true});
    } else {
        card.lines.push_back({"Cable sized on IB = " + fixed_text(r.ib, 1) +
                                  " A (no diversity without load control \u2014 722.311.202).",
                              true});
    }
    card.lines.push_back({"30 mA RCD per connecting point: Type B, or Type A/F + RDC-DD (IEC 62955) \u2014 EV on-board "
                          "chargers can leak \u2265 6 mA smooth DC which blinds a Type A RCD (722.531.201).",
                          false});
    return card;
}

}  // namespace kova
