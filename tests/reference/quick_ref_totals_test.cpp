// The rows of every quick-reference card: how many each card has, and the
// shape every item and requirement keeps.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/text.hpp"
#include "reference/quick_ref.hpp"

namespace kova {
namespace {

using S = Standard;

// Rows per card, a code's cards in display order.
const std::map<S, std::vector<std::size_t>>& row_counts() {
    static const std::map<S, std::vector<std::size_t>> counts = {
        {S::NEC, {8, 10}},     {S::CECODE, {7}},      {S::SANS10142, {18}},   {S::ASNZS3000, {14, 7}},
        {S::BS7671, {14}},     {S::NFC15100, {12}},   {S::VDE0100, {10}},     {S::CEI648, {10}},
        {S::NEN1010, {8}},     {S::NBR5410, {10}},    {S::REBT, {12}},        {S::PUE, {8}},
        {S::IECINDIA, {10}},   {S::GB, {8}},          {S::KEC, {8}},          {S::JEC, {8}},
        {S::PUIL, {12}},       {S::THAI, {8}},        {S::NOMSEDE, {8}},      {S::PEC, {10}},
        {S::AEA, {7}},         {S::TSE, {7}},         {S::MS1936, {7}},       {S::DBNV2523, {8}},
        {S::TCVN7447, {7}},    {S::RGIEAREI, {7}},    {S::EMSDCOP, {7}},      {S::RIC2021, {7}},
        {S::RTIEBT, {7}},      {S::NESIS2015, {7}},   {S::SS638, {7}},        {S::DEWA2017, {7}},
        {S::KEIEC60364, {7}},  {S::IRMABHAS13, {7}},  {S::SBC401, {7}},       {S::PK60364, {7}},
        {S::NEK400, {7}},      {S::SS436400, {7}},    {S::NIN2020, {7}},      {S::E8101, {7}},
        {S::PL60364, {7}},     {S::CSN332000, {7}},   {S::STN332000, {7}},    {S::LTEIIBT, {7}},
        {S::LVLVS, {7}},       {S::NASANS, {18}},     {S::MZARENE, {7}},      {S::MWMS1272, {7}},
        {S::ZMZS791, {7}},     {S::RWRS565, {7}},     {S::EEEVS, {6}},        {S::DKBek1082, {7}},
        {S::FISfs6000, {7}},   {S::IeIs10101, {7}},   {S::HuHd60364, {7}},    {S::GrElot60364, {7}},
        {S::QaKahramaa, {7}},  {S::KwMewR1, {7}},     {S::SlWiringRegs, {7}}, {S::RoI72011, {7}},
        {S::OmOes, {7}},       {S::GHLI2008, {8}},    {S::UGIEE, {7}},        {S::BHEWA, {7}},
        {S::BNPBD, {7}},       {S::RSPRAVILNIK, {7}}, {S::MDHD60364, {7}},    {S::CNEU2011, {7}},
        {S::RETIE2013, {7}},   {S::CECR, {7}},        {S::RIEPA, {8}},        {S::JS316, {7}},
        {S::TT171, {7}},       {S::ECP101, {7}},      {S::AORSIUEE, {7}},     {S::MTSL545, {7}},
        {S::HRHD60364, {7}},
    };
    return counts;
}

struct ShownCard {
    Standard standard;
    QuickRefCard card;
};

// Every card of every code, in code order.
std::vector<ShownCard> all_cards() {
    std::vector<ShownCard> all;
    for (std::size_t v = 0; v < STANDARD_COUNT; ++v) {
        const S s = static_cast<S>(v);
        for (const QuickRefCard& card : quick_ref_cards(s)) all.push_back({s, card});
    }
    return all;
}

TEST(QuickRefTotals, EveryCardHasItsRows) {
    // Namibia shows South Africa's card: counted once.
    std::size_t listed = 0;
    for (const auto& [s, counts] : row_counts())
        if (s != S::NASANS) listed += std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    ASSERT_EQ(listed, 614u);

    const std::vector<ShownCard> cards = all_cards();
    std::size_t distinct = 0, rows = 0;
    std::map<S, std::vector<std::size_t>> got;
    for (const ShownCard& c : cards) {
        got[c.standard].push_back(c.card.rows.size());
        if (c.standard == S::NASANS) continue;
        ++distinct;
        rows += c.card.rows.size();
    }
    EXPECT_EQ(got, row_counts());
    EXPECT_EQ(distinct, 78u);
    EXPECT_EQ(rows, 614u);
}

TEST(QuickRefTotals, ItemsAndRequirementsKeepTheirShape) {
    const std::vector<ShownCard> cards = all_cards();
    for (const ShownCard& c : cards) {
        SCOPED_TRACE(std::string(c.card.heading));
        std::set<std::string_view> items;
        for (const QuickRefRow& row : c.card.rows) {
            EXPECT_GE(row.item.size(), 3u) << row.item;
            EXPECT_LE(row.item.size(), 32u) << row.item;
            EXPECT_TRUE(items.insert(row.item).second) << "repeated item " << row.item;
            EXPECT_GE(row.requirement.size(), 26u) << row.item;
            EXPECT_LE(row.requirement.size(), 932u) << row.item;
            for (std::string_view text : {row.item, row.requirement}) {
                EXPECT_TRUE(is_valid_utf8(text)) << row.item;
                EXPECT_EQ(text.find_first_of("\r\n\t"), std::string_view::npos) << row.item;
                EXPECT_EQ(text, trim_unicode(text)) << row.item;
            }
        }
    }
}

// The national cards from Argentina on open with the instrument they rest
// on; the Namibian card is the South African one and keeps its first row.
TEST(QuickRefTotals, NationalCardsOpenWithTheirCodeBasis) {
    const std::vector<ShownCard> cards = all_cards();
    std::size_t opening = 0;
    for (const ShownCard& c : cards) {
        if (index_of(c.standard) < index_of(S::AEA) || c.standard == S::NASANS) continue;
        ++opening;
        EXPECT_EQ(c.card.rows.front().item, "Code basis") << c.card.heading;
    }
    EXPECT_EQ(opening, 56u);
}

}  // namespace
}  // namespace kova
