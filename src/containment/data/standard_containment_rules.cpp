// The per-standard choices of the containment pages, one row per Standard in
// value order. Columns: tray and trunking fill rule, conduit space-factor
// tiers, tray grouping regime, bend rule set, bend country table, burial
// document, pulling rule set, conduit page series, country pull limits.
#include "containment/containment_rules.hpp"

namespace kova {
namespace {

using S = Standard;
using F = ContainmentRuleId;
using L = ConduitFillGroup;
using T = TrayRegime;
using R = BendRuleSet;
using B = BendLimitTable;
using U = BurialFamily;
using P = PullingSet;
using C = ConduitPageRow;
using Q = PullFamily;

}  // namespace

// clang-format off
constexpr std::array<StandardContainmentRules, STANDARD_COUNT> STANDARD_CONTAINMENT_RULES = {{
    {S::FJELECREG2019, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::PNGS1022, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::VUASNZS, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::SBASNZS, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::WSASNZS, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::TOASNZS, F::IecDefault, L::Flat, T::AsNzs, R::Iec, B::AsNzs3000, U::NotHeld, P::Iec, C::Pacific, Q::AsNzs},
    {S::JOCODE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::IQCODE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::TNNT87, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NEC, F::Nec, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Nec, P::Nec, C::Nec, Q::Nec},
    {S::CECODE, F::CeCode, L::Nec, T::Iec, R::CeCode, B::CeCode, U::CeCode, P::CeCode, C::Cec, Q::Nec},
    {S::IEC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::SANS10142, F::Sans, L::Flat, T::Iec, R::Iec, B::Sans10142, U::Sans, P::Iec, C::Iec, Q::Sans},
    {S::ASNZS3000, F::AsNzs, L::AsNzs, T::AsNzs, R::Iec, B::AsNzs3000, U::AsNzs, P::Iec, C::AsNzs, Q::AsNzs},
    {S::BS7671, F::Bs7671, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Bs, Q::Bs7671},
    {S::NFC15100, F::NfC, L::Flat, T::Iec, R::Iec, B::Iec, U::NfC, P::Iec, C::Iec, Q::Iec},
    {S::VDE0100, F::IecDefault, L::Flat, T::Iec, R::Iec, B::DinVde0298, U::NotHeld, P::Iec, C::Iec, Q::Vde},
    {S::CEI648, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NEN1010, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NBR5410, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::Nbr, P::Iec, C::Iec, Q::Iec},
    {S::REBT, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::PUE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::IECINDIA, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::GB, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::TW, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::KEC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::JEC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::PUIL, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::THAI, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NOMSEDE, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Nec, P::Nec, C::Nec, Q::Nec},
    {S::PEC, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Nec, P::Nec, C::Nec, Q::Nec},
    {S::AEA, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::TSE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::MS1936, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::ILSI16, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::ECNECSBIE, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Nec, P::Nec, C::Nec, Q::Nec},
    {S::DBNV2523, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::TCVN7447, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::RGIEAREI, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::EMSDCOP, F::IecDefault, L::Flat, T::Bs7671, R::Iec, B::Bs7671, U::HongKong, P::Iec, C::Iec, Q::Bs7671},
    {S::RIC2021, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::RTIEBT, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NESIS2015, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::SS638, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Bs, Q::Bs7671},
    {S::DEWA2017, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Bs7671, U::Dewa, P::Iec, C::Iec, Q::Bs7671},
    {S::KEIEC60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::IRMABHAS13, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::SBC401, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::PK60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NEK400, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::SS436400, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NIN2020, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::E8101, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::PL60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::CSN332000, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::STN332000, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::LTEIIBT, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::LVLVS, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NASANS, F::Sans, L::Flat, T::Iec, R::Iec, B::Sans10142, U::Sans, P::Iec, C::Iec, Q::Sans},
    {S::BWBOS51, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Bs7671, U::Sans, P::Iec, C::Iec, Q::Bs7671},
    {S::ZWSZWS400, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::Sans, P::Iec, C::Iec, Q::Iec},
    {S::MZARENE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::MWMS1272, F::IecDefault, L::Flat, T::Iec, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::ZMZS791, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::Sans, P::Iec, C::Iec, Q::Iec},
    {S::RWRS565, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::EEEVS, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::BGBDS, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::CYBS7671, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Bs, Q::Bs7671},
    {S::SIHD60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::LUHD60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::ISHD60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::DKBek1082, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::FISfs6000, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::IeIs10101, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::HuHd60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::GrElot60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::QaKahramaa, F::IecDefault, L::Flat, T::Bs7671, R::Iec, B::Bs7671, U::Qatar, P::Iec, C::Iec, Q::Bs7671},
    {S::KwMewR1, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::SlWiringRegs, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::RoI72011, F::IecDefault, L::Flat, T::Iec, R::Bs7671, B::Iec, U::Bs7671, P::Bs7671, C::Iec, Q::Iec},
    {S::OmOes, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::GHLI2008, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::UGIEE, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Bs, Q::Bs7671},
    {S::BHEWA, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::BNPBD, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::MANMC, F::NfC, L::Flat, T::Iec, R::Iec, B::Iec, U::NfC, P::Iec, C::Iec, Q::Iec},
    {S::RSPRAVILNIK, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::MDHD60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::TZIEC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::CNEU2011, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Nec, P::Nec, C::Nec, Q::Nec},
    {S::RETIE2013, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::NotHeld, P::Nec, C::Nec, Q::Nec},
    {S::CECR, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::NotHeld, P::Nec, C::Nec, Q::Nec},
    {S::RIEPA, F::IecDefault, L::Nec, T::Nec, R::Iec, B::Nfpa70, U::Nec, P::Iec, C::Nec, Q::Nec},
    {S::JS316, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Bs7671, P::Nec, C::Nec, Q::Nec},
    {S::TT171, F::IecDefault, L::Nec, T::Nec, R::Nec, B::Nfpa70, U::Bs7671, P::Nec, C::Nec, Q::Nec},
    {S::ECP101, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::AORSIUEE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::MTSL545, F::IecDefault, L::Flat, T::Bs7671, R::Bs7671, B::Bs7671, U::Bs7671, P::Bs7671, C::Iec, Q::Bs7671},
    {S::HRHD60364, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::ETEBCS10, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::BDBNBC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::NPNBC207, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::PYNP2028, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::BAPRAVILNIK, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::DZDTRE101, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::AMEIC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::LYDEC82, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::UZPUE, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
    {S::BAHCEC, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Nfpa70, U::NotHeld, P::Iec, C::NecMetric, Q::Nec},
    {S::TCNEC, F::IecDefault, L::Flat, T::Nec, R::Iec, B::Nfpa70, U::NotHeld, P::Iec, C::NecMetric, Q::Nec},
    {S::KYNEC, F::IecDefault, L::Flat, T::Nec, R::Iec, B::Nfpa70, U::NotHeld, P::Iec, C::NecMetric, Q::Nec},
    {S::BONB777, F::IecDefault, L::Flat, T::Iec, R::Iec, B::Iec, U::NotHeld, P::Iec, C::Iec, Q::Iec},
}};
// clang-format on

// A row out of place would silently give one Standard another's rules.
static_assert([] {
    for (std::size_t i = 0; i < STANDARD_COUNT; ++i) {
        if (static_cast<std::size_t>(STANDARD_CONTAINMENT_RULES[i].standard) != i) return false;
    }
    return true;
}());

}  // namespace kova
