#pragma once

// The electric heater's form (type 5, dialog 142): the power or the air
// temperature rise, stages, materials and thermostat; "&Calcola" sizes the
// other value from the section's air flow (zolva::coils::SizeHeater).

#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QList>
#include <QWidget>

#include <map>

class CBatteriaElettricaSect;
class CDAOCombo;
class CEditHNum;
class CZolvaDoc;
class QLabel;
class QPushButton;

class CBatteriaElettricaView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBatteriaElettricaView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CBatteriaElettricaView() override;

    virtual void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void FillLists();
    void FillFrameList();
    void OnCalcola();

    QWidget *Control(int id) const;
    // The text ids the last "&Calcola" showed (or would have shown when quiet).
    const QList<int> &LastMessageIds() const { return m_lastMessages; }

    CEditHNum *m_pPower, *m_pRise;                                   // 1183 1190
    CDAOCombo *m_pModel, *m_pStages, *m_pElement, *m_pFrame, *m_pThermostat; // 1044 1182 1243 1244 1162
    QPushButton *m_pCalcola;                                         // 1045

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    CBatteriaElettricaSect *Heater() const;
    bool Quiet() const;
    void ResetPrices();

    CZolvaDoc *m_pDoc;
    std::map<int, QWidget *> m_controls;
    bool m_bMessages = true;
    bool m_bFilling = false;
    QList<int> m_lastMessages;
};
