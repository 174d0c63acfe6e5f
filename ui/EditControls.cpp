/*
 * Filters keystrokes for the edits and paints the combo boxes' hover frame. A key press is first
 * sorted by IsCharKey: characters and Backspace go through the control's own rules, and other keys
 * go on to QLineEdit. The masked edit keeps m_strCurrent beside the visible text and writes both
 * in OnChar, after CheckChar has accepted the typed character; the date edit supplies a fixed mask
 * and converts between the text and day counts. The combo boxes share one static pointer,
 * s_raised, which the mouse, enable and destructor handlers keep pointing at a live, enabled box
 * or at null.
 */
#include "ui/EditControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {
// Shared by all edits; while it is empty, Beep falls back to the application beep.
std::function<void()> g_beep;
}

// ---- coloured edit ------------------------------------------------------------

CEditH::CEditH(QWidget *parent) : QLineEdit(parent)
{
    m_crBack = palette().color(QPalette::Base);
    m_crText = palette().color(QPalette::Text);
    setFrame(true);
}

void CEditH::SetBeep(std::function<void()> beep)
{
    g_beep = std::move(beep);
}

void CEditH::Beep()
{
    if (g_beep)
        g_beep();
    else
        QApplication::beep();
}

void CEditH::SetTextColor(const QColor &colour)
{
    m_crText = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, colour);
    setPalette(pal);
}

void CEditH::SetBackColor(const QColor &colour)
{
    m_crBack = colour;
    m_bCustomColors = true;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    setPalette(pal);
}

void CEditH::DisableTextCursor()
{
    setCursor(Qt::ArrowCursor);
}

// Backspace is tested first because its text is not printable and the last test would reject it.
// Ctrl, Alt and Meta combinations count as non-characters, so shortcuts such as Ctrl+C reach
// QLineEdit.
bool CEditH::IsCharKey(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Backspace)
        return true;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = e->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void CEditH::BaseChar(QKeyEvent *e)
{
    // The length is compared before the character: the text can reach one
    // more than the limit, and from then on typing, Backspace too, is dropped.
    if (text().length() > m_nMaxLength)
        return;
    QLineEdit::keyPressEvent(e);
}

void CEditH::keyPressEvent(QKeyEvent *e)
{
    if (IsCharKey(e))
        BaseChar(e);
    else
        QLineEdit::keyPressEvent(e);
}

void CEditH::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    selectAll();
    // A mouse click would place the caret over the selection otherwise.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

// ---- numeric edit ----------------------------------------------------------------

CEditHNum::CEditHNum(QWidget *parent) : CEditH(parent) {}

