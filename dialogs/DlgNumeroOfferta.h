#pragma once

// The number a new offer gets at its first save: the proposal (the year's
// next progressive number) or one the user types. The stored number is a
// 16-bit column: 1 to 32767 are taken, and a number the year already has
// is refused while the dialog stays open.

#include <QDialog>

#include <functional>

class CEditHNum;

class CDlgNumeroOfferta : public QDialog {
public:
    explicit CDlgNumeroOfferta(QWidget *parent = nullptr);

    int DoModal();
    void SetTexts();
    // Reads and checks the number; false (a message shown, the edit
    // focused) when it cannot be taken.
    bool UpdateData();
    void OnOK();

    // Whether the offers of a year already hold a number (tests replace
    // it; default: the offers database).
    using NumberTaken = std::function<bool(int year, int number)>;
    static void SetNumberTaken(NumberTaken taken);
    static bool IsNumberTaken(int year, int number);

    CEditHNum *Edit() const { return m_pEdit; }

    int m_nNumber = 0;

private:
    CEditHNum *m_pEdit;
};
