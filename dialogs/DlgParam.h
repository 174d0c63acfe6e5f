#pragma once

// The edition's 33 price multipliers of one brand and price-list type: the
// first price list's row (type 0) in the first prices database, the second
// one's (type 1) in the second. OK stores the row in one statement and
// reloads the multipliers the pricing reads; Esc or the close box cancels.

#include <QDialog>

#include <array>
#include <map>

class CDBCmdBase;
class CEditH;
class COffer;
class QCheckBox;
class QLabel;
class QPushButton;

class CDlgParam : public QDialog {
public:
    // The offer whose price-list type the reloaded multipliers follow; null:
    // nothing reloaded.
    explicit CDlgParam(COffer *offer, QWidget *parent = nullptr);

    // IDOK after storing, IDCANCEL when closed without OK.
    int DoModal();
    void OnInitDialog();
    // Values to (save) or from the controls; false when a value is no number
    // (the user has been told).
    bool DoDataExchange(bool save);
    // Stores the row; the dialog stays open when nothing could be stored.
    void OnOK();
    void SetTexts();

    // Whether the brand's row exists.
    bool HasRow() const { return m_bRow; }
    QWidget *Control(int id) const;
    CEditH *Edit(int index) const { return m_edits[size_t(index)]; }
    QCheckBox *Check() const { return m_pCheck; }
    QPushButton *OkButton() const { return m_pOk; }

    std::array<double, 33> m_values{};

protected:
    CDlgParam(COffer *offer, int type, QWidget *parent);
    virtual CDBCmdBase *Database() const;

private:
    void Build();

    COffer *m_pOffer;
    int m_nType;
    bool m_bRow = false;
    std::array<CEditH *, 33> m_edits{};
    std::array<QLabel *, 33> m_captions{};
    QCheckBox *m_pCheck = nullptr;
    QPushButton *m_pOk = nullptr;
    std::map<int, QWidget *> m_controls;
};

class CDlgParamPelva : public CDlgParam {
public:
    explicit CDlgParamPelva(COffer *offer, QWidget *parent = nullptr);

protected:
    CDBCmdBase *Database() const override;
};
