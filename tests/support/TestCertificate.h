#pragma once

// A self-signed certificate for 127.0.0.1, made with openssl for the life
// of one test: what a TLS service of the test presents, and what only the
// test's own client is told to trust.

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace zolva::test {

struct TestCertificate {
    QString certFile; // PEM
    QString keyFile;  // PEM, unencrypted
    QList<QSslCertificate> certificates;
};

// Writes cert.pem and key.pem into `folder`. False, with the reason, when
// openssl is missing or fails.
bool MakeTestCertificate(const QString &folder, TestCertificate *made, QString *error);

} // namespace zolva::test
