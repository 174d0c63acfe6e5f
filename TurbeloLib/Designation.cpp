#include "Designation.h"

#include "Inputs.h"
#include "TurbeloLib.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace turbelo {

namespace {

constexpr char kSeriesLetters[] = "IUCGAHFFKNNSSKDOEGGCSWTMRNQZ";
static_assert(sizeof(kSeriesLetters) - 1 == 28);

// Appends to a buffer that always has room for the longest designation.
class Text {
public:
    explicit Text(char *buffer) : m_buffer(buffer) { m_buffer[0] = '\0'; }
    void add(const char *s)
    {
        const size_t n = std::strlen(s);
        const size_t room = TURBELO_DESIGNATION_MAX_LENGTH - m_length;
        const size_t take = n < room ? n : room;
        std::memcpy(m_buffer + m_length, s, take);
        m_length += take;
        m_buffer[m_length] = '\0';
    }
    void add(char c)
    {
        const char s[2] = {c, '\0'};
        add(s);
    }
    void addNumber(long value)
    {
        char s[24];
        std::snprintf(s, sizeof s, "%ld", value);
        add(s);
    }

private:
    char *m_buffer;
    size_t m_length = 0;
};

// A dimension field: whole mm, at least four digits, "0000" for 0 or below,
// at most 99999.
void AddFourDigits(Text &text, double value)
{
    long mm = 0;
    if (value >= 99999)
        mm = 99999;
    else if (value > 0)
        mm = std::lround(value);
    char s[8];
    std::snprintf(s, sizeof s, "%04ld", mm);
    text.add(s);
}

const char *MaterialText(int material, double D)
{
    switch (material) {
    case 1: return "AL";
    case 2: return D <= 2500 ? "AR" : "AZ";
    case 3: return "AT";
    case 4: return "AZ";
    case 5: return "AC";
    case 6: return "AH";
    default: return "XX";
    }
}

const char *ConstructionText(int code, double D)
{
    switch (code) {
    case 1: return "N";
    case 2: return "E";
    case 3: return "C";
    case 4: return "M";
    case 5: return D > 2500 ? "W" : "L";
    case 6: return "F";
    default: return "XX";
    }
}

char RotorLetter(int code)
{
    switch (code) {
    case 0: return 'T';
    case 1: return 'V';
    case 2: return 'Z';
    case 3: return 'I';
    default: return 'X';
    }
}

char FormLetter(const DesignationInput &in)
{
    const bool alternative = in.variant == 1;
    if (in.diameter > 4000)
        return alternative ? 'B' : 'T';
    if (in.diameter > 2500)
        return alternative ? 'G' : 'K';
    if (in.longForm == 0)
        return 'N';
    if (in.longForm != 1 && in.longForm != 2)
        return 'X';
    if (in.sectionCode <= 1)
        return alternative ? 'P' : 'R';
    if (in.sectionCode == 2)
        return alternative ? 'W' : 'U';
    return 'R';
}

char DriveLetter(int kind)
{
    static constexpr char letters[] = "NKRVUEJLO";
    return (kind >= 0 && kind <= 8) ? letters[kind] : 'X';
}

} // namespace

int BuildDesignation(const DesignationInput &in, char *buffer, int &number)
{
    Text text(buffer);
    number = 0;
    if (in.series < 1 || in.series > 28)
        return TURBELO_BAD_SERIES;
    const double D = in.diameter;
    if (!IsDiameter(D))
        return TURBELO_BAD_DIAMETER;

    text.add(in.wheelCount == 2 ? "2 x R" : "R");
    text.add(kSeriesLetters[in.series - 1]);
    text.add(' ');
    text.add(MaterialText(in.material, D));
    text.add(' ');
    AddFourDigits(text, D);
    text.add(' ');
    text.add(ConstructionText(in.construction, D));
    text.add(' ');

    number = 1;
    if (D > 2500)
        number = in.number;
    else if (in.sectionCode > 0)
        number = D <= 1951 ? 4 : 6;
    text.addNumber(number);
    text.add(' ');
    text.add(RotorLetter(in.rotor));
    text.add(FormLetter(in));

    if (in.longForm != 0) {
        text.add(' ');
        text.add(DriveLetter(in.driveKind));
        text.add(' ');
        AddFourDigits(text, in.firstDimension);
        text.add('-');
        AddFourDigits(text, in.secondDimension);
        text.add(' ');
        text.add(in.orientation == 2 ? 'H' : 'V');
        text.addNumber(in.firstNumber);
        int second = in.secondNumber;
        if (in.numberingRule == 0)
            second = second == 1 ? 0 : second == 5 ? 9 : second;
        text.addNumber(second);
        const bool suffix = in.suffixFlag == 1 || in.driveKind == 6 || in.driveKind == 8;
        if (suffix)
            text.add((in.driveKind == 2 || in.driveKind == 5 || in.driveKind == 6) ? " RC" : " MC");
        switch (in.suffixCode) {
        case 1: text.add(" PP"); break;
        case 2: text.add(" VB"); break;
        case 3: text.add(" PB"); break;
        default: break;
        }
    }
    return TURBELO_OK;
}

} // namespace turbelo
