#pragma once

namespace turbelo {

// First step k in [first, limit] at which a monotone predicate (false, then true
// from some k on) holds, or limit when it never does. It gives the same k as
// stepping first, first + 1, ... but in a logarithmic number of evaluations, and
// it always ends, even for a predicate that is never true (NaN inputs).
template <class Predicate>
long FirstStep(long first, long limit, Predicate holds)
{
    if (first >= limit || holds(first))
        return first;
    long below = first; // holds(below) is false
    long above = first;
    for (long span = 1;; span *= 2) {
        above = first + span;
        if (above >= limit) {
            above = limit;
            if (!holds(above))
                return limit;
            break;
        }
        if (holds(above))
            break;
        below = above;
    }
    while (above - below > 1) {
        const long middle = below + (above - below) / 2;
        if (holds(middle))
            above = middle;
        else
            below = middle;
    }
    return above;
}

} // namespace turbelo
