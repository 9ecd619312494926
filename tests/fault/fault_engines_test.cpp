// The fault-level engines as pure functions: conductor withstand, the
// impedance of a radial run, and the device trip evaluator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fault/device_trip.hpp"
#include "fault/fault_current.hpp"
#include "fault/fault_path.hpp"

namespace kova {
namespace {

TEST(Withstand, AdiabaticSectionAgainstTheInstalledOne) {
    const double ik_ka = 1.05 * 230.0 / 0.5 / 1000.0;  // 483 A
    EXPECT_NEAR(ik_ka * 1000.0, 483.0, 1e-9);
    const double s_min = std::sqrt(0.1) * 483.0 / 115.0;
    EXPECT_NEAR(s_min, 1.328, 5e-4);

    WithstandOutcome w = withstand_check(ik_ka, 0.1, 115.0, 1.5);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.message, "1.5 mm\u00b2 \u2265 required 1.33 mm\u00b2 \u2014 conductor withstands the fault (IEC "
                         "60364-4-43 434: S \u2265 \u221a(I\u00b2t)/k)");
    w = withstand_check(ik_ka, 0.1, 115.0, 1.0);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.message, "1.0 mm\u00b2 < required 1.33 mm\u00b2 \u2014 upsize the conductor or reduce the clearing "
                         "time (IEC 60364-4-43 434: S \u2265 \u221a(I\u00b2t)/k)");
    EXPECT_TRUE(withstand_check(ik_ka, 0.1, 115.0, s_min).ok);  // equality passes
    EXPECT_FALSE(withstand_check(ik_ka, 0.1, 115.0, std::nextafter(s_min, 0.0)).ok);

    for (auto [ik, t, k] : {std::tuple{0.0, 0.1, 115.0}, {0.5, 0.0, 115.0}, {0.5, 0.1, 0.0}, {-1.0, 0.1, 115.0}}) {
        w = withstand_check(ik, t, k, 10.0);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.message, "Enter a positive fault current, clearing time and k");
    }
}

TEST(FaultPath, ElementsOfTheRunInIec60909Manner) {
    const CableSegment cu240{240.0, 30.0, 0.0, false};
    const CableSegment al240{240.0, 30.0, 0.0, true};

    auto pairs = fault_path_impedances(400.0, 250.0, std::nullopt, 1.0, 3.0, {}, 70.0);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_NEAR(std::hypot(pairs[0], pairs[1]), 0.00064, 1e-12);
    EXPECT_NEAR(pairs[0], 0.00045255, 1e-8);
    EXPECT_NEAR(pairs[1], 0.00045255, 1e-8);

    pairs = fault_path_impedances(400.0, 0.0, SupplyTransformer{1000.0, 6.0}, 1.0, 3.0, {}, 70.0);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_NEAR(std::hypot(pairs[0], pairs[1]), 0.0096, 1e-12);
    EXPECT_NEAR(pairs[0], 0.0030358, 1e-7);
    EXPECT_NEAR(pairs[1], 0.0091074, 1e-7);

    // Copper at the IEC 60028 annealed value 1/58 Ω·mm²/m at 20 °C.
    struct Case {
        CableSegment seg;
        double temp_c;
        double r;
    };
    for (const Case& c : {Case{cu240, 70.0, 0.0025861}, Case{cu240, 20.0, 0.0021551}, Case{al240, 70.0, 0.004245}}) {
        pairs = fault_path_impedances(400.0, 0.0, std::nullopt, 1.0, 3.0, std::span(&c.seg, 1), c.temp_c);
        ASSERT_EQ(pairs.size(), 2u);
        EXPECT_NEAR(pairs[0], c.r, 5e-8) << c.temp_c;
        EXPECT_NEAR(pairs[1], 0.0024, 1e-12);
    }
    const CableSegment own_x{240.0, 30.0, 0.1, false};
    EXPECT_NEAR(fault_path_impedances(400.0, 0.0, std::nullopt, 1.0, 3.0, std::span(&own_x, 1), 20.0)[1], 0.003, 1e-12);

    // Left-out elements add no pair and leave the others as they are.
    const std::vector<CableSegment> segs = {cu240, {240.0, 0.0, 0.0, false}, {0.0, 30.0, 0.0, false}};
    const auto full = fault_path_impedances(400.0, 250.0, SupplyTransformer{1000.0, 6.0}, 1.0, 3.0, segs, 20.0);
    const auto no_uk = fault_path_impedances(400.0, 250.0, SupplyTransformer{1000.0, 0.0}, 1.0, 3.0, segs, 20.0);
    ASSERT_EQ(full.size(), 6u);
    ASSERT_EQ(no_uk.size(), 4u);
    EXPECT_EQ(no_uk[2], full[4]);
    EXPECT_NEAR(impedance_magnitude(full), 0.0132247, 5e-7);
    EXPECT_TRUE(fault_path_impedances(0.0, 250.0, SupplyTransformer{1000.0, 6.0}, 1.0, 3.0, {}, 20.0).empty());
    EXPECT_EQ(impedance_magnitude({}), 0.0);
}

