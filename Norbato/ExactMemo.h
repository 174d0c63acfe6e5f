#pragma once

// The latest answers of a pure function of a few doubles, each kept under
// the exact bits of its arguments in a fixed table of slots (the newest
// answer takes its slot): the searches ask the same property for the same
// air over and over, and get the very value computed the first time.
// Kept one table per thread; the table is on the heap, made at its first
// use (a thread's own storage stays small).

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace norbato {

template <std::size_t Args, std::size_t Slots = 65536>
class ExactMemo {
    static_assert((Slots & (Slots - 1)) == 0, "a power of two");

public:
    template <typename Compute>
    double Get(const std::array<double, Args> &args, Compute &&compute)
    {
        if (!m_slots)
            m_slots = std::make_unique<Slot[]>(Slots);
        std::array<std::uint64_t, Args> key;
        std::memcpy(key.data(), args.data(), sizeof(key));
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t k : key)
            h = (h ^ k) * 0xBF58476D1CE4E5B9ull;
        Slot &slot = m_slots[(h ^ (h >> 29)) & (Slots - 1)];
        if (slot.used && slot.key == key)
            return slot.value;
        const double value = compute();
        slot.key = key;
        slot.value = value;
        slot.used = true;
        return value;
    }

private:
    struct Slot {
        std::array<std::uint64_t, Args> key{};
        double value = 0.0;
        bool used = false;
    };
    std::unique_ptr<Slot[]> m_slots;
};

} // namespace norbato
