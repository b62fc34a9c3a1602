#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace rv5 {

// Fixed-size array indexed from 1, so that panels 1 to 3, wind bands 1 to 5, limit
// weights 1 to 4, slots 1 to 15 and input rows 1 to 16 read in the code as they are
// numbered on the panels and in the charts.
template <class T, std::size_t N>
struct OneBased {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }

    constexpr T& operator[](int index) {
        assert(index >= 1 && index <= static_cast<int>(N));
        return items[static_cast<std::size_t>(index - 1)];
    }
    constexpr const T& operator[](int index) const {
        assert(index >= 1 && index <= static_cast<int>(N));
        return items[static_cast<std::size_t>(index - 1)];
    }

    constexpr void fill(const T& value) { items.fill(value); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

}  // namespace rv5
