#pragma once

// The length factor of the editions that scale the mixing box and filter
// lengths (brands 2 and 3): the option "MOLT_LUNGHEZZE". Absent or not
// positive it scales by 1, never by -1; every other edition gets 1.

// (i) length, mm -> the scaled length, cut to whole mm.
int ApplyLengthFactor(int length);
// The factor itself: "MOLT_LUNGHEZZE" in editions 2 and 3 when positive, else 1.
double LengthFactor();
