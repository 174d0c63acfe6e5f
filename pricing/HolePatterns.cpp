// Hole patterns of sheet-metal parts and the flat development of positions.

#include "pricing/HolePatterns.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/OleDbErrors.h"
#include "model/Offer.h"
#include "model/SectionRecords.h"
#include "pricing/FormulaVariables.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"

#include <cmath>

namespace {

// Parts carry value lists of different lengths; a missing entry reads 0 and so counts as an absent
// flange.
double Value(const CQuotaLamiera &part, size_t k) { return k < part.m_arrValues.size() ? part.m_arrValues[k] : 0.0; }

// The flanges among the indexes that are present, times the allowance.
double Folds(const CQuotaLamiera &part, std::initializer_list<size_t> flanges, double allowance)
{
    int n = 0;
    for (const size_t k : flanges)
        if (Value(part, k) > 0.0)
            ++n;
    return n * allowance;
}

double PositiveOr0(double v) { return v > 0.0 ? v : 0.0; }

} // namespace

namespace zolva::pricing {

// Moves a position on the finished part to the flat sheet: dx is added, dy is subtracted. Kind 1
// lets a negative x count back from the far edge: with values 0, 2 and 3 at 1000, 30 and 30 and an
// allowance of 2, dx is 1056, and x = -50 lands at 1006. Kinds without a case leave the coordinate
// in place.
QPointF GetDevelopedPosition(double x, double y, int xKind, int yKind, double a, const CQuotaLamiera &part)
{
    const auto v = [&](size_t k) { return Value(part, k); };
    double dx = 0.0;
    switch (xKind) {
    case 0: dx = v(2) + v(3) - Folds(part, {2, 3}, a); break;
    case 1: dx = v(2) + v(0) + v(3) - Folds(part, {2, 3}, a); break;
    case 3: dx = v(2) + v(0) + v(3) + v(4) + v(5) - Folds(part, {2, 3, 4, 5}, a); break;
    case 4: dx = v(0) * 0.5; break;
    default: break;
    }
    double dy = 0.0;
    switch (yKind) {
    case 0: dy = v(1) - PositiveOr0(v(15)); break;
    case 1:
        if (y > 0.0)
            dy = Folds(part, {6}, a) + Folds(part, {7}, a);
        break;
    // dy is negative here, so y grows: flanges of 20 and 10 with an allowance of 2 move y = 5 to
    // 31.
    case 2: dy = -v(6) - v(7) + Folds(part, {6, 7}, a) + PositiveOr0(v(15)); break;
    case 3: dy = v(8) + v(1) + v(9) + v(19) - Folds(part, {8, 9, 19}, a) - PositiveOr0(v(16)); break;
    default: break;
    }
    return QPointF(RoundValue(x + dx, 3), RoundValue(y - dy, 3));
}

// Answers one token per call and reads the pattern's row afresh. Besides real figures it returns
// -997 when the row cannot be had, -1 when the pattern's condition is 0, and -998 for an unknown
// token.
double ApplyHolePatterns(COffer &unit, int id, const QString &token, CBaseSect *section, CQuotaLamiera &part)
{
    constexpr double kDatabaseFailure = -997.0;
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return kDatabaseFailure;
    QVariantList row;
    QSqlError error;
    switch (ReadFirstRow(db->m_dbMacchine, QStringLiteral("SELECT * FROM [FORI PER LAMIERE] WHERE IDFORO = ?"), {id},
                         row, &error)) {
    case RowOutcome::Failed:
        ShowOleDbErrors(error);
        return kDatabaseFailure;
    case RowOutcome::NoRow:
        // Never figures of a row that is not there.
        ShowUnitMessage(&unit, QStringLiteral("Foratura %1 non trovata in [FORI PER LAMIERE]").arg(id));
        return kDatabaseFailure;
    case RowOutcome::Row:
        break;
    }
    // Columns are numbered from 1 in the order of the table, since the query selects all of them;
    // reordering the table changes what is read.
    const auto text = [&](int column) { return column <= row.size() ? row.at(column - 1).toString() : QString(); };
    const auto number = [&](int column) { return int(ColumnAsDouble(row, column)); };
    const auto eval = [&](int column) { return EvaluateUnitFormula(unit, text(column), section); };

    const int selector = int(EvaluateUnitFormula(unit, part.spec().m_strMaterial, section));
    const double allowance = GetBendAllowance(unit, part.spec().m_dThickness, selector);
    // An empty condition means the pattern applies.
    if (!text(13).isEmpty() && eval(13) == 0.0)
        return -1.0;

    const double posX = eval(3), posY = eval(4);
    double count = eval(8);
    const double diam = eval(6), diam1 = eval(12);
    double pitch = eval(5);
    count = std::max(count, 1.0);
    const int direction = number(7);
    const QPointF start = GetDevelopedPosition(posX, posY, number(14), number(15), allowance, part);
    if (pitch != 0.0) {
        const double endX = eval(9), endY = eval(10);
        // An end coordinate of 0 or less is developed with kind 1, a positive one with kind 0.
        const QPointF end = GetDevelopedPosition(endX, endY, endX <= 0 ? 1 : 0, endY <= 0 ? 1 : 0, allowance, part);
        // The pitch is passed by reference and may be replaced, so "@STEP@" must be answered after
        // this call.
        count = HoleRowCount(start, end, direction, pitch, part);
    }

    if (token == QLatin1String("@STEP@"))
        return pitch;
    if (token == QLatin1String("@NFORI@"))
        return count;
    if (token == QLatin1String("@POSX@"))
        return posX;
    if (token == QLatin1String("@POSY@"))
        return posY;
    if (token == QLatin1String("@DIAM@"))
        return diam;
    if (token == QLatin1String("@DIAM1@"))
        return diam1;
    return -998.0;
}

// The pitch must not be 0, as it is a divisor; the caller skips the call in that case.
double HoleRowCount(const QPointF &start, const QPointF &end, int direction, double &pitch, const CQuotaLamiera &part)
{
    const bool alongX = direction == 0;
    const double d = alongX ? end.x() - start.x() : end.y() - start.y();
    if (pitch < 0.0) {
        // A largest pitch: n gaps at most |pitch| apart need n + 1 holes.
        const double n = std::max(1.0 - std::trunc(d / pitch), 1.0);
        // A distance of 1000 with pitch -300 gives n = 4, five holes and a new pitch of 250. As n
        // is at least 1, the division below never meets 0.
        const double count = n + 1;
        const double span = alongX ? end.x() - start.x() : std::abs(end.y() - start.y());
        pitch = span / (count - 1);
        return count;
    }
    // Ignores start and end: a first value of 1000 with pitch 150 gives 500 / 150, cut to 3.
    if (direction == 10)
        return std::trunc((part.m_arrValues.empty() ? 0.0 : part.m_arrValues[0]) * 0.5 / pitch);
    // The small addend keeps exact multiples whole: 0.3 / 0.1 comes out just under 3 and would
    // lose a hole.
    return std::trunc(d / pitch + 1e-9) + 1;
}

void InstallHolePatterns()
{
    SetHolePatternEvaluator([](COffer &unit, int pattern, const QString &token, CBaseSect *section,
                               CQuotaLamiera &part) { return ApplyHolePatterns(unit, pattern, token, section, part); });
}

} // namespace zolva::pricing
