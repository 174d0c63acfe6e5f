#pragma once

// The tips of the controls sheet's info buttons: a bold title, a
// description wrapped at 300 pixels (at 96 dpi) and, for the info buttons
// 1893 to 1903, the 54 x 54 tip picture beside them. A tool's description
// is looked up when its tip is shown, so a changed language text shows at
// once.

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

class QLabel;
class QWidget;

class CRegToolTipCtrl : public QObject {
public:
    explicit CRegToolTipCtrl(QWidget *owner);
    ~CRegToolTipCtrl() override;

    // The tool must carry its control id as objectName "id<n>".
    void AddTool(QWidget *tool, const QString &title);
    // The description text of a tool's control id; 0: none.
    static int DescriptionTextId(int controlId);

    // What TTN_SHOW did: the tip of `tool`, placed at `globalPos`.
    void ShowTip(QWidget *tool, const QPoint &globalPos);
    void HideTip();

    int ShownId() const { return m_nShownId; }
    // The tip window (null before the first tip) and its parts.
    QWidget *TipWindow() const { return m_pTip; }
    QString ShownTitle() const;
    QString ShownDescription() const;
    bool ShowsPicture() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Build();

    QWidget *m_pOwner;
    std::map<QObject *, QString> m_titles;
    QPointer<QWidget> m_pTip;
    QLabel *m_pPicture = nullptr;
    QLabel *m_pTitle = nullptr;
    QLabel *m_pDescription = nullptr;
    int m_nShownId = 0;
};
