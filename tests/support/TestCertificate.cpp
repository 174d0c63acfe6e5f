#include "support/TestCertificate.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace zolva::test {

bool MakeTestCertificate(const QString &folder, TestCertificate *made, QString *error)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        *error = QStringLiteral("openssl is not installed");
        return false;
    }
    const QDir dir(folder);
    made->certFile = dir.filePath(QStringLiteral("cert.pem"));
    made->keyFile = dir.filePath(QStringLiteral("key.pem"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                      QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                      QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                      QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                      made->keyFile, QStringLiteral("-out"), made->certFile});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("openssl could not make the certificate: ") + QString::fromLocal8Bit(p.readAll()).right(400);
        return false;
    }
    made->certificates = QSslCertificate::fromPath(made->certFile, QSsl::Pem);
    if (made->certificates.isEmpty()) {
        *error = QStringLiteral("the certificate openssl made cannot be read");
        return false;
    }
    return true;
}

} // namespace zolva::test
