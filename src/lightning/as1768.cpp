#include "lightning/as1768.hpp"

#include <algorithm>
#include <cmath>

namespace kova {
namespace {

constexpr FactorRow CD[] = {
    {"Structure in a large area of structures or trees of the same height or greater (typical CBD building, shed in "
     "an industrial area)",
     0.25},
    {"Structure surrounded by smaller structures (tall building in an urban area)", 0.5},
    {"Isolated structure with nothing within 3 x its height (structure in a rural area)", 1.0},
    {"Isolated structure on a hilltop or knoll (communications site)", 2.0},
};
constexpr FactorRow CS[] = {{"CBD", 0.0}, {"Urban", 0.1}, {"Suburban", 0.5}, {"Rural", 1.0}};
constexpr FactorRow PS[] = {
    {"High (brick, masonry, flammable or timber, unprotected roof installations)", 1.0},
    {"Medium (continuous reinforced concrete or steel columns/downconductors, spacing <= 20 m)", 0.2},
    {"Low (all-metal construction)", 0.01},
};
constexpr FactorRow PI[] = {{"Unscreened wiring", 1.0}, {"Continuously screened wiring", 0.1}};
constexpr FactorRow PE[] = {
    {"Unscreened wiring", 1.0},
    {"Screened cable earthed, or wiring in earthed continuous metal conduit", 0.4},
};
constexpr FactorRow PF[] = {
    {"Explosive — high risk of explosion (petrochemical plant)", 1.0},
    {"High risk of mechanical and thermal effects (combustible roof, e.g. thatched)", 0.1},
    {"Medium risk (significant combustible building material, e.g. timber frame; or dislodgeable masonry)", 0.01},
    {"Low risk (modern reinforced concrete building)", 0.001},
    {"Negligible risk (all-metal structure)", 0.0},
};
constexpr FactorRow E[] = {
    {"No protection", 0.0}, {"Level I", 0.98}, {"Level II", 0.95}, {"Level III", 0.9}, {"Level IV", 0.8},
};
constexpr FactorRow KF[] = {
    {"No protection measures", 1.0},
    {"Extinguishers, hydrants, manual alarms, manual extinguishing installations", 0.8},
    {"Protected escape routes, fireproof compartments, automatic alarms, automatic extinguishers, escape under 10 min",
     0.6},
};
constexpr FactorRow KH[] = {
    {"Low panic (fewer than 3 floors and fewer than 100 people)", 1},
    {"Difficulty of evacuation, immobilised people", 5},
    {"Average panic (sport or cultural structure, 100 to 1000 people)", 10},
    {"High panic (theatre, concert hall, cultural or sport event over 1000 people)", 100},
    {"Hazards for the surroundings or environment", 200},
    {"Contamination of the surroundings or environment", 500},
};
constexpr FactorRow DH4[] = {{"Otherwise", 0.0}, {"Agricultural property with animals around the structure", 0.01}};

constexpr FactorRow DF_LIFE[] = {
    {"Hospitals, hotels, public buildings", 0.1},
    {"Industrial properties, commercial activities, schools, offices", 0.05},
    {"Public entertainment buildings, churches, museums, temporary structures", 0.005},
};
constexpr FactorRow DF_SERVICE[] = {
    {"Gas supply", 0.2},          {"Water supply", 0.1},           {"Radio and television", 0.08},
    {"Telecommunications", 0.06}, {"Power supply, railway", 0.04},
    {"No essential service function associated with the structure", 0.0},
};
constexpr FactorRow DF_HERITAGE[] = {
    {"Loss of irreplaceable cultural heritage (typical value)", 0.5},
    {"No cultural heritage value", 0.0},
};
constexpr FactorRow DF_ECONOMIC[] = {
    {"Hospitals, hotels, industrial properties, museums", 0.5},
    {"Properties for public use, agricultural properties", 0.4},
    {"Offices, schools", 0.3},
    {"Commercial activities, public entertainment", 0.2},
    {"Prisons, churches", 0.1},
    {"No economic loss", 0.0},
};
constexpr FactorRow DO_LIFE[] = {
    {"Hospitals", 0.0005},
    {"Industrial properties with risk of explosion", 0.05},
    {"Other structures", 0.0},
};
constexpr FactorRow DO_SERVICE[] = {
    {"Gas supply", 0.02},          {"Water supply", 0.01},           {"Radio and television", 0.005},
    {"Telecommunications", 0.003}, {"Power supply, railway", 0.001},
    {"No essential service function associated with the structure", 0.0},
};
constexpr FactorRow DO_HERITAGE[] = {{"None — no electronic devices inside (A3, damage category 3)", 0.0}};
constexpr FactorRow DO_ECONOMIC[] = {
    {"Hospitals, hotels, industrial properties, museums", 0.005},
    {"Public use, agricultural, offices, schools", 0.001},
    {"Commercial activities, public entertainment", 0.0001},
    {"Prisons, churches", 0.00001},
    {"No economic loss", 0.0},
};

// The row's value, or `past_end` for an index beyond the table.
double pick(std::span<const FactorRow> table, std::size_t idx, double past_end) {
    return idx < table.size() ? table[idx].value : past_end;
}

bool usable(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

const std::span<const FactorRow> AS1768_CD(CD);
const std::span<const FactorRow> AS1768_CS(CS);
const std::span<const FactorRow> AS1768_PS(PS);
const std::span<const FactorRow> AS1768_PI(PI);
const std::span<const FactorRow> AS1768_PE(PE);
const std::span<const FactorRow> AS1768_PF(PF);
const std::span<const FactorRow> AS1768_E(E);
const std::span<const FactorRow> AS1768_KF(KF);
const std::span<const FactorRow> AS1768_KH(KH);
const std::span<const FactorRow> AS1768_DH4(DH4);

std::span<const FactorRow> as1768_df(LossType loss) {
    switch (loss) {
        case LossType::HumanLife: return DF_LIFE;
        case LossType::PublicService: return DF_SERVICE;
        case LossType::CulturalHeritage: return DF_HERITAGE;
        case LossType::Economic: break;
    }
    return DF_ECONOMIC;
}

std::span<const FactorRow> as1768_do(LossType loss) {
    switch (loss) {
        case LossType::HumanLife: return DO_LIFE;
        case LossType::PublicService: return DO_SERVICE;
        case LossType::CulturalHeritage: return DO_HERITAGE;
        case LossType::Economic: break;
    }
    return DO_ECONOMIC;
}

std::optional<As1768Result> as1768_risk(const As1768Inputs& in) {
    const double l = in.length_m, w = in.width_m, h = in.height_m;
    if (!usable(l) || !usable(w) || !usable(h) || !usable(in.ng)) return std::nullopt;
    As1768Result r{};
    r.cd = pick(AS1768_CD, in.cd_idx, 1.0);
    const double pf = pick(AS1768_PF, in.pf_idx, 0.001);
    const double ps = pick(AS1768_PS, in.ps_idx, 0.2);
    const double pi = pick(AS1768_PI, in.pi_idx, 1.0);
    r.pe0 = pick(AS1768_PE, in.pe_idx, 1.0);
    const double e = pick(AS1768_E, in.e_idx, 0.0);
    const double kf = pick(AS1768_KF, in.kf_idx, 1.0);
    const double kh = pick(AS1768_KH, in.kh_idx, 1.0);
    r.delta_f = pick(as1768_df(in.loss), in.df_idx, 0.0);
    r.delta_o = pick(as1768_do(in.loss), in.do_idx, 0.0);
    const double dh4 = pick(AS1768_DH4, in.dh4_idx, 0.0);

    const double pf_reduced = pf * kf;  // kf reduces the fire probability once
    const double k3 = in.k3_fitted ? 0.01 : 1.0;
    const double k5 = in.k5_fitted ? 0.01 : 1.0;
    switch (in.loss) {
        case LossType::HumanLife: r.delta_h = 0.01; break;
        case LossType::PublicService:
        case LossType::CulturalHeritage: r.delta_h = 0.0; break;
        case LossType::Economic: r.delta_h = dh4; break;
    }
    r.kh = in.loss == LossType::HumanLife ? kh : 1.0;

    constexpr double NINE_PI = 28.274333882308138;
    constexpr double SURROUND_250 = 196349.54084936206;  // π·250²
    r.ad_m2 = (6.0 * h) * (l + w) + l * w + (NINE_PI * h) * h;
    const double am_m2 = std::max(0.0, 500.0 * (l + w) + l * w + SURROUND_250 - r.ad_m2);
    r.ad_km2 = r.ad_m2 / 1000000.0;
    r.am_km2 = am_m2 / 1000000.0;
    r.nd = in.ng * r.ad_km2 * r.cd;
    r.nm = in.ng * r.am_km2;

    r.k1 = 1.0 - e;
    r.ph1 = 0.01 * r.k1 * ps;
    r.rh = r.nd * r.ph1 * r.delta_h;

    r.petc = std::min(r.pe0, 1.0);
    r.pewd = r.petc * k5;
    r.p_sd = pf_reduced * (ps * r.k1 + r.pewd);
    r.rs = r.nd * r.p_sd * r.delta_f * r.kh;

    r.pw_entry = (k5 * k3) * r.petc;
    r.pw = 1.0 - (1.0 - r.pw_entry) * (1.0 - (pi * (ps * r.k1)) * k3);
    r.rw = r.nd * r.pw * r.delta_o * r.kh;

    r.pm = ((k3 * r.k1) * ps) * pi;
    r.rm = r.nm * r.pm * r.delta_o * r.kh;
    r.ri = r.rm;

    r.rd = (r.rs + r.rh) + r.rw;
    r.r = r.rm + r.rd;
    switch (in.loss) {
        case LossType::HumanLife: r.ra = 1.0e-5; break;
        case LossType::PublicService:
        case LossType::CulturalHeritage: r.ra = 1.0e-3; break;
        case LossType::Economic: r.ra = usable(in.ra4) ? in.ra4 : 1.0e-3; break;
    }
    r.tolerable = r.r <= r.ra;
    return r;
}

}  // namespace kova
