#pragma once

// The edit and combo controls of the forms and dialogs: the coloured edit
// (its own colours, a typing limit, all text selected on focus), the
// numeric edit, the masked edit and the date edit on it, the flat combo
// box (raised while the mouse is over it, at most one at a time) and the
// selection combo.

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>

#include <functional>

class CEditH : public QLineEdit {
public:
    explicit CEditH(QWidget *parent = nullptr);
    void SetTextColor(const QColor &colour);
    void SetBackColor(const QColor &colour);
    // The mouse cursor stays the arrow over a display-only edit.
    void DisableTextCursor();

    qint16 m_nMaxLength = 50;

    // What a beep does (tests count them); default QApplication::beep.
    static void SetBeep(std::function<void()> beep);
    static void Beep();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    // The character as the base edit handles it, after the length limit.
    void BaseChar(QKeyEvent *e);
    static bool IsCharKey(const QKeyEvent *e);

    bool m_bCustomColors = false;
    QColor m_crBack, m_crText;
};

class CEditHNum : public CEditH {
public:
    explicit CEditHNum(QWidget *parent = nullptr);
    bool m_bAllowDecimal = false;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void OnChar(QChar c, QKeyEvent *source);

    bool m_bDecimalTyped = false;
    int m_nMaxDecimals = 3;
    int m_nDecimals = 0;
};

class CMaskEdit : public CEditH {
public:
    explicit CMaskEdit(QWidget *parent = nullptr);
    void SetMask(const QString &mask, const QString &literal, const QString &valid = QString());
    // The owner's text: the current and the initial text.
    void SetInitialText(const QString &text);
    // true = accept.
    bool CheckChar(QChar c);
    // A character as WM_CHAR delivers it.
    void OnChar(QChar c);
    const QString &CurrentText() const { return m_strCurrent; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void SendInternally(QChar c);
    void InsertOne(QChar c);

    int m_bMaskOn = 0;
    int m_bDateMode = 0;
    QString m_strCurrent;
    QString m_strMask;
    QString m_strLiteral;
    QString m_strValid;
    int m_bSending = 0;
    QString m_strHours = QStringLiteral("47"), m_strMinutes = QStringLiteral("59");
    QString m_strInitial;
};

// A date value read from a date edit: invalid with the value 0 when the
// text does not read as a date of that form, -1 on any other failure.
struct CDateEditValue {
    QDate date;
    bool valid = false;
    double value = 0.0;
};

class CDateEdit : public CMaskEdit {
public:
    explicit CDateEdit(QWidget *parent = nullptr);
    // An OLE date value (days since 30 December 1899); exactly 0 shows empty.
    void SetDate(double oleDate);
    void SetDate(const QDate &date);
    CDateEditValue GetDate() const;
};

class CFlatComboBox : public QComboBox {
public:
    explicit CFlatComboBox(QWidget *parent = nullptr);
    ~CFlatComboBox() override;
    void SetBackColor(const QColor &colour);
    // As wide as its widest entry, in whatever language fills it: the
    // form's layout does not squeeze the shown entry.
    void ShowEntriesWhole();
    bool m_bBorder = false;
    bool IsRaised() const { return s_raised == this; }
    // The flat combo box drawn raised by the mouse, if any.
    static CFlatComboBox *Raised() { return s_raised; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

    bool m_bCustomBack = false;
    QColor m_crBack;

private:
    static CFlatComboBox *s_raised;
};

class CSelEdit : public CFlatComboBox {
public:
    explicit CSelEdit(QWidget *parent = nullptr);
    // The first entry with that item data; none selected when no entry has it.
    int SelectByData(int data);
};
