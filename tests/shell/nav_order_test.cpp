// Page table: group sizes and countries, the navigation order of each group
// without a query, and the by-country comparator.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/countries.hpp"
#include "core/pages.hpp"

namespace kova {
namespace {

// A group's pages as the navigation lists them without a query.
std::vector<Page> group_order(NavGroup g) {
    std::vector<Page> pages;
    for (Page p : ALL_PAGES) {
        if (page_group(p) == g) pages.push_back(p);
    }
    std::stable_sort(pages.begin(), pages.end(), nav_order_by_country);
    return pages;
}

TEST(NavOrder, ReferenceGroupOrder) {
    const std::vector<Page> expected{
        Page::zs_checker, Page::max_demand, Page::intl_demand, Page::ampacity, Page::wiring_colour,
        Page::country_profile, Page::country_compare, Page::touch_voltage, Page::reference,
        Page::al_check,
        Page::dz_check,
        Page::ao_check,
        Page::aea_check,
        Page::am_check,
        Page::au_check,
        Page::at_check,
        Page::bah_check,
        Page::bh_check,
        Page::bd_check,
        Page::bb_check,
        Page::by_check,
        Page::be_check,
        Page::bo_check,
        Page::ba_check,
        Page::bw_check,
        Page::nbr_check,
        Page::bn_check,
        Page::bg_check,
        Page::kh_check,
        Page::cec_check,
        Page::ky_check,
        Page::cl_check,
        Page::gb_check,
        Page::co_check,
        Page::cr_check,
        Page::hr_check,
        Page::cy_check,
        Page::cz_check,
        Page::dk_check,
        Page::do_check,
        Page::ec_check,
        Page::eg_check,
        Page::sv_check,
        Page::ee_check,
        Page::et_check,
        Page::fj_check,
        Page::fi_check,
        Page::nfc_dwelling,
        Page::ge_check,
        Page::vde_check,
        Page::gh_check,
        Page::gr_check,
        Page::gt_check,
        Page::ae_check,
        Page::hn_check,
        Page::hk_check,
        Page::hk_demand,
        Page::hu_check,
        Page::is_check,
        Page::is732_check,
        Page::puil_check,
        Page::ir_check,
        Page::iq_check,
        Page::ie_check,
        Page::il_check,
        Page::cei_check,
        Page::jm_check,
        Page::jec_check,
        Page::jo_check,
        Page::kz_check,
        Page::ke_check,
        Page::kw_check,
        Page::la_check,
        Page::lv_check,
        Page::lb_check,
        Page::ly_check,
        Page::lt_check,
        Page::lu_check,
        Page::mw_check,
        Page::ms_check,
        Page::mt_check,
        Page::nom_check,
        Page::md_check,
        Page::mn_check,
        Page::me_check,
        Page::ma_check,
        Page::mz_check,
        Page::na_check,
        Page::np_check,
        Page::nen_check,
        Page::nz_check,
        Page::ni_check,
        Page::ng_check,
        Page::mk_check,
        Page::nek_check,
        Page::om_check,
        Page::pk_check,
        Page::pa_check,
        Page::png_check,
        Page::py_check,
        Page::pe_check,
        Page::pec_check,
        Page::pec_demand,
        Page::pl_check,
        Page::pt_check,
        Page::pr_check,
        Page::qa_demand,
        Page::qa_check,
        Page::ro_check,
        Page::pue_check,
        Page::rw_check,
        Page::ws_check,
        Page::sa_check,
        Page::rs_check,
        Page::sg_check,
        Page::sk_check,
        Page::si_check,
        Page::sb_check,
        Page::sans_verification,
        Page::kec_check,
        Page::rebt_check,
        Page::lk_check,
        Page::se_check,
        Page::ch_check,
        Page::tw_check,
        Page::tz_check,
        Page::thai_check,
        Page::to_check,
        Page::tt_check,
        Page::tn_check,
        Page::tse_check,
        Page::tc_check,
        Page::ug_check,
        Page::dbn_check,
        Page::bs7671_afdd,
        Page::batt_check,
        Page::nec_ampacity,
        Page::nec_gfci_afci,
        Page::uy_check,
        Page::uz_check,
        Page::vu_check,
        Page::ve_check,
        Page::vtc_check,
        Page::zm_check,
        Page::zw_check};
    EXPECT_EQ(group_order(NavGroup::Reference), expected);
}

TEST(NavOrder, CalculatorsKeepNavigationOrderAndSystemIsLast) {
    std::vector<Page> calculators;
    for (Page p : ALL_PAGES) {
        if (page_group(p) == NavGroup::Calculators) calculators.push_back(p);
    }
    EXPECT_EQ(calculators.size(), 60u);
    EXPECT_EQ(group_order(NavGroup::Calculators), calculators);
    EXPECT_EQ(group_order(NavGroup::System), (std::vector<Page>{Page::preferences, Page::help}));
    ASSERT_EQ(NAV_GROUPS.size(), 3u);
    EXPECT_EQ(NAV_GROUPS[0].name, "Calculators");
    EXPECT_EQ(NAV_GROUPS[1].name, "Reference");
    EXPECT_EQ(NAV_GROUPS[2].name, "System");
    EXPECT_EQ(NAV_GROUPS[1].title_key, "nav.reference");
}

TEST(NavOrder, CountriesOfPages) {
    std::size_t with_country = 0;
    std::vector<int> per_country(COUNTRY_COUNT, 0);
    for (Page p : ALL_PAGES) {
        const auto c = page_country(p);
        if (!c) continue;
        ++with_country;
        EXPECT_EQ(page_group(p), NavGroup::Reference) << page_short_name(p);
        const auto idx = country_index(*c);
        ASSERT_TRUE(idx) << *c;
        ++per_country[*idx];
    }
    EXPECT_EQ(with_country, 136u);
    for (std::size_t i = 0; i < COUNTRY_COUNT; ++i) {
        const bool twice = COUNTRIES[i] == "Hong Kong SAR" || COUNTRIES[i] == "Philippines" || COUNTRIES[i] == "Qatar" ||
                           COUNTRIES[i] == "United Kingdom" || COUNTRIES[i] == "United States";
        EXPECT_EQ(per_country[i], twice ? 2 : 1) << COUNTRIES[i];
    }
    for (Page p : {Page::zs_checker, Page::max_demand, Page::intl_demand, Page::ampacity, Page::wiring_colour,
                   Page::country_profile, Page::country_compare, Page::touch_voltage, Page::reference}) {
        EXPECT_FALSE(page_country(p)) << page_short_name(p);
    }
    EXPECT_EQ(page_icon(Page::sans_verification), "\U0001F9EA");
    EXPECT_EQ(page_icon(Page::at_check), "\U0001F1E6\U0001F1F9");
}

TEST(NavOrder, ByCountryComparator) {
    // Byte order, not a collation: "Guatemala" < "Gulf (UAE)", "Turkey" < "Turks and Caicos Islands".
    EXPECT_TRUE(nav_order_by_country(Page::gt_check, Page::ae_check));
    EXPECT_FALSE(nav_order_by_country(Page::ae_check, Page::gt_check));
    EXPECT_TRUE(nav_order_by_country(Page::tse_check, Page::tc_check));
    EXPECT_TRUE(nav_order_by_country(Page::ba_check, Page::bw_check));
    // Pages without a country come first; two of them, or a page with itself, never sort before.
    EXPECT_TRUE(nav_order_by_country(Page::zs_checker, Page::al_check));
    EXPECT_FALSE(nav_order_by_country(Page::al_check, Page::zs_checker));
    EXPECT_FALSE(nav_order_by_country(Page::zs_checker, Page::reference));
    EXPECT_FALSE(nav_order_by_country(Page::reference, Page::zs_checker));
    EXPECT_FALSE(nav_order_by_country(Page::al_check, Page::al_check));
    // Two pages of one country are equal, so a stable sort keeps their navigation order.
    EXPECT_FALSE(nav_order_by_country(Page::hk_check, Page::hk_demand));
    EXPECT_FALSE(nav_order_by_country(Page::hk_demand, Page::hk_check));
}

}  // namespace
}  // namespace kova
