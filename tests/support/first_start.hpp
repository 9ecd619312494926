// The settings file a first start without one writes, byte for byte.
#pragma once

namespace kova {

inline constexpr const char* FIRST_START_CONFIG = R"({
  "country_idx": 0,
  "country_name": "Albania",
  "countries_v": 1,
  "standard": "NEC",
  "theme": "system",
  "font": "Segoe UI",
  "font_size": 14.0,
  "language": "Albanian",
  "fields": [],
  "footer_net": false,
  "licence": {
    "name": "",
    "surname": "",
    "email": "",
    "cellular": ""
  },
  "calc_dir": ""
})";

}  // namespace kova
