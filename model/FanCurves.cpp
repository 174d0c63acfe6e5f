/*
 * Holds a fan's curves and turns them into one text and back. The text starts with the curve
 * count, then gives each curve's settings, label, point count and points, and ends with the
 * logarithmic flag. The fields carry no names, so the parser has to take them in exactly the order
 * the writer puts them; a field added on one side must be added at the same place on the other.
 */
#include "model/FanCurves.h"

#include "platform/Helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// One ";"-ended field after another.
class FieldReader {
public:
    explicit FieldReader(const QString &text) : m_text(text) {}
    // A last field without ";" runs to the end of the text; after that each call gives an empty
    // string.
    QString Next()
    {
        if (m_pos >= m_text.size())
            return QString();
        const int end = int(m_text.indexOf(QLatin1Char(';'), m_pos));
        const QString field = end < 0 ? m_text.mid(m_pos) : m_text.mid(m_pos, end - m_pos);
        m_pos = end < 0 ? int(m_text.size()) : end + 1;
        return field;
    }
    long Long() { return StringToLong(Next()); }
    double Double()
    {
        const double v = StringToDouble(Next());
        return std::isfinite(v) ? v : 0.0;
    }

private:
    // A reference, not a copy: the text must outlive the reader.
    const QString &m_text;
    int m_pos = 0;
};

// No text form holds more points than this per curve.
constexpr long kMaxPoints = 100000;

} // namespace

void CFanCurves::AddCurve(Curve curve)
{
    if (curve.points.empty())
        return;
    // A curve given without its flow range spans its points.
    if (curve.minX == 0.0 && curve.maxX == 0.0) {
        // Starts from the first point rather than 0, so points at 5 and 9 give the range 5 to 9,
        // not 0 to 9.
        curve.minX = curve.maxX = curve.points.front().x();
        for (const QPointF &p : curve.points) {
            curve.minX = std::min(curve.minX, p.x());
            curve.maxX = std::max(curve.maxX, p.x());
        }
    }
    m_curves.push_back(std::move(curve));
}

QString CFanCurves::GetCurvesText() const
{
    QString out = QString::asprintf("%d;", int(m_curves.size()));
    for (const Curve &c : m_curves) {
        out += QString::asprintf("%.2f;%2f;%.2f;%d;%d;%d;%d;%d;", c.value, c.minX, c.maxX, int(c.color), c.kind,
                                 c.reserved ? 1 : 0, c.showLabel ? 1 : 0, c.labelPos);
        out += c.label + QLatin1Char(';');
        out += QString::asprintf("%d;", int(c.points.size()));
        for (const QPointF &p : c.points)
            out += QString::asprintf("%.2f;%.2f;", p.x(), p.y());
    }
    out += m_bLogScale ? QStringLiteral("1;") : QStringLiteral("0;");
    return out;
}

std::vector<CFanCurves::Curve> CFanCurves::ParseCurvesText(const QString &text, bool *logScale)
{
    FieldReader in(text);
    std::vector<Curve> curves;
    const long count = in.Long();
    for (long i = 0; i < count && i < 1000; ++i) {
        Curve c;
        c.value = in.Double();
        c.minX = in.Double();
        c.maxX = in.Double();
        c.color = std::uint32_t(in.Long());
        c.kind = int(in.Long());
        c.reserved = in.Long() != 0;
        c.showLabel = in.Long() != 0;
        c.labelPos = int(in.Long());
        c.label = in.Next();
        // A negative count becomes 0 here; cast to size_t unclamped it would ask for a huge
        // vector.
        const long points = std::clamp(in.Long(), 0L, kMaxPoints);
        c.points.resize(size_t(points));
        for (QPointF &p : c.points) {
            // x is read in a statement of its own because C++ leaves the order of constructor
            // arguments open, and the two reads must not swap.
            const double x = in.Double();
            p = QPointF(x, in.Double());
        }
        curves.push_back(std::move(c));
    }
    if (logScale)
        *logScale = in.Double() != 0.0;
    return curves;
}

bool CFanCurves::SetCurvesText(const QString &text)
{
    if (text.isEmpty() || StringToLong(text.left(int(text.indexOf(QLatin1Char(';'))))) <= 0)
        return false;
    bool log = false;
    m_curves = ParseCurvesText(text, &log);
    m_bLogScale = log;
    return true;
}
