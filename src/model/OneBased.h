#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace model {

// A fixed table indexed from 1 to N, as the game counts its cards, piles and moves.
// An index outside the table stops the program at once instead of touching other memory.
template <typename T, int N> class OneBased {
public:
    T& operator[](int i) { return items_[Checked(i)]; }
    const T& operator[](int i) const { return items_[Checked(i)]; }
    static constexpr int Size() { return N; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const OneBased&) const = default;

private:
    static std::size_t Checked(int i) {
        if (i < 1 || i > N) {
            std::fprintf(stderr, "table index %d outside 1..%d\n", i, N);
            std::abort();
        }
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> items_{};
};

} // namespace model
