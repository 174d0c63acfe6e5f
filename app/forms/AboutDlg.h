#pragma once

// The about box (dialog 100): the release, the edition's names, the
// versions of the calculation libraries, and the button that registers the
// program with the order-configuration system.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class CZolvaApp;

struct AboutBoxContent {
    QString caption;
    QString release;        // static 1156
    QString firmName;       // static 1177
    QString ownerLine;      // static 1252
    QString creditLine;     // static 1345
    QString contactAddress; // drawn beside the picture (brand key BRAND_CONTACT)
    QList<QPair<QString, QString>> libraries; // group name, version text
    bool registrationButton = true;            // button 1080
};

// What the box shows for the running program (its own file `programFile`).
AboutBoxContent AboutBoxContentOf(const CZolvaApp &app, const QString &programFile);

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(const AboutBoxContent &content, QWidget *parent = nullptr);

    // Button 1080. There is no order-configuration service to talk to here,
    // so it answers as when the service cannot be reached.
    void RegisterWithQuadrel();
};
