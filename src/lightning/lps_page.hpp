// What the lightning risk page says above its body: the title, the subtitle,
// the governing-method and method-family lines, which body follows, and the
// notice texts of the documents it does not calculate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/standards.hpp"
#include "lightning/lightning_profiles.hpp"

namespace kova {

struct App;

enum class LpsBody { Iec, Gb50057, Bnbc, As1768, So153, Nfc17102, JisNotice, Notice };

// The body the page draws for a Standard. Under NF C 17-102 the IEC 62305-2
// body is drawn above the national calculator: the risk analysis is shared.
LpsBody lps_body(Standard s);

struct LpsHeaderText {
    std::string title;
    std::string subtitle;
    std::string governing;
    std::string family;
};
LpsHeaderText lps_header_text(const App& app);

// A notice box: an accent heading, its lines, and the closing line after a gap.
struct LpsNotice {
    std::string heading;
    std::vector<std::string> lines;
    std::string closing;
};
LpsNotice jis_notice();
LpsNotice own_method_notice(const LightningProfile& profile, std::string_view language);

struct RelatedPageLink {
    std::string_view label;
    std::string_view hover;
};
// The two links under a notice: SPD sizing, then earth electrode resistance.
extern const RelatedPageLink LPS_LINK_SPD;
extern const RelatedPageLink LPS_LINK_EARTH;

}  // namespace kova
