// Per-widget memory under string ids: the state of id-keyed fields and combo
// boxes. It lasts until the program ends and is never saved.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kova {

class WidgetStore {
public:
    using Value = std::variant<std::string, std::uint64_t, double, bool>;

    // A missing value, or one of another kind, reads as none.
    std::optional<std::string> text(std::string_view id) const { return get<std::string>(id); }
    std::optional<std::uint64_t> index(std::string_view id) const { return get<std::uint64_t>(id); }
    std::optional<double> number(std::string_view id) const { return get<double>(id); }
    std::optional<bool> flag(std::string_view id) const { return get<bool>(id); }

    void set_text(std::string_view id, std::string v) { values_[std::string(id)] = std::move(v); }
    void set_index(std::string_view id, std::uint64_t v) { values_[std::string(id)] = v; }
    void set_number(std::string_view id, double v) { values_[std::string(id)] = v; }
    void set_flag(std::string_view id, bool v) { values_[std::string(id)] = v; }

    void remove(std::string_view id) {
        if (auto it = values_.find(id); it != values_.end()) values_.erase(it);
    }
    // Forgets every value whose id begins with `prefix`.
    void remove_prefix(std::string_view prefix) {
        for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix);) {
            it = values_.erase(it);
        }
    }
    void clear() { values_.clear(); }

private:
    template <class T>
    std::optional<T> get(std::string_view id) const {
        auto it = values_.find(id);
        if (it == values_.end()) return std::nullopt;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace kova
