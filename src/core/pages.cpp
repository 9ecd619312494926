#include "core/pages.hpp"

#include "core/countries.hpp"

namespace kova {
namespace {

struct PageRow {
    std::string_view key;
    std::string_view title_en;
    std::string_view icon;
    NavGroup group;
    std::string_view country;
    PageKind kind;
};

constexpr std::array<PageRow, PAGE_COUNT> PAGE_ROWS{{
#define KV_PAGE(value, name, title, icon, group, country, kind) \
    {"page." #name, title, icon, NavGroup::group, country, PageKind::kind},
#include "core/data/pages.def"
#undef KV_PAGE
}};

}  // namespace

const std::array<NavGroupInfo, 3> NAV_GROUPS{{
    {NavGroup::Calculators, "Calculators", "nav.calculators", "Calculators"},
    {NavGroup::Reference, "Reference", "nav.reference", "Reference"},
    {NavGroup::System, "System", "nav.system", "System"},
}};

const std::array<Page, PAGE_COUNT> ALL_PAGES{
    Page::rcd_type,
    Page::breaker_sizing,
    Page::device_trip,
    Page::cable_protection,
    Page::conductor_sizing,
    Page::points_per_circuit,
    Page::min_points,
    Page::pfc_bank,
    Page::cable_select,
    Page::bathroom_zones,
    Page::contain_fill,
    Page::burial_depth,
    Page::zs_predict,
    Page::voltage_drop,
    Page::ambient_temp,
    Page::grouping_derating,
    Page::rcd_disconnection,
    Page::adiabatic,
    Page::fault_current,
    Page::fault_end,
    Page::zs_checker,
    Page::max_demand,
    Page::intl_demand,
    Page::demand_factor,
    Page::load_balance,
    Page::load_census,
    Page::load_schedule,
    Page::wire_sizing,
    Page::ampacity,
    Page::earth_cond,
    Page::earth_resistance,
    Page::earth_electrode,
    Page::solar_pv,
    Page::ups_sizing,
    Page::spd_sizing,
    Page::lps_risk,
    Page::generator,
    Page::transformer,
    Page::transformer_fault,
    Page::transformer_inrush,
    Page::ir_calc,
    Page::iec_motor,
    Page::motor,
    Page::motor_dip,
    Page::motor_olr,
    Page::motor_cap,
    Page::ev_charging,
    Page::ev_cable,
    Page::power,
    Page::power_factor,
    Page::lighting,
    Page::harmonics,
    Page::k_factor,
    Page::selective_coord,
    Page::ip_ik,
    Page::cable_run,
    Page::tray_spacing,
    Page::bend_radius,
    Page::cable_pulling,
    Page::conduit_fill,
    Page::continuity,
    Page::inspection_schedule,
    Page::verification_sequence,
    Page::sans_verification,
    Page::energy,
    Page::wiring_colour,
    Page::nec_ampacity,
    Page::bs7671_afdd,
    Page::batt_check,
    Page::nec_gfci_afci,
    Page::nfc_dwelling,
    Page::vde_check,
    Page::cei_check,
    Page::nbr_check,
    Page::rebt_check,
    Page::pue_check,
    Page::is732_check,
    Page::kec_check,
    Page::gb_check,
    Page::il_check,
    Page::ec_check,
    Page::nen_check,
    Page::puil_check,
    Page::jec_check,
    Page::thai_check,
    Page::ve_check,
    Page::tw_check,
    Page::nz_check,
    Page::pr_check,
    Page::sv_check,
    Page::gt_check,
    Page::hn_check,
    Page::ni_check,
    Page::do_check,
    Page::nom_check,
    Page::pec_check,
    Page::pec_demand,
    Page::aea_check,
    Page::tse_check,
    Page::ms_check,
    Page::dbn_check,
    Page::vtc_check,
    Page::be_check,
    Page::hk_check,
    Page::dz_check,
    Page::fj_check,
    Page::png_check,
    Page::vu_check,
    Page::sb_check,
    Page::ws_check,
    Page::to_check,
    Page::jo_check,
    Page::iq_check,
    Page::tn_check,
    Page::ly_check,
    Page::am_check,
    Page::uz_check,
    Page::bah_check,
    Page::tc_check,
    Page::ky_check,
    Page::bb_check,
    Page::bo_check,
    Page::country_profile,
    Page::country_compare,
    Page::hk_demand,
    Page::qa_demand,
    Page::cl_check,
    Page::pt_check,
    Page::ng_check,
    Page::sg_check,
    Page::ae_check,
    Page::cec_check,
    Page::ke_check,
    Page::au_check,
    Page::ir_check,
    Page::sa_check,
    Page::pk_check,
    Page::nek_check,
    Page::se_check,
    Page::ch_check,
    Page::at_check,
    Page::pl_check,
    Page::cz_check,
    Page::sk_check,
    Page::lt_check,
    Page::lv_check,
    Page::na_check,
    Page::bw_check,
    Page::zw_check,
    Page::mz_check,
    Page::mw_check,
    Page::zm_check,
    Page::rw_check,
    Page::py_check,
    Page::et_check,
    Page::np_check,
    Page::bd_check,
    Page::bg_check,
    Page::cy_check,
    Page::si_check,
    Page::lu_check,
    Page::is_check,
    Page::ee_check,
    Page::dk_check,
    Page::fi_check,
    Page::ie_check,
    Page::gr_check,
    Page::hu_check,
    Page::qa_check,
    Page::kw_check,
    Page::lk_check,
    Page::ro_check,
    Page::om_check,
    Page::gh_check,
    Page::ug_check,
    Page::bh_check,
    Page::bn_check,
    Page::ma_check,
    Page::rs_check,
    Page::ba_check,
    Page::uy_check,
    Page::kh_check,
    Page::mk_check,
    Page::al_check,
    Page::ge_check,
    Page::la_check,
    Page::mn_check,
    Page::lb_check,
    Page::touch_voltage,
    Page::md_check,
    Page::tz_check,
    Page::pe_check,
    Page::co_check,
    Page::jm_check,
    Page::tt_check,
    Page::eg_check,
    Page::cr_check,
    Page::pa_check,
    Page::ao_check,
    Page::mt_check,
    Page::me_check,
    Page::by_check,
    Page::kz_check,
    Page::hr_check,
    Page::reference,
    Page::preferences,
    Page::help,};

std::string_view page_key(Page p) { return PAGE_ROWS[index_of(p)].key; }
std::string_view page_short_name(Page p) { return page_key(p).substr(5); }
std::string_view page_title_en(Page p) { return PAGE_ROWS[index_of(p)].title_en; }
std::string_view page_icon(Page p) { return PAGE_ROWS[index_of(p)].icon; }
NavGroup page_group(Page p) { return PAGE_ROWS[index_of(p)].group; }
std::string_view page_group_name(Page p) { return NAV_GROUPS[static_cast<std::size_t>(page_group(p))].name; }
PageKind page_kind(Page p) { return PAGE_ROWS[index_of(p)].kind; }

std::optional<std::string_view> page_country(Page p) {
    const auto c = PAGE_ROWS[index_of(p)].country;
    if (c.empty()) return std::nullopt;
    return c;
}

std::optional<Page> page_from_short_name(std::string_view name) {
    for (Page p : ALL_PAGES) {
        if (equals_ignore_ascii_case(page_short_name(p), name)) return p;
    }
    return std::nullopt;
}

bool nav_order_by_country(Page a, Page b) {
    const auto ca = page_country(a);
    const auto cb = page_country(b);
    if (!ca) return cb.has_value();
    if (!cb) return false;
    // string_view compares as unsigned bytes through char_traits<char>::compare.
    return ca->compare(*cb) < 0;
}

}  // namespace kova
