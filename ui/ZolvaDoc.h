#pragma once

// The document: the edition's display texts and the running automation
// object. The offer it holds comes with the offer model.

#include <QObject>

class CZolvaDoc : public QObject {
public:
    CZolvaDoc();
};
