#include "core/date_text.hpp"

#include <array>

namespace kova {
namespace {

struct MonthNames {
    std::string_view language;
    std::array<std::string_view, 12> names;
};

// The first row is English, the fallback for every other language name.
constexpr MonthNames MONTH_NAMES[] = {
    {"English", {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"}},
    {"German", {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"}},
    {"French", {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"}},
    {"Spanish", {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"}},
    {"Portuguese", {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"}},
    {"Italian", {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"}},
    {"Dutch", {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november", "december"}},
    {"Polish", {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca", "sierpnia", "września", "października", "listopada", "grudnia"}},
    {"Russian", {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября", "декабря"}},
    {"Turkish", {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"}},
};

}  // namespace

std::string format_date(std::int32_t year, std::uint32_t month, std::uint32_t day, std::string_view language) {
    if (month < 1 || month > 12) return std::to_string(day) + "-" + std::to_string(year);
    const MonthNames* names = &MONTH_NAMES[0];
    for (const auto& m : MONTH_NAMES) {
        if (m.language == language) names = &m;
    }
    return std::to_string(day) + "-" + std::string(names->names[month - 1]) + "-" + std::to_string(year);
}

}  // namespace kova
