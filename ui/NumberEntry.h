#pragma once

// A typed figure checked against its range when it is committed: when the
// user leaves the edit or presses Enter, and when its form or dialog reads
// it for a command. Nothing is checked while the user types. A refused
// figure is said once, in the interface language, and the edit shows its
// last accepted text again, so the owner's data stay as they were.

#include "sections/common/InputRanges.h"

#include <QObject>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

class CNumberEntry : public QObject {
public:
    using Range = zolva::sections::InputRange;
    // The entry lives as long as the edit (its child).
    CNumberEntry(QLineEdit *edit, const Range &range);
    // A range that follows other choices of the form (a kind, a unit).
    CNumberEntry(QLineEdit *edit, std::function<Range()> range);
    // The entry of an edit, if it has one.
    static CNumberEntry *Of(const QLineEdit *edit);

    // The committed figure: false after a refusal (said unless quiet),
    // value untouched. The range judges what the user typed; the text the
    // program wrote is read as it stands.
    bool Read(double &value, bool quiet = false);
    template <typename T>
    bool ReadInto(T &field, bool quiet = false)
    {
        double v = 0.0;
        if (!Read(v, quiet))
            return false;
        field = T(v);
        return true;
    }
    // What leaving the edit does, for a command the user starts with the
    // edit still holding his text: a figure he typed is checked and, taken
    // and new, told to m_onCommitted. False after a refusal.
    bool Commit();
    // Commit on every entry of a form or dialog, up to the first refusal.
    static bool CommitAll(const QWidget *form);
    // A dialog's figure as its OK takes it: the range judges the text
    // whoever wrote it; a refusal is said once and the edit keeps the
    // text, focused and selected for the user to mend.
    static bool ReadDialogFigure(QLineEdit *edit, const Range &range, double &value);
    template <typename T>
    static bool ReadDialogFigureInto(QLineEdit *edit, const Range &range, T &field)
    {
        double v = 0.0;
        if (!ReadDialogFigure(edit, range, v))
            return false;
        field = T(v);
        return true;
    }
    // The figure the text reads as when its range takes it; no message
    // (what a form may follow while the user types).
    bool Peek(double &value) const;
    // What a refusal brings back: the text the program last wrote into the
    // edit, or the user's last accepted one.
    const QString &AcceptedText() const { return m_accepted; }
    // An empty edit reads as this figure (none: an empty edit is refused).
    void SetEmptyValue(double value) { m_empty = value; }

    // The user's figure was taken when he left the edit, and it differs
    // from the one before.
    std::function<void()> m_onCommitted;
    // A refusal brought the last accepted text back (for an owner that
    // follows the text as it is typed).
    std::function<void()> m_onRefused;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString TextToRead(const QString &text) const;

    QLineEdit *m_edit;
    std::function<Range()> m_range;
    QString m_accepted;
    std::optional<double> m_empty;
    bool m_bWindowLeft = false;
};
