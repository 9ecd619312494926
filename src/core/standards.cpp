#include "core/standards.hpp"

namespace kova {
namespace {

struct StandardRow {
    std::string_view code;
    std::string_view name;
    std::string_view home;
};

constexpr std::array<StandardRow, STANDARD_COUNT> STANDARD_ROWS{{
#define KV_STANDARD(code, name, home) {#code, name, home},
#include "core/data/standards.def"
#undef KV_STANDARD
}};

}  // namespace

const std::array<Standard, STANDARD_COUNT> ALL_STANDARDS{
    Standard::NEC, Standard::CECODE, Standard::IEC, Standard::SANS10142, Standard::ASNZS3000,
    Standard::BS7671, Standard::NFC15100, Standard::VDE0100, Standard::CEI648,
    Standard::NEN1010, Standard::NBR5410, Standard::REBT, Standard::PUE, Standard::IECINDIA,
    Standard::GB, Standard::TW, Standard::KEC, Standard::JEC, Standard::PUIL, Standard::THAI,
    Standard::NOMSEDE, Standard::PEC, Standard::AEA, Standard::TSE, Standard::MS1936,
    Standard::ILSI16, Standard::ECNECSBIE, Standard::BONB777, Standard::DBNV2523,
    Standard::TCVN7447, Standard::RGIEAREI, Standard::EMSDCOP, Standard::RIC2021,
    Standard::RTIEBT, Standard::NESIS2015, Standard::SS638, Standard::DEWA2017,
    Standard::KEIEC60364, Standard::IRMABHAS13, Standard::SBC401, Standard::PK60364,
    Standard::NEK400, Standard::SS436400, Standard::NIN2020, Standard::E8101, Standard::PL60364,
    Standard::CSN332000, Standard::STN332000, Standard::LTEIIBT, Standard::LVLVS,
    Standard::EEEVS, Standard::NASANS, Standard::BWBOS51, Standard::ZWSZWS400,
    Standard::MZARENE, Standard::MWMS1272, Standard::BGBDS, Standard::CYBS7671,
    Standard::SIHD60364, Standard::LUHD60364, Standard::ISHD60364, Standard::DKBek1082,
    Standard::FISfs6000, Standard::IeIs10101, Standard::HuHd60364, Standard::GrElot60364,
    Standard::QaKahramaa, Standard::KwMewR1, Standard::SlWiringRegs, Standard::RoI72011,
    Standard::OmOes, Standard::GHLI2008, Standard::UGIEE, Standard::BHEWA, Standard::BNPBD,
    Standard::MANMC, Standard::RSPRAVILNIK, Standard::MDHD60364, Standard::TZIEC,
    Standard::CNEU2011, Standard::RETIE2013, Standard::CECR, Standard::RIEPA, Standard::JS316,
    Standard::ECP101, Standard::TT171, Standard::AORSIUEE, Standard::MTSL545,
    Standard::HRHD60364, Standard::ZMZS791, Standard::RWRS565, Standard::ETEBCS10,
    Standard::NPNBC207, Standard::PYNP2028, Standard::BDBNBC, Standard::BAPRAVILNIK,
    Standard::DZDTRE101, Standard::FJELECREG2019, Standard::PNGS1022, Standard::VUASNZS,
    Standard::SBASNZS, Standard::WSASNZS, Standard::TOASNZS, Standard::JOCODE, Standard::IQCODE,
    Standard::TNNT87, Standard::AMEIC, Standard::LYDEC82, Standard::UZPUE, Standard::BAHCEC,
    Standard::TCNEC, Standard::KYNEC
};

std::string_view standard_code(Standard s) { return STANDARD_ROWS[index_of(s)].code; }
std::string_view standard_name(Standard s) { return STANDARD_ROWS[index_of(s)].name; }
std::string_view standard_country(Standard s) { return STANDARD_ROWS[index_of(s)].home; }

Standard parse_standard_code(std::string_view code) {
    for (std::size_t i = 0; i < STANDARD_ROWS.size(); ++i) {
        if (STANDARD_ROWS[i].code == code) return static_cast<Standard>(i);
    }
    return Standard::NEC;
}

std::size_t conductor_size_limit(Standard s) {
    switch (s) {
        case Standard::NEC:
        case Standard::CECODE:
        case Standard::NOMSEDE:
        case Standard::ECNECSBIE:
            return 13;
        default:
            return 11;
    }
}

std::size_t clamp_size_idx(std::size_t size_idx, Standard s) {
    const std::size_t limit = conductor_size_limit(s);
    return size_idx >= limit ? limit - 1 : size_idx;
}

Standard recommended_standard(std::string_view country) {
    // Countries that are no code's home country follow the code in use there.
    struct Borrowed {
        std::string_view country;
        Standard standard;
    };
    static constexpr Borrowed BORROWED[] = {
        {"Dominican Republic", Standard::NEC}, {"El Salvador", Standard::NEC},
        {"Guatemala", Standard::NEC},          {"Honduras", Standard::NEC},
        {"Nicaragua", Standard::NEC},          {"Puerto Rico", Standard::NEC},
        {"Venezuela", Standard::NEC},          {"Albania", Standard::IEC},
        {"Cambodia", Standard::IEC},           {"Georgia", Standard::IEC},
        {"Laos", Standard::IEC},               {"Lebanon", Standard::IEC},
        {"Mongolia", Standard::IEC},           {"Montenegro", Standard::IEC},
        {"North Macedonia", Standard::IEC},    {"Uruguay", Standard::IEC},
        {"Belarus", Standard::PUE},            {"Kazakhstan", Standard::PUE},
        {"Barbados", Standard::BS7671},        {"New Zealand", Standard::ASNZS3000},
    };
    if (country.empty()) return Standard::IEC;
    for (std::size_t i = 0; i < STANDARD_ROWS.size(); ++i) {
        const auto s = static_cast<Standard>(i);
        if (s != Standard::IEC && STANDARD_ROWS[i].home == country) return s;
    }
    for (const auto& b : BORROWED) {
        if (b.country == country) return b.standard;
    }
    return Standard::IEC;
}

}  // namespace kova