TEST(DeviceTrip, WorkedCasesOfBreakersAndFuses) {
    using ES = EarthingSystem;
    struct Case {
        TripDevice dev;
        std::uint32_t rating;
        ES sys;
        bool dist;
        double u0;
        bool zs_given;
        double value;
        std::optional<double> target;
        double ia;
        double zs_max;
        double ik;
        bool passed;
    };
    const Case cases[] = {
        {TripDevice::McbB, 20, ES::TN, false, 230, true, 1.5, 0.4, 125.0, 1.84, 153.333, true},
        {TripDevice::McbB, 20, ES::TN, false, 230, true, 1.84, 0.4, 125.0, 1.84, 125.0, true},
        {TripDevice::McbB, 20, ES::TN, false, 230, true, 1.85, 0.4, 125.0, 1.84, 124.324, false},
        {TripDevice::McbB, 20, ES::TN, false, 400, true, 1.5, 0.2, 125.0, 3.2, 266.667, true},
        {TripDevice::McbB, 20, ES::TN, true, 230, true, 1.5, 5.0, 125.0, 1.84, 153.333, true},
        {TripDevice::McbB, 20, ES::TT, true, 230, true, 1.5, 1.0, 125.0, 1.84, 153.333, true},
        {TripDevice::McbD, 32, ES::IT, false, 230, true, 0.2, std::nullopt, 793.103, 0.29, 1150.0, true},
        {TripDevice::FuseGg, 20, ES::TN, false, 230, false, 250, 0.4, 163.121, 1.41, 250.0, true},
        {TripDevice::FuseGg, 20, ES::TN, false, 400, false, 187.0, 0.2, 187.23, 2.13641, 187.0, false},
        {TripDevice::FuseGg, 20, ES::TT, true, 230, false, 140, 1.0, 135.95, 1.69180, 140.0, true},
        {TripDevice::FuseGg, 20, ES::TN, true, 230, false, 99, 5.0, 98.712, 2.33, 99.0, true},
        {TripDevice::FuseGg, 20, ES::TT, false, 400, false, 230, 0.07, 230.70, 1.73385, 230.0, false},
        {TripDevice::FuseGg, 20, ES::IT, false, 230, false, 150, std::nullopt, 163.121, 1.41, 150.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.dev)) + " " + std::to_string(c.value));
        const auto r = evaluate_device_trip(c.dev, c.rating, c.sys, c.dist, c.u0, c.zs_given, c.zs_given ? c.value : 0,
                                            !c.zs_given, c.zs_given ? 0 : c.value);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->target_time.has_value(), c.target.has_value());
        if (c.target) {
            EXPECT_DOUBLE_EQ(*r->target_time, *c.target);
        }
        EXPECT_NEAR(r->ia, c.ia, 0.01);
        EXPECT_NEAR(r->zs_max, c.zs_max, 1e-4);
        EXPECT_NEAR(r->ik, c.ik, 1e-3);
        EXPECT_EQ(r->passed, c.passed);
        EXPECT_EQ(r->gg_estimate.has_value(), c.dev == TripDevice::FuseGg);
    }
    // The fuse line's slope, and its time at 200 A and 250 A.
    const auto fuse = evaluate_device_trip(TripDevice::FuseGg, 20, ES::TN, false, 230, false, 0, true, 200.0);
    EXPECT_NEAR(std::log(12.5) / std::log((230 / 1.41) / (230 / 2.33)), 5.0285, 1e-4);
    EXPECT_NEAR(*fuse->gg_estimate, 0.14, 0.005);
    EXPECT_NEAR(*evaluate_device_trip(TripDevice::FuseGg, 20, ES::TN, false, 230, false, 0, true, 250)->gg_estimate,
                0.0467, 1e-4);

    // No answer: a rating outside the tables, a Zs of 0 or below, no input.
    EXPECT_FALSE(evaluate_device_trip(TripDevice::McbB, 13, ES::TN, false, 230, true, 1.0, false, 0));
    EXPECT_FALSE(evaluate_device_trip(TripDevice::FuseGg, 0, ES::TN, false, 230, true, 1.0, false, 0));
    EXPECT_FALSE(evaluate_device_trip(TripDevice::McbB, 20, ES::TN, false, 230, true, 0.0, false, 0));
    EXPECT_FALSE(evaluate_device_trip(TripDevice::McbB, 20, ES::TN, false, 230, true, -1.0, false, 0));
    EXPECT_FALSE(evaluate_device_trip(TripDevice::McbB, 20, ES::TN, false, 230, false, 1.0, false, 0));
    EXPECT_FALSE(gg_fuse_row(13));
    EXPECT_EQ(gg_fuse_row(125)->zs_5s, 0.26);
}

TEST(DeviceTrip, ZoneEdgesBelongToTheUpperZone) {
    auto zone = [](TripDevice d, double ik) {
        return std::string(evaluate_device_trip(d, 20, EarthingSystem::TN, false, 230, false, 0, true, ik)->zone);
    };
    struct Case {
        TripDevice dev;
        double multiple;
        std::string_view starts;
    };
    const Case cases[] = {
        {TripDevice::McbB, 1.12, "below 1.13"},       {TripDevice::McbB, 1.13, "thermal zone"},
        {TripDevice::McbB, 1.45, "thermal\u2013magnetic gap"}, {TripDevice::McbB, 3.0, "magnetic instant zone ({lo}"},
        {TripDevice::McbB, 5.0, "magnetic instant zone \u2014 guaranteed"}, {TripDevice::McbC, 5.0, "magnetic instant zone ({lo}"},
        {TripDevice::McbC, 9.99, "magnetic instant zone ({lo}"}, {TripDevice::McbD, 20.0, "magnetic instant zone \u2014"},
        {TripDevice::McbD, 10.0, "magnetic instant zone ({lo}"}, {TripDevice::McbD, 9.0, "thermal\u2013magnetic"},
        {TripDevice::FuseGg, 1.99, "below ~2"},       {TripDevice::FuseGg, 2.0, "gG overload region (2"},
        {TripDevice::FuseGg, 3.0, "gG fast"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zone(c.dev, c.multiple * 20.0).rfind(c.starts, 0), 0u) << c.multiple << " " << zone(c.dev, c.multiple * 20.0);
    }
}

}  // namespace
}  // namespace kova
