// The one row editor of the census and load-schedule grids.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/app.hpp"
#include "demand/load_rows.hpp"
#include "ui/shell/ui.hpp"

namespace kova {

enum class LoadCell { Circuit, Description, Qty, WattsEach, Diversity, PowerFactor, Phase, Breaker, Remove };

struct LoadColumn {
    LoadCell cell;
    std::string heading;  // empty for the remove column
    float width;          // text fields only
};

// The heading row and one editor row per row index, `columns` in order.
void load_rows_grid(Ui& ui, const LoadList& list, const char* grid_id, std::span<const LoadColumn> columns,
                    std::size_t count);
// "+ Add circuit" and "Clear all" under the grid.
void load_row_buttons(const App& app, Ui& ui, const LoadList& list, std::string_view key_prefix);

}  // namespace kova
