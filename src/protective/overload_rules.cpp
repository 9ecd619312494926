#include "protective/overload_rules.hpp"

#include <cmath>

namespace kova {
namespace {

constexpr std::size_t slot(Standard s) { return static_cast<std::size_t>(s); }

using R = OverloadRegime;

constexpr std::array<OverloadRegime, STANDARD_COUNT> make_regimes() {
    std::array<OverloadRegime, STANDARD_COUNT> t{};
    t.fill(R::NotHeld);
    t[slot(Standard::NEC)] = R::Nec;
    t[slot(Standard::CECODE)] = R::Csa;
    t[slot(Standard::IEC)] = R::Iec;
    t[slot(Standard::ASNZS3000)] = R::AsNzs;
    t[slot(Standard::BS7671)] = R::Bs7671;
    t[slot(Standard::NFC15100)] = R::Nfc;
    t[slot(Standard::VDE0100)] = R::Vde;
    return t;
}

struct RegimeTexts {
    std::string_view name;
    std::string_view comparison;
    std::string_view rule;
    std::string_view citation;
};

constexpr RegimeTexts TEXTS[8] = {
    {"IEC 60364-4-43",
     "Ib <= In <= Iz and I2 <= 1.45 Iz (I2 = 1.45 In for an IEC 60898-1 MCB, so In <= Iz); no next-size-up.",
     "Overload protection requires Ib <= In <= Iz and I2 <= 1.45 x Iz; for an IEC 60898-1 MCB I2 = 1.45 In, so the "
     "second condition reduces to In <= Iz, with no next-size-up allowance.",
     "IEC 60364-4-43 cl. 433.1: Ib <= In <= Iz and I2 <= 1.45 x Iz. For an IEC 60898-1 MCB, I2 = 1.45 In, so the "
     "second condition reduces to In <= Iz. No next-size-up allowance."},
    {"BS 7671", "Ib <= In <= Iz and I2 <= 1.45 Iz; the cl. 433.1.204 6 A lighting exception is not modelled.",
     "BS 7671 applies the same two conditions as IEC 60364-4-43: Ib <= In <= Iz and I2 <= 1.45 x Iz. The 6 A lighting "
     "exception in cl. 433.1.204 is not modelled here.",
     "BS 7671 cl. 433.1.1: Ib <= In <= Iz and I2 <= 1.45 x Iz. The 6 A lighting exception in cl. 433.1.204 is not "
     "modelled."},
    {"DIN VDE 0100-430", "The IEC rule under Germany's own document: Ib <= In <= Iz and I2 <= 1.45 Iz.",
     "Germany applies the HD 60364-4-43 text as DIN VDE 0100-430: Ib <= In <= Iz and I2 <= 1.45 x Iz, the same two "
     "conditions as IEC.",
     "DIN VDE 0100-430 (HD 60364-4-43) cl. 433.1: Ib <= In <= Iz and I2 <= 1.45 x Iz. The document is Germany's own."},
    {"NFPA 70 (NEC)",
     "240.4 conductor protection; 240.4(B) next size up in defined cases (<= 800 A, not a multioutlet receptacle "
     "branch for portable loads); 240.4(D) caps 14/12/10 AWG at 15/20/30 A; no I2 condition.",
     "NFPA 70 240.4 protects the conductor, with no I2 condition: 240.4(B) permits the next higher standard OCPD "
     "rating in defined cases (not over 800 A, not a multioutlet receptacle branch for portable loads), and 240.4(D) "
     "caps 14, 12 and 10 AWG at 15, 20 and 30 A.",
     "NFPA 70 240.4 conductor protection; 240.4(B) permits the next higher standard OCPD rating when the conductor "
     "ampacity does not correspond to a standard rating, the next higher rating does not exceed 800 A and the circuit "
     "is not a multioutlet receptacle branch circuit for cord-and-plug connected portable loads; 240.4(D) caps "
     "14/12/10 AWG at 15/20/30 A. There is no I2 condition."},
    {"CSA C22.1 (CE Code)",
     "Rule 14-104 conductor protection; 14-104(2) next size up on the same terms; advisory where a comparison cannot "
     "be substantiated.",
     "CSA C22.1 Rule 14-104 requires the OCPD to protect the conductor, and 14-104(2) permits the next standard size "
     "up on the same terms; where a comparison cannot be substantiated the page is advisory.",
     "CSA C22.1 (CE Code) Rule 14-104: the OCPD must protect the conductor; 14-104(2) permits the next standard size "
     "up on the same terms as NFPA 70 240.4(B)."},
    {"AS/NZS 3000", "Ib <= In <= Iz and I2 <= 1.45 Iz; no round-up is printed where the text does not substantiate one.",
     "AS/NZS 3000 cl. 2.5.2 and 2.5.3 apply the IEC rule: Ib <= In <= Iz and I2 <= 1.45 x Iz. No round-up is printed "
     "where the text does not substantiate one.",
     "AS/NZS 3000 cl. 2.5.2 and 2.5.3: Ib <= In <= Iz and I2 <= 1.45 x Iz. No round-up allowance is printed where the "
     "text does not substantiate one."},
    {"NF C 15-100", "The IEC rule under France's own document: Ib <= In <= Iz and I2 <= 1.45 Iz; no next-size-up.",
     "France applies the IEC 60364-4-43 text as NF C 15-100: Ib <= In <= Iz and I2 <= 1.45 x Iz, with no "
     "next-size-up allowance.",
     "NF C 15-100 cl. 433.1: Ib <= In <= Iz and I2 <= 1.45 x Iz, the same two conditions as IEC 60364-4-43. No "
     "next-size-up allowance."},
    {"not held",
     "Advisory only \u2014 the overload clause of the selected national document is not held, so no overload number "
     "is printed.",
     "This selection's national document sets its own overload-protection rule and this app does not hold the clause, "
     "so the page gives advisory guidance only and prints no overload number.",
     "Advisory only \u2014 the national document named above sets its own overload-protection rule and this app does "
     "not hold its clause, so no overload number is printed."},
};

const RegimeTexts& texts(OverloadRegime r) { return TEXTS[static_cast<std::size_t>(r)]; }

// In within 5 % of Iz (the boundary included) is a caution.
OverloadStatus caution_test(double iz, unsigned in) {
    return 0.05 * iz >= iz - static_cast<double>(in) ? OverloadStatus::Caution : OverloadStatus::Pass;
}

}  // namespace

const std::array<OverloadRegime, STANDARD_COUNT> OVERLOAD_REGIME_BY_STANDARD = make_regimes();

const std::array<SmallConductorCap, 5> NEC_SMALL_CONDUCTOR_CAPS = {{
    {2.08, "14 AWG", 15, false},
    {3.31, "12 AWG", 20, false},
    {5.26, "10 AWG", 30, false},
    {3.31, "12 AWG", 15, true},
    {5.26, "10 AWG", 25, true},
}};

OverloadResult check_overload(OverloadRegime regime, double ib_a, unsigned in_a, double iz_a, double s_mm2,
                              bool aluminium) {
    OverloadResult r;
    r.regime = regime;
    r.iz_a = iz_a;
    r.in_a = in_a;
    r.margin_pct = iz_a > 0 ? (iz_a - in_a) / iz_a * 100.0 : 0.0;
    const bool valid = ib_a > 0 && in_a > 0 && iz_a > 0;
    const double in = static_cast<double>(in_a);
    auto set = [&](OverloadStatus s) {
        r.status = s;
        return r;
    };
    switch (regime) {
        case R::NotHeld: return set(OverloadStatus::Advisory);
        case R::Nec:
            if (!valid) return set(OverloadStatus::Advisory);
            if (ib_a > in) return set(OverloadStatus::Fail);
            for (const auto& cap : NEC_SMALL_CONDUCTOR_CAPS) {
                if (cap.aluminium == aluminium && std::fabs(s_mm2 - cap.csa_mm2) < 1e-9) {
                    if (in_a > cap.cap_a) {
                        r.cap_a = cap.cap_a;
                        return set(OverloadStatus::Fail);
                    }
                    break;
                }
            }
            if (iz_a >= in) return set(caution_test(iz_a, in_a));
            // 240.4(B) may permit the next size up, but not above 800 A.
            return set(in_a <= 800 ? OverloadStatus::Advisory : OverloadStatus::Fail);
        case R::Csa:
            if (!valid) return set(OverloadStatus::Advisory);
            if (ib_a > in) return set(OverloadStatus::Fail);
            if (iz_a >= in) return set(caution_test(iz_a, in_a));
            return set(OverloadStatus::Advisory);
        case R::Iec:
        case R::Bs7671:
        case R::Vde:
        case R::AsNzs:
        case R::Nfc: break;
    }
    if (!valid) return set(OverloadStatus::Advisory);
    if (ib_a > in || iz_a < in) return set(OverloadStatus::Fail);
    return set(caution_test(iz_a, in_a));
}

std::string_view overload_regime_name(OverloadRegime r) { return texts(r).name; }
std::string_view overload_comparison_rule(OverloadRegime r) { return texts(r).comparison; }
std::string_view overload_rule_text(OverloadRegime r) { return texts(r).rule; }
std::string_view overload_citation(OverloadRegime r) { return texts(r).citation; }

}  // namespace kova
