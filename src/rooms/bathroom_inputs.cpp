#include "rooms/bathroom_inputs.hpp"

#include <array>

#include "core/i18n.hpp"

namespace kova {

namespace {

template <class In, class F>
void each_text(In& in, F f) {
    f("bz_dist", in.dist);
    f("bz_height", in.height);
    f("bz_outlet", in.outlet);
    f("bz_rim", in.rim);
    f("bz_socket_dist", in.socket_dist);
    f("bz_selv_ac", in.selv_ac);
    f("bz_selv_dc", in.selv_dc);
    f("bz_nec_h", in.nec_h);
    f("bz_nec_v", in.nec_v);
}

template <class In, class F>
void each_flag(In& in, F f) {
    f("bz_partition_ok", in.partition_ok);
    f("bz_rcd_serves", in.rcd_serves);
    f("bz_rcd_crosses", in.rcd_crosses);
    f("bz_bond_disconnect", in.bond_disconnect);
    f("bz_bond_rcd", in.bond_rcd);
    f("bz_bond_ecps", in.bond_ecps);
    f("bz_floor_selv", in.floor_selv);
    f("bz_zone0_mfr", in.zone0_mfr);
    f("bz_zone0_fixed", in.zone0_fixed);
    f("bz_zone0_selv", in.zone0_selv);
    f("bz_anz_nz", in.anz_nz);
}

enum ZoneSystem : std::uint8_t { Iec, AsNzs, Bs, Nec, Cec, Nfc, Vde, Unverified, Bahamas };

constexpr std::array<std::string_view, 9> ZONE_SYSTEM_TEXTS = {
    "Zone 0, zone 1, zone 2",
    "Zone 0, zone 1, zone 2, zone 3",
    "Zone 0, zone 1, zone 2 (no zone 3)",
    "None - the NEC has no numbered zones",
    "None - the CE Code has no numbered zones",
    "Volume 0, volume 1, volume 2, plus 'hors volume' (volume 3 was deleted)",
    "Schutzbereich 0, Schutzbereich 1, Schutzbereich 2",
    "Not verified for this country",
    "None verified - no numbered zone system in the texts held",
};

constexpr std::array<ZoneSystem, STANDARD_COUNT> build_systems() {
    std::array<ZoneSystem, STANDARD_COUNT> t{};
    for (auto& z : t) z = Iec;
    auto set = [&t](ZoneSystem z, std::initializer_list<Standard> list) {
        for (Standard s : list) t[static_cast<std::size_t>(s)] = z;
    };
    using S = Standard;
    set(AsNzs, {S::FJELECREG2019, S::PNGS1022, S::VUASNZS, S::SBASNZS, S::WSASNZS, S::TOASNZS, S::SANS10142,
                S::ASNZS3000, S::NASANS, S::BWBOS51, S::ZWSZWS400, S::MWMS1272, S::ZMZS791});
    set(Bs, {S::BS7671, S::EMSDCOP, S::SS638, S::CYBS7671, S::IeIs10101, S::QaKahramaa, S::KwMewR1, S::SlWiringRegs,
             S::OmOes, S::GHLI2008, S::UGIEE, S::BHEWA, S::MTSL545});
    set(Nec, {S::NEC, S::NOMSEDE, S::PEC, S::ECNECSBIE, S::CNEU2011, S::RETIE2013, S::CECR, S::RIEPA, S::JS316,
              S::TT171, S::TCNEC, S::KYNEC});
    set(Cec, {S::CECODE});
    set(Nfc, {S::NFC15100, S::MANMC});
    set(Vde, {S::VDE0100, S::E8101});
    set(Unverified, {S::IECINDIA, S::DEWA2017, S::LYDEC82, S::UZPUE, S::BONB777});
    set(Bahamas, {S::BAHCEC});
    return t;
}

constexpr std::array<ZoneSystem, STANDARD_COUNT> ZONE_SYSTEMS = build_systems();

}  // namespace

void load_bz_inputs(BzInputs& in, WidgetStore& memory) {
    each_text(in, [&](std::string_view id, std::string& v) {
        if (auto t = memory.text(id)) {
            v = std::move(*t);
        } else {
            v.clear();
            memory.set_text(id, "");
        }
    });
    if (auto i = memory.index("bz_layout_idx")) in.layout_idx = *i;
    if (auto i = memory.index("bz_equip_idx")) in.equip_idx = *i;
    each_flag(in, [&](std::string_view id, bool& v) { v = memory.flag(id).value_or(false); });
}

void store_bz_inputs(const BzInputs& in, WidgetStore& memory) {
    each_text(in, [&](std::string_view id, const std::string& v) { memory.set_text(id, v); });
    memory.set_index("bz_layout_idx", in.layout_idx);
    memory.set_index("bz_equip_idx", in.equip_idx);
    each_flag(in, [&](std::string_view id, bool v) { memory.set_flag(id, v); });
}

std::string tr_or_fill(std::string_view language, std::string_view key, std::string_view default_text,
                       std::initializer_list<std::string_view> values) {
    std::string s = tr_or(key, default_text, language);
    // Always the first "{}" of the text as it now stands: a value that itself
    // holds "{}" may receive a later value.
    for (std::string_view v : values) {
        const std::size_t at = s.find("{}");
        if (at != std::string::npos) s.replace(at, 2, v);
    }
    return s;
}

std::string_view bathroom_zone_system(Standard s) {
    const std::size_t i = static_cast<std::size_t>(s);
    return ZONE_SYSTEM_TEXTS[i < ZONE_SYSTEMS.size() ? ZONE_SYSTEMS[i] : Iec];
}

std::string bathroom_standard_row(Standard s, std::string_view label) {
    return std::string(label) + ": " + std::string(standard_name(s)) + " \u2014 " +
           std::string(bathroom_zone_system(s));
}

}  // namespace kova
