// The unit picture: the sections in order on their lines and levels, drawn
// into a painter (the strip, bitmaps, report pages) or inserted as blocks of
// the unit layout drawing; its cached picture file; the split offset and the
// damper blades of the offer.

#include "app/ZolvaApp.h"
#include "drawings/ProduzioneDwg.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "platform/OlePicture.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A painter of a screen, widget, image or printer has an attribute handle;
// the metafile (an SVG generator) has none.
bool hasAttributeHandle(QPainter *dc) { return dc && dc->device() && !dynamic_cast<QSvgGenerator *>(dc->device()); }

// The ".emf" name of the program stands for the SVG of the same base name.
QString svgNameOf(const QString &path)
{
    const QString native = zolva::platform::toNativePath(path);
    const QFileInfo info(native);
    if (info.suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0)
        return native.left(native.size() - 3) + QStringLiteral("svg");
    return native;
}

} // namespace

void COffer::DrawUnitLayout(std::array<int, 2> &extent, QPainter *dc, int startX, int baseY, int, int topY,
                            bool markChecks, bool flatBlocks, bool keepLayoutRects, int, int, int, bool cadMode)
{
    // 1.
    m_dDrainTrayStart = 9000000.0;
    m_dDrainTrayEnd = 0.0;
    m_bDrainTrayPresent = 0;
    m_nMarkerX = {};
    const int N = GetSectionCount();
    if (N == 0) {
        extent = {0, 0};
        return;
    }
    // 2-3.
    const bool attr = hasAttributeHandle(dc);
    m_dDrawingX = startX;
    const int x0 = startX + ((dc && attr && !Verticale) ? 10 : 0);
    int yB = baseY;
    const int yT = topY;
    const int H = int((yB - yT) * 0.5);
    if (Verticale || (dc && !attr))
        yB += 12;
    LocateLineEndMarker();
    const int E = m_nLineEndIndex;
    const bool atPlenum = m_bLineEndAtPlenum != 0, atFan = m_bLineEndAtFan != 0;
    double R0 = yB - (Verticale ? H : 0);
    if (cadMode && E != -1 && !atPlenum)
        R0 = 27.0;
    m_nTallestPicture = 0;
    m_arrDrawingTexts.clear();
    const int S = PosRipresa;
    const int UE = GetSplitOrUpperEnd(), LE = GetSplitOrLowerEnd();
    // 4.
    double Lx = x0, Ux = x0, Sx = x0;
    double A = 0.0, B = 0.0, splitWidth = 0.0, splitUx = 0.0;
    int smallestLeft = x0;
    const auto draw = [&](CBaseSect &s, double left, double base, double right, double top, bool oriented) -> double {
        s.m_bReversed = m_bRightToLeft ? 1 : 0;
        if (cadMode)
            return s.InsertLayoutBlock(left, right, top, base, oriented);
        return s.DrawPicture(dc, int(left), int(base), int(right), int(top), oriented);
    };
    const auto leftEdge = [&](CBaseSect &s) { return cadMode ? s.m_dLayoutStartX : double(s.m_rcPicture.left()); };
    const auto rightEdge = [&](CBaseSect &s) { return cadMode ? s.m_dLayoutEndX : double(s.m_rcPicture.right()); };
    // 5.
    if (Verticale && S >= 0) {
        for (int i = S; i >= 0; --i) {
            CBaseSect *s = GetSection(i);
            if (!s)
                continue;
            const double w = draw(*s, Ux, yB, 0, i == S ? yT : yT + H, false);
            if (i == S)
                Lx += w;
            Ux += w;
        }
    }
    // 6-8.
    const auto checkPicture = [&](CBaseSect &s, double c, double y1, double y2, double width) {
        if (!dc || !attr || !markChecks || !s.m_bShown || s.m_nType == SECT_JOINT)
            return;
        const int which = s.IsCalculated() ? 0 : (s.IsChanged() ? 2 : 1);
        m_checkPictures[size_t(which)].Draw(*dc, QRectF(QPointF(c - width / 2, y1), QPointF(c + width / 2, y2)));
    };
    for (int i = 0; i < N; ++i) {
        CBaseSect *ps = GetSection(i);
        if (!ps)
            continue;
        CBaseSect &s = *ps;
        const bool upperLevel = s.IsUpperLevel();
        double left = m_dDrawingX, right = 0.0, base = yB, top = yT;
        bool upperRow = false;
        if (atPlenum && E != -1) {
            if (i > E) {
                upperRow = true;
                left = 0;
                top = yT + H;
                right = m_dDrawingX;
            } else {
                base = yB - H;
            }
        } else if (E != -1 && i > E && E < N - 1) {
            right = Lx;
            if (!cadMode) {
                left = Sx;
                base = 0;
                top = R0;
            } else {
                left = Lx - 23.25;
                base = R0;
                top = 0;
            }
        } else if (E != -1) {
            if (Verticale) {
                if (i > S) {
                    base = yB - H;
                    left = Lx;
                } else if (i < S) {
                    upperRow = true;
                    left = 0;
                    top = yT + H;
                    right = Ux;
                }
            }
        } else {
            if (!Verticale || i == S) {
                if (cadMode)
                    base = 0;
            } else if (i < S) {
                upperRow = true;
                left = 0;
                top = yT + H;
                right = Ux;
                if (cadMode)
                    base = 27.0;
            } else {
                left = Lx;
                if (cadMode) {
                    top = yT + H;
                    right = Ux;
                    base = 0;
                } else {
                    base = yB - H;
                }
            }
            if (upperLevel && LE >= 0)
                if (CBaseSect *at = GetSection(LE))
                    left = i > LE ? rightEdge(*at) + B : leftEdge(*at) - A;
        }
        if (dc)
            s.m_nUpperRow = upperRow ? 1 : 0;
        m_bRightToLeft = upperRow ? 1 : 0;
        const bool oriented = !(upperLevel && i <= UE) && !(cadMode && flatBlocks);
        const double w = draw(s, left, base, right, top, oriented);
        // 7.
        m_nTallestPicture = std::max(m_nTallestPicture, s.m_rcPicture.bottom() - s.m_rcPicture.top());
        if (i == 0)
            m_nMarkerX[0] = s.m_rcPicture.left();
        if (i == S) {
            m_nMarkerX[1] = s.m_rcPicture.right();
            splitWidth = w;
            splitUx = Ux;
        }
        if (S != -1 && i == S + 1)
            m_nMarkerX[2] = s.m_rcPicture.right();
        if (i == N - 1)
            m_nMarkerX[3] = s.m_rcPicture.left();
        if (keepLayoutRects)
            s.m_rcSection.setCoords(int(left), int(base), int(left + w), int(top));
        smallestLeft = std::min(smallestLeft, cadMode ? int(s.m_dLayoutStartX) : s.m_rcPicture.left());
        // 8.
        if (upperLevel) {
            (i > UE ? B : A) += w;
        } else if (!Verticale && !atPlenum) {
            m_dDrawingX += upperRow ? -w : w;
            Ux += w;
            if (E != -1) {
                if (i > E)
                    R0 += cadMode ? w : -w;
                if (i == E) {
                    Lx = Ux;
                    Sx = left;
                    if (E == N - 2)
                        R0 = 0;
                }
            }
        } else {
            if (atPlenum) {
                if (atFan || i < E)
                    m_dDrawingX += w;
                if (upperRow)
                    m_dDrawingX -= w;
            }
            if (i > S)
                Lx += w;
            else
                Ux -= w;
            if (E != -1) {
                if (i > E) {
                    Lx -= w;
                    R0 += cadMode ? w : -w;
                }
                if (i == E) {
                    Sx = left;
                    if (E == N - 2)
                        R0 = 0;
                }
            }
        }
        // 9.
        if (!(upperLevel && !oriented)) {
            const double v = s.GetOverlap();
            const QRect &r = s.m_rcPicture;
            if ((Verticale && i > S && (E == -1 || i <= E)) || (i <= E && atPlenum) || (!upperLevel && m_bUpperLevelPresent))
                checkPicture(s, left + w / 2, yT + 3, yT + 16, 12);
            else if (atPlenum)
                checkPicture(s, right - w / 2, yB - 16 - v, yB - 3 - v, 12);
            else if (E == -1)
                checkPicture(s, upperLevel ? r.left() + w / 2 : (upperRow ? right - w / 2 : left + w / 2),
                             (upperLevel ? r.top() : yB) - 16 - v, (upperLevel ? r.top() : yB) - 3 - v, 12);
            else if (atFan && i <= E)
                checkPicture(s, left + w / 2, top + 3, top + 16, 20);
        }
    }
    m_bRightToLeft = 0;
    // 10. The upper-level sections up to UE once more, oriented. In the
    // layout drawing they are laid right to left from the split, each ending
    // where the next one begins, the last 1.5 before the split: a trial
    // insertion tells how far a section reaches right of the x it is given
    // and how wide it is with its end panels; it is taken out again.
    if (cadMode && A > 0 && UE >= 0 && S != -1 && CadSession().m_pCadGraphics) {
        zolva::cad::CCadGraphics &g = *CadSession().m_pCadGraphics;
        const double trayStart = m_dDrainTrayStart, trayEnd = m_dDrainTrayEnd;
        const std::uint8_t tray = m_bDrainTrayPresent;
        CBaseSect *at = GetSection(UE);
        const double start = at ? leftEdge(*at) : smallestLeft;
        std::vector<CBaseSect *> upper;
        for (int j = 0; j <= UE && j < N; ++j)
            if (CBaseSect *s = GetSection(j); s && s->IsUpperLevel())
                upper.push_back(s);
        std::vector<double> reach, width;
        for (CBaseSect *s : upper) {
            const int before = g.Count();
            draw(*s, start, yB, 0, yT, true);
            reach.push_back(s->m_dLayoutEndX - start);
            width.push_back(s->m_dLayoutEndX - s->m_dLayoutStartX);
            while (g.Count() > before)
                g.Remove(before);
        }
        m_dDrainTrayStart = trayStart;
        m_dDrainTrayEnd = trayEnd;
        m_bDrainTrayPresent = tray;
        double right = start - 1.5;
        for (size_t k = upper.size(); k-- > 0;) {
            draw(*upper[k], right - reach[k], yB, 0, yT, true);
            right -= width[k];
        }
    } else if (A > 0 && UE >= 0) {
        double start = smallestLeft;
        if (S != -1)
            if (CBaseSect *at = GetSection(UE))
                start = leftEdge(*at);
        double sum = 0.0;
        for (int j = 0; j <= UE && j < N; ++j) {
            CBaseSect *s = GetSection(j);
            if (!s || !s->IsUpperLevel())
                continue;
            const double left = S == -1 ? start + sum : std::fabs(rightEdge(*s) - leftEdge(*s)) + start - A + sum;
            const double w = draw(*s, left, yB, 0, yT, true);
            if (dc && attr && markChecks && j < UE && s->m_bShown) {
                const double v = s->GetOverlap();
                const QRect &r = s->m_rcPicture;
                m_checkPictures[s->IsCalculated() ? 0 : 1].Draw(
                    *dc, QRectF(QPointF(r.left() + w / 2 - 6, r.top() - 16 - v), QPointF(r.left() + w / 2 + 6, r.top() - 3 - v)));
            }
            sum += w;
        }
    }
    // 11. The drain-tray marker of the layout drawing.
    if (cadMode && m_bDrainTrayPresent && CadSession().m_pCadGraphics) {
        zolva::cad::CCadGraphics &g = *CadSession().m_pCadGraphics;
        g.AddLineSingle(m_dDrainTrayStart, 4.65, 0, m_dDrainTrayEnd, 4.65, 0);
        g.AddLineSingle(m_dDrainTrayStart, 4.65, 0, m_dDrainTrayStart, 7.2, 0);
        g.AddLineSingle(m_dDrainTrayEnd, 4.65, 0, m_dDrainTrayEnd, 7.2, 0);
    }
    // 12.
    const double M = std::max(Ux, Lx);
    const double width = std::max(A + 18, splitUx) + std::max(B + 18, M - splitWidth - A - 18) + splitWidth;
    m_dDrawingX = width;
    extent = {int(width), smallestLeft};
    m_nRowOffset = (E == -1 || atPlenum) ? yT - yB : int(R0);
}