// Takes the character apart from its event because Backspace arrives as code 8, while QLineEdit
// still needs a key event to act on. Characters that match no branch are dropped silently.
void CEditHNum::OnChar(QChar c, QKeyEvent *source)
{
    if (m_bDecimalTyped && m_nDecimals >= m_nMaxDecimals)
        return;
    // A comma is entered as a period: typing 2,5 gives 2.5. The replacement event is needed
    // because passing on the source event would insert the comma itself.
    if (c == QLatin1Char(',')) {
        QKeyEvent dot(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        OnChar(QLatin1Char('.'), &dot);
        return;
    }
    const bool backspace = c == QChar(8);
    if (c.isDigit() || backspace) {
        QLineEdit::keyPressEvent(source);
        return;
    }
    if (c == QLatin1Char('.')) {
        if (!m_bAllowDecimal)
            return;
        m_bDecimalTyped = true;
        QLineEdit::keyPressEvent(source);
        return;
    }
    if (c == QLatin1Char('-')) {
        if (m_bAllowDecimal)
            m_bDecimalTyped = true;
        QLineEdit::keyPressEvent(source);
    }
}

void CEditHNum::keyPressEvent(QKeyEvent *e)
{
    if (!IsCharKey(e)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    OnChar(e->key() == Qt::Key_Backspace ? QChar(8) : e->text().at(0), e);
}

void CEditHNum::focusOutEvent(QFocusEvent *e)
{
    // The decimal flag lasts for one stay in the field and is cleared when focus leaves.
    CEditH::focusOutEvent(e);
    m_bDecimalTyped = false;
}

// ---- masked edit ----------------------------------------------------------------------

CMaskEdit::CMaskEdit(QWidget *parent) : CEditH(parent) {}

// The literal runs parallel to the mask: an underscore marks a position to be typed, and another
// character there is inserted by the control itself. Characters in valid are accepted at any
// position inside the mask, whatever the mask asks for.
void CMaskEdit::SetMask(const QString &mask, const QString &literal, const QString &valid)
{
    m_bMaskOn = 1;
    m_strMask = mask;
    m_strLiteral = literal;
    m_strValid = valid;
}

// setText does not pass through OnChar, so the text is not checked against the mask. The copy in
// m_strInitial is what Backspace later restores from.
void CMaskEdit::SetInitialText(const QString &text)
{
    m_strCurrent = text;
    m_strInitial = text;
    setText(text);
}

void CMaskEdit::InsertOne(QChar c)
{
    // Length limit of the coloured edit, then the character.
    if (text().length() > m_nMaxLength)
        return;
    insert(QString(c));
}

// Enters a character on the control's behalf. While m_bSending is set, OnChar skips both CheckChar
// and its closing literal step, so a literal is not refused by the mask and the calls do not
// recurse.
void CMaskEdit::SendInternally(QChar c)
{
    m_bSending = 1;
    OnChar(c);
    m_bSending = 0;
}

bool CMaskEdit::CheckChar(QChar c)
{
    if (!m_bMaskOn || !c.isPrint())
        return true;
    // Moving the caret drops the selection, so typing over selected text starts at its first
    // position and overwrites one character at a time.
    if (hasSelectedText())
        setCursorPosition(selectionStart());
    int p = cursorPosition();
    if (p >= m_strMask.length()) {
        Beep();
        return false;
    }
    // The caret can stand on a literal, for instance after a click. The literal is written first
    // and the typed character is judged one place further on: in a date with the caret at 2,
    // typing 1 writes the slash, moves to 3 and tests the 1 as the first month digit.
    if (!m_strLiteral.isEmpty() && p < m_strLiteral.length() && m_strLiteral.at(p) != QLatin1Char('_')) {
        SendInternally(m_strLiteral.at(p));
        p = cursorPosition();
        if (p >= m_strMask.length()) {
            Beep();
            return false;
        }
    }
    if (m_strValid.contains(c))
        return true;
    bool ok = false;
    switch (m_strMask.at(p).unicode()) {
    case u'0':
        if (!c.isDigit())
            break;
        // Positions 0 and 1 hold the day and 3 and 4 the month. The tens digit is read from
        // m_strCurrent, so after a 3 at position 0 a 2 is refused (day 32), and after a 1 at
        // position 3 a 3 is refused (month 13). Whether the day exists in that month is not tested
        // here.
        if (m_bDateMode) {
            const QChar dayTens = m_strCurrent.size() > 0 ? m_strCurrent.at(0) : QChar();
            const QChar monthTens = m_strCurrent.size() > 3 ? m_strCurrent.at(3) : QChar();
            // Refused by the position rules: dropped without a beep.
            if (p == 0 && c > QLatin1Char('3'))
                return false;
            if (p == 1 && dayTens == QLatin1Char('3') && c > QLatin1Char('1'))
                return false;
            if (p == 3 && c > QLatin1Char('1'))
                return false;
            if (p == 4 && monthTens == QLatin1Char('1') && c > QLatin1Char('2'))
                return false;
        }
        ok = true;
        break;
    case u'9': ok = c.isDigit() || c == QLatin1Char(' '); break;
    case u'#': ok = c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('k') || c == QLatin1Char('m'); break;
    case u'?': ok = c.isLetter() || c == QLatin1Char(' '); break;
    case u'A': ok = c.isLetterOrNumber(); break;
    case u'a': ok = c.isLetterOrNumber() || c == QLatin1Char(' '); break;
    case u'L': ok = c.isLetter(); break;
    case u'&': ok = c.isPrint(); break;
    default: break;
    }
    if (!ok)
        Beep();
    return ok;
}

void CMaskEdit::OnChar(QChar c)
{
    // Characters the control sends itself are not checked; Backspace passes because CheckChar
    // accepts what is not printable.
    if (!m_bSending && !CheckChar(c))
        return;
    bool reachedBase = false;
    if (m_bMaskOn) {
        if (c.isPrint()) {
            const int p = cursorPosition();
            // Typing overwrites: the character under the caret is removed before the new one goes
            // in, which keeps later characters at their mask positions. At the end of the text
            // nothing is selected and del has no effect.
            setSelection(p, 1);
            del();
            // The current text is padded with the literal up to the caret, so
            // nothing is written past its end.
            while (m_strCurrent.length() < p)
                m_strCurrent += m_strCurrent.length() < m_strLiteral.length() ? m_strLiteral.at(m_strCurrent.length()) : QLatin1Char(' ');
            if (p < m_strCurrent.length())
                m_strCurrent[p] = c;
            else
                m_strCurrent += c;
            InsertOne(c);
            reachedBase = true;
        } else if (c == QChar(8)) {
            const int p = cursorPosition();
            // Backspace steps back without shortening the text, as removing a character would
            // shift the rest against the mask.
            if (!hasSelectedText() && p >= 1 && p <= m_strCurrent.length()) {
                cursorBackward(false);
                if (!m_strInitial.isEmpty()) {
                    const int q = cursorPosition();
                    // Restores the initial character. Sending it moves the caret forward again,
                    // hence the second step back: with initial text 01/02/2024 and the caret at 2,
                    // the caret goes to 1, the 1 is rewritten, and the caret ends at 1.
                    if (q < m_strInitial.length())
                        SendInternally(m_strInitial.at(q));
                    cursorBackward(false);
                }
            } else {
                Beep();
            }
            return;
        } else {
            reachedBase = true;
        }
    } else {
        InsertOne(c);
        reachedBase = true;
    }
    // Adds a literal as soon as the position before it is filled: after 12 in an empty date field
    // the text becomes 12/ and the caret stands at 3.
    if (reachedBase && !m_bSending && m_bMaskOn && !m_strLiteral.isEmpty()) {
        const int p = cursorPosition();
        if (p < m_strLiteral.length() && m_strLiteral.at(p) != QLatin1Char('_'))
            SendInternally(m_strLiteral.at(p));
    }
}

void CMaskEdit::keyPressEvent(QKeyEvent *e)
{
    // Delete would pull the following characters left, away from their mask positions, so both
    // keys are swallowed while a mask is on.
    if (m_bMaskOn && (e->key() == Qt::Key_Insert || e->key() == Qt::Key_Delete))
        return;
    if (IsCharKey(e)) {
        OnChar(e->key() == Qt::Key_Backspace ? QChar(8) : e->text().at(0));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---- date edit ---------------------------------------------------------------------------

CDateEdit::CDateEdit(QWidget *parent) : CMaskEdit(parent)
{
    m_bMaskOn = 1;
    m_bDateMode = 1;
    // Mask and literal must stay the same length with the slashes at the same indexes, 2 and 5;
    // the date rules in CheckChar rely on these positions.
    m_strMask = QStringLiteral("00/00/0000");
    m_strLiteral = QStringLiteral("__/__/____");
}

void CDateEdit::SetDate(double oleDate)
{
    if (oleDate == 0.0) {
        SetInitialText(QString());
        return;
    }
    // The fraction is the time of day and is dropped: 45292.75 shows 01/01/2024.
    SetDate(QDate(1899, 12, 30).addDays(qint64(std::floor(oleDate))));
}

void CDateEdit::SetDate(const QDate &date)
{
    SetInitialText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Tries the form that SetDate writes, then the locale's short form. On success the value is the
// whole day count from 30 December 1899, so 31/12/1899 gives 1. On failure valid stays false:
// 31/02/2024 or an empty field gives 0, and text with letters gives -1.
CDateEditValue CDateEdit::GetDate() const
{
    CDateEditValue result;
    const QString t = text().trimmed();
    QDate date = QLocale().toDate(t, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        date = QLocale().toDate(t, QLocale::ShortFormat);
    if (date.isValid()) {
        result.date = date;
        result.valid = true;
        result.value = double(QDate(1899, 12, 30).daysTo(date));
        return result;
    }
    // Digits and separators that make no date are a type mismatch.
    static const QRegularExpression shape(QStringLiteral("^[0-9/ _]*$"));
    result.value = shape.match(t).hasMatch() ? 0.0 : -1.0;
    return result;
}

// ---- flat combo box --------------------------------------------------------------------------

CFlatComboBox *CFlatComboBox::s_raised = nullptr;

CFlatComboBox::CFlatComboBox(QWidget *parent) : QComboBox(parent)
{
    m_crBack = palette().color(QPalette::Base);
}

CFlatComboBox::~CFlatComboBox()
{
    // Without this, the next enterEvent would call update on a destroyed box.
    if (s_raised == this)
        s_raised = nullptr;
}

void CFlatComboBox::ShowEntriesWhole()
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With the Minimum policy the size hint becomes the least width a layout may give the box.
    setSizePolicy(QSizePolicy::Minimum, sizePolicy().verticalPolicy());
}

void CFlatComboBox::SetBackColor(const QColor &colour)
{
    m_crBack = colour;
    m_bCustomBack = true;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
}

void CFlatComboBox::enterEvent(QEnterEvent *e)
{
    QComboBox::enterEvent(e);
    if (!isEnabled())
        return;
    CFlatComboBox *previous = s_raised;
    // The pointer moves before the previous box is updated, so that box finds IsRaised false when
    // it repaints.
    s_raised = this;
    if (previous && previous != this)
        previous->update();
    update();
}

void CFlatComboBox::leaveEvent(QEvent *e)
{
    QComboBox::leaveEvent(e);
    // Another box may already have taken the raised state, which must then be left alone.
    if (s_raised == this) {
        s_raised = nullptr;
        update();
    }
}

void CFlatComboBox::changeEvent(QEvent *e)
{
    QComboBox::changeEvent(e);
    // A box disabled under the mouse loses its raised look at once, without waiting for the mouse
    // to leave.
    if (e->type() == QEvent::EnabledChange && !isEnabled() && s_raised == this) {
        s_raised = nullptr;
        update();
    }
}

void CFlatComboBox::paintEvent(QPaintEvent *e)
{
    QComboBox::paintEvent(e);
    QPainter p(this);
    // An outline drawn with a one-pixel pen extends one pixel past the rectangle's width and
    // height, so the rectangle is reduced to keep the right and bottom edges visible.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QPalette &pal = palette();
    if (!isEnabled()) {
        p.setPen(pal.color(QPalette::Light));
        p.drawRect(r);
        return;
    }
    if (m_bBorder) {
        p.setPen(pal.color(QPalette::Shadow));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    // The frame is drawn over what QComboBox has painted, and keyboard focus shows it as well as
    // the mouse.
    if (IsRaised() || hasFocus()) {
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

CSelEdit::CSelEdit(QWidget *parent) : CFlatComboBox(parent)
{
    SetBackColor(palette().color(QPalette::Button));
    // The palette is copied after SetBackColor, so the new background survives the setPalette
    // below.
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(pal);
}

// An entry without item data converts to 0 and therefore matches a search for 0.
int CSelEdit::SelectByData(int data)
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toInt() == data) {
            setCurrentIndex(i);
            return i;
        }
    setCurrentIndex(-1);
    return -1;
}
