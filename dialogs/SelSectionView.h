#pragma once

// The section palette of the palette pane: one picture button per section
// type under six captions. A click asks the main frame to append a section
// of that type; the visible buttons follow the edition and the unit's
// execution type.

#include "ui/DocView.h"

#include <QPointer>
#include <QWidget>

#include <array>

class CLabel;
class CZolvaDoc;
class QToolButton;

struct SectionPaletteRow {
    int button;
    int type;
    int textId;
    int picture;
};
// Button id, section type code, tooltip text id, picture id; looked up
// from the first row.
extern const std::array<SectionPaletteRow, 27> SectionPaletteTable;

class CSelSectionView : public QWidget, public IDocView {
public:
    CSelSectionView(QWidget *parent, CZolvaDoc *document);
    ~CSelSectionView() override;

    // Creates the palette as the pane's bordered child, id 59653.
    static CSelSectionView *CreatePane(QWidget *parent, CZolvaDoc *document);

    void OnInitialUpdate();
    void SetTexts();
    void OnSectionButton(int button);
    void OnSplitSectionButton(int button);
    void OnSizeButton();
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    QToolButton *Button(int id) const;
    CLabel *Caption(int id) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void Show(std::initializer_list<int> buttons, bool show);

    QPointer<CZolvaDoc> m_pDoc;
    std::array<CLabel *, 6> m_captions{};
    std::array<QToolButton *, 27> m_buttons{};
    bool m_bInitialized = false;
};