void COffer::DrawUnitToMetafile(std::array<int, 2> &extent, QPainter &dc, const QRect &target, const QString &path)
{
    extent = {0, 0};
    CalcUnitHeight();
    const bool keepFixed = AppState().m_bPrintScaledNow;
    AppState().m_bPrintScaledNow = m_bSchemaScaledPrint;
    QRect into = target;
    if (AltezzaMacchina != Altezza || PosRipresa != -1)
        into.setBottom(into.bottom() - 30);
    const QString file = svgNameOf(path);
    const auto restore = [&] { AppState().m_bPrintScaledNow = keepFixed; };
    if (!QFileInfo::exists(zolva::platform::resolveNoCase(file))) {
        if (!m_bQuiet)
            zolva::platform::MessageBox(QStringLiteral("Drawing not found"));
        // Where the sections land: a measuring pass, then the drawing itself.
        const int top = 100, base = 200;
        std::array<int, 2> measured{};
        DrawUnitLayout(measured, nullptr, 0, base, 0, top, false, false, false, 0, 0, 0, false);
        QRect box;
        for (int i = 0; i < GetSectionCount(); ++i)
            if (CBaseSect *s = GetSection(i))
                box = box.united(s->m_rcPicture.normalized());
        if (box.isEmpty())
            box = QRect(0, top, std::max(1, measured[0]), base - top);
        box.adjust(-10, -10, 10, 10);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(box.size());
        svg.setViewBox(box);
        svg.setTitle(QStringLiteral("Unit layout"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            restore();
            return;
        }
        std::array<int, 2> drawn{};
        DrawUnitLayout(drawn, &painter, 0, base, 0, top, false, false, false, 0, 0, 0, false);
        painter.end();
    }
    zolva::platform::COlePicture picture;
    if (!picture.LoadFile(file) || !picture.HasPicture()) {
        if (!m_bQuiet)
            zolva::platform::MessageBox(QStringLiteral("Unable to load drawing"));
        restore();
        return;
    }
    const QSizeF natural = picture.NaturalSize();
    const double aspect = m_dSchemaAspect > 0.0 ? m_dSchemaAspect : 1.0;
    const int zoom = (m_nSchemaZoom < 1 || m_nSchemaZoom > 100) ? 100 : m_nSchemaZoom;
    const double w = natural.width(), h = natural.height() / aspect;
    if (w > 0 && h > 0) {
        const double k = std::min(into.width() / w, into.height() / h) * zoom / 100.0;
        const QSizeF size(w * k, h * k);
        const QRectF dest(QPointF(into.left() + (into.width() - size.width()) / 2.0,
                                  into.top() + (into.height() - size.height()) / 2.0),
                          size);
        dc.save();
        picture.Render(dc, dest);
        dc.restore();
    }
    restore();
    extent = {int(m_dDrawingX), 0};
}

double COffer::CalcSplitDrawingOffset()
{
    if (GetSectionCount() == 0 || m_bCalcOff || PosRipresa < 1)
        return 0.0;
    double offset = 0.0;
    for (int i = 0; i < PosRipresa; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        const double w = s->DrawPicture(nullptr, int(m_dDrawingX), 10, 0, 110, false);
        offset += s->IsUpperLevel() ? w : -w;
    }
    return offset;
}

void COffer::AddDamperBladesY(double x, double y, int face, double length, CArrayCad &cad, int group, int number)
{
    const int n = int(std::trunc(length / 89.95));
    if (n <= 0)
        return;
    const double depth = m_nDamperFrameDepth;
    const double bx = x + depth - (depth - 84.71) / 2.0;
    for (int k = 0; k < n; ++k) {
        infoOggettiCad o;
        o.kind = 4;
        o.view = std::int16_t(face);
        o.x1 = o.x2 = bx;
        o.y1 = o.y2 = y + (length - n * 89.95) / 2.0 + k * 89.95;
        o.value1 = k % 2 == 0 ? 0.0 : 1.57079632679485;
        o.text = QStringLiteral("Aletta");
        o.group = std::int16_t(group);
        o.number = number;
        cad.AddObject(o);
    }
}

void COffer::AddDamperBladesX(double x, double y, int face, double length, CArrayCad &cad, int group, int number)
{
    const int n = (int(length) - 110) / 100 + 1;
    if (n <= 0)
        return;
    const int depth = m_nDamperFrameDepth;
    for (int k = 0; k < n; ++k) {
        infoOggettiCad o;
        o.kind = 2;
        o.view = std::int16_t(face);
        o.x1 = o.x2 = x + 55 + 100 * k;
        o.y1 = o.y2 = y + depth / 2;
        o.value1 = k % 2 == 0 ? 0.0 : 1.57079632679485;
        o.text = QStringLiteral("Aletta");
        o.group = std::int16_t(group);
        o.number = number;
        cad.AddObject(o);
    }
}
