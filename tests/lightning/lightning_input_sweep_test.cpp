// The lightning page's bodies under the Standards that draw them, and the SPD
// page with an external LPS, given what a user may type into every field.
#include <gtest/gtest.h>

#include <sstream>

#include "support/harness.hpp"
#include "support/input_sweep.hpp"

namespace kova {
namespace {

struct SweepCase {
    const char* name;
    Page page;
    Standard standard;
    bool lps = false;  // the SPD page's "external LPS" answer
};

class LightningSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(LightningSweep, EveryFieldSurvivesWhatAUserMayType) {
    const SweepCase c = GetParam();
    ScratchHome home("lightning-sweep");
    const auto findings = sweep_page_inputs(c.page, [&](App& app) {
        app.standard = c.standard;
        if (c.lps) app.widget_memory.set_flag("spd_lps", true);
    });
    std::ostringstream list;
    for (const auto& f : findings) list << "  " << f.field << " = " << f.value << ": " << f.what << "\n";
    EXPECT_TRUE(findings.empty()) << c.name << ":\n" << list.str();
}

INSTANTIATE_TEST_SUITE_P(Bodies, LightningSweep,
                         ::testing::Values(SweepCase{"iec", Page::lps_risk, Standard::IEC},
                                           SweepCase{"gb", Page::lps_risk, Standard::GB},
                                           SweepCase{"bnbc", Page::lps_risk, Standard::BDBNBC},
                                           SweepCase{"as1768", Page::lps_risk, Standard::ASNZS3000},
                                           SweepCase{"so153", Page::lps_risk, Standard::PUE},
                                           SweepCase{"nfc17102", Page::lps_risk, Standard::NFC15100},
                                           SweepCase{"spd", Page::spd_sizing, Standard::NEC},
                                           SweepCase{"spd_lps", Page::spd_sizing, Standard::SANS10142, true}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kova
