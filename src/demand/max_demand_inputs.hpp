// The load inputs of the maximum demand calculator, kept in the App for the
// whole run (not saved; the motor list is the saved field "md_motors" and
// lives with the other saved page texts).
#pragma once

#include <cstdint>

namespace kova {

struct MaxDemandInputs {
    std::uint32_t md_class = 0;  // InstallationClass
    std::uint32_t md_dwelling_units = 12;
    double md_floor_area_ft2 = 1500.0;
    double md_appliances_va = 24400.0;
    double md_cooking_va = 0.0;
    double md_hvac_va = 5000.0;
    double md_house_va = 0.0;
    double md_voltage = 240.0;
    std::uint32_t md_units_r = 0;
    std::uint32_t md_units_w = 0;
    std::uint32_t md_units_b = 0;
    std::uint32_t md_lighting_points = 0;
    std::uint32_t md_socket_points = 0;
    std::uint32_t md_sockets_15a = 0;
    std::uint32_t md_sockets_20a = 0;
    double md_lighting_w = 0.0;
    double md_outdoor_w = 0.0;
    double md_cooking_w = 0.0;
    double md_heating_w = 0.0;
    double md_water_w = 0.0;
    double md_other_w = 0.0;
};

}  // namespace kova
