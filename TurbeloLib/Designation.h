#pragma once

// The order designation of a wheel (Sigla), built into a fixed buffer.

namespace turbelo {

struct DesignationInput {
    int number = 0; // written above 2500 mm
    int series = 0;
    int material = 0;
    double diameter = 0;
    int construction = 0;
    int longForm = 0;
    int rotor = 0;
    int variant = 0;
    int driveKind = 0;
    double firstDimension = 0, secondDimension = 0;
    int orientation = 0;
    int firstNumber = 0, secondNumber = 0;
    int suffixFlag = 0;
    int numberingRule = 0;
    int suffixCode = 0;
    int wheelCount = 0;
    int sectionCode = 0;
};

// Writes the designation and its terminator into text (at least
// TURBELO_DESIGNATION_BUFFER_SIZE bytes) and the fifth field's number into
// number. Returns 0, 2601 (series outside 1..28) or 1214 (diameter 0 or below,
// or not a number); on a failure the text is empty and the number 0.
int BuildDesignation(const DesignationInput &in, char *text, int &number);

} // namespace turbelo
