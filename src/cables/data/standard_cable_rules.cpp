// The per-standard choices of the cable calculators, one row per Standard in
// value order. Columns: wire table, ampacity column, device-rating ladder,
// NEC-style Ampacity Table page, device-rating texts, voltage-drop rule, its
// tiers, the single voltage-drop percentage, its citation on the cable
// selection page, grouping regime, ambient regime.
//
// The groups of the different rules overlap differently on purpose (Ecuador
// uses the AWG table with the IEC ladder; Japan the metric table with the NEC
// ladder); read a column, never infer one column from another.
#include "cables/cable_rules.hpp"

namespace kova {
namespace {

using S = Standard;
using W = WireTableKind;
using A = AmpacityColumn;
using L = RatingLadder;
using D = DeviceRules;
using V = VdRuleId;
using T = VdTierSet;
using C = VdCitation;
using G = GroupingRegimeId;
using K = AmbientRegimeId;

}  // namespace

constexpr std::array<StandardCableRules, STANDARD_COUNT> STANDARD_CABLE_RULES = {{
    {S::FJELECREG2019, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::PNGS1022, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::VUASNZS, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::SBASNZS, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::AsNzs, T::AsNzs, 5.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::WSASNZS, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::AsNzs, T::AsNzs, 5.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::TOASNZS, W::Metric, A::Default, L::Iec, false, D::AsNzs, V::AsNzs, T::AsNzs, 5.0, C::AppDefault, G::AsNzs3008, K::Iec},
    {S::JOCODE, W::Metric, A::Default, L::Iec, false, D::Iec, V::Jordan, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::IQCODE, W::Metric, A::Default, L::Iec, false, D::Iec, V::Iraq, T::Single, 5.0, C::AppDefault, G::Iec, K::Iec},
    {S::TNNT87, W::Metric, A::Default, L::Iec, false, D::Iec, V::Tunisia, T::LightingOther, 5.0, C::AppDefault, G::Iec, K::Iec},
    {S::NEC, W::Awg, A::Nec, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::CECODE, W::Awg, A::Nec, L::Nec, true, D::Nec, V::CeCode, T::CeCode, 3.0, C::CeCode, G::CsaC22, K::Csa},
    {S::IEC, W::Metric, A::Default, L::Iec, false, D::Iec, V::Iec, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::SANS10142, W::Metric, A::Sans, L::Iec, false, D::Sans, V::Sans, T::Single, 5.0, C::Sans, G::Sans10142, K::Sans},
    {S::ASNZS3000, W::Metric, A::AsNzs, L::Iec, false, D::AsNzs, V::AsNzs, T::AsNzs, 5.0, C::AsNzs, G::AsNzs3008, K::AsNzs},
    {S::BS7671, W::Metric, A::Bs, L::Iec, false, D::Bs, V::Bs7671, T::Bs7671, 5.0, C::Bs7671, G::Bs7671, K::Bs},
    {S::NFC15100, W::Metric, A::Default, L::Iec, false, D::Iec, V::NfC15100, T::LightingOther, 3.0, C::AppDefault, G::NfC15100, K::NfC},
    {S::VDE0100, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::AppDefault, G::DinVde0298, K::Iec},
    {S::CEI648, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::NEN1010, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::NBR5410, W::Metric, A::Default, L::Iec, false, D::Iec, V::Nbr5410, T::Nbr5410, 5.0, C::Nbr5410, G::Iec, K::Iec},
    {S::REBT, W::Metric, A::Default, L::Iec, false, D::Iec, V::Rebt, T::LightingOther, 3.0, C::Rebt, G::Iec, K::Iec},
    {S::PUE, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::IECINDIA, W::Metric, A::Default, L::Iec, false, D::Iec, V::India, T::Single, 3.0, C::India, G::NotHeld, K::Iec},
    {S::GB, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::TW, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::KEC, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::JEC, W::Metric, A::Default, L::Nec, false, D::Jec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::PUIL, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::THAI, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::NOMSEDE, W::Awg, A::Nec, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::PEC, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::AEA, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::TSE, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::MS1936, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::ILSI16, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::Israel, G::Iec, K::Iec},
    {S::ECNECSBIE, W::Awg, A::Nec, L::Iec, false, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::DBNV2523, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::TCVN7447, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::RGIEAREI, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::EMSDCOP, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::RIC2021, W::Metric, A::Default, L::Iec, false, D::Iec, V::Chile, T::LightingOther, 3.0, C::Chile, G::Iec, K::Iec},
    {S::RTIEBT, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::NESIS2015, W::Metric, A::Default, L::Iec, false, D::Iec, V::Nigeria, T::Single, 2.5, C::Nigeria, G::Iec, K::Iec},
    {S::SS638, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::Singapore, G::Bs7671, K::Iec},
    {S::DEWA2017, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::NotHeld, K::Iec},
    {S::KEIEC60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::IRMABHAS13, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::SBC401, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::PK60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::NEK400, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::SS436400, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::NIN2020, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::E8101, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::PL60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::CSN332000, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::STN332000, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::LTEIIBT, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::LVLVS, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::NASANS, W::Metric, A::Default, L::Iec, false, D::Sans, V::Sans, T::Single, 5.0, C::Sans, G::Sans10142, K::Sans},
    {S::BWBOS51, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Sans10142, K::Iec},
    {S::ZWSZWS400, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Sans10142, K::Iec},
    {S::MZARENE, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::MWMS1272, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::Malawi, G::Sans10142, K::Iec},
    {S::ZMZS791, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Sans10142, K::Iec},
    {S::RWRS565, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::EEEVS, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::BGBDS, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::CYBS7671, W::Metric, A::Default, L::Iec, false, D::Bs, V::BsAdoption, T::LightingOther, 3.0, C::Cyprus, G::Bs7671, K::Bs},
    {S::SIHD60364, W::Metric, A::Default, L::Iec, false, D::Bs, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::LUHD60364, W::Metric, A::Default, L::Iec, false, D::Bs, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::ISHD60364, W::Metric, A::Default, L::Iec, false, D::Bs, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::DKBek1082, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::FISfs6000, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::IeIs10101, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::HuHd60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::GrElot60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::QaKahramaa, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::KwMewR1, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::Kuwait, G::Bs7671, K::Iec},
    {S::SlWiringRegs, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::RoI72011, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::OmOes, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::GHLI2008, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::UGIEE, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::Uganda, G::Bs7671, K::Iec},
    {S::BHEWA, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::BNPBD, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::MANMC, W::Metric, A::Default, L::Iec, false, D::Iec, V::Morocco, T::LightingOther, 3.0, C::IecAnnexG, G::NfC15100, K::NfC},
    {S::RSPRAVILNIK, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::MDHD60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::TZIEC, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::CNEU2011, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::RETIE2013, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::CECR, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::RIEPA, W::Metric, A::Default, L::Nec, false, D::Iec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::JS316, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 3.0, C::Nec, G::Nec, K::Nec},
    {S::TT171, W::Metric, A::Default, L::Nec, true, D::Nec, V::NecFamily, T::BranchFeeder, 2.5, C::Trinidad, G::Nec, K::Iec},
    {S::ECP101, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::AORSIUEE, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::MTSL545, W::Metric, A::Default, L::Iec, false, D::Iec, V::BsAdoption, T::LightingOther, 3.0, C::AppDefault, G::Bs7671, K::Iec},
    {S::HRHD60364, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::ETEBCS10, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::BDBNBC, W::Metric, A::Default, L::Iec, false, D::Iec, V::Bangladesh, T::Single, 2.5, C::Bangladesh, G::Iec, K::Iec},
    {S::NPNBC207, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::PYNP2028, W::Metric, A::Default, L::Iec, false, D::Iec, V::IecAdoption, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::BAPRAVILNIK, W::Metric, A::Default, L::Iec, false, D::Iec, V::HdFamily, T::LightingOther, 3.0, C::IecAnnexG, G::Iec, K::Iec},
    {S::DZDTRE101, W::Metric, A::Default, L::Iec, false, D::Iec, V::Algeria, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::AMEIC, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Iec, K::Iec},
    {S::LYDEC82, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::NotHeld, K::Iec},
    {S::UZPUE, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::NotHeld, K::Iec},
    {S::BAHCEC, W::Metric, A::Default, L::Iec, false, D::Nec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::CsaC22, K::Iec},
    {S::TCNEC, W::Metric, A::Default, L::Iec, false, D::Nec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Nec, K::Nec},
    {S::KYNEC, W::Metric, A::Default, L::Iec, false, D::Nec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::Nec, K::Nec},
    {S::BONB777, W::Metric, A::Default, L::Iec, false, D::Iec, V::Generic, T::LightingOther, 3.0, C::AppDefault, G::NotHeld, K::Nec},
}};

// A row out of place would silently give one Standard another's rules.
static_assert([] {
    for (std::size_t i = 0; i < STANDARD_COUNT; ++i) {
        if (static_cast<std::size_t>(STANDARD_CABLE_RULES[i].standard) != i) return false;
    }
    return true;
}());

}  // namespace kova
