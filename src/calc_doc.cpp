#include "calc_doc.hpp"

#include <cstdio>

#include "platform/platform.hpp"

namespace kova {

CalcDoc build_calc_doc(std::string calc_key, std::string calc_title, std::string country, std::string standard,
                       std::vector<DocRow> rows, std::vector<std::string> notes) {
    const auto now = platform::local_now();
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    CalcDoc doc;
    doc.calc_key = std::move(calc_key);
    doc.calc_title = std::move(calc_title);
    doc.country = std::move(country);
    doc.standard = std::move(standard);
    doc.created = stamp;
    doc.rows = std::move(rows);
    doc.notes = std::move(notes);
    return doc;
}

}  // namespace kova
