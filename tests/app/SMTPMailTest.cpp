// The kit's mail class against a fake SMTP server of the test on the
// loopback, with a certificate only the test trusts: the message and its
// attachment as the server receives them, credentials only inside TLS, and
// settings or messages refused before any connection.

#include "app/SMTPMail.h"
#include "support/TempDir.h"
#include "support/TestCertificate.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <thread>

namespace {

using zolva::test::TestCertificate;

// What the fake server was told in one session.
struct SmtpSession {
    bool connected = false;
    bool authInsideTls = false;
    std::optional<std::pair<QString, QString>> auth; // user, password
    QString mailFrom;
    QStringList recipients;
    QByteArray data; // the message, dot-stuffing undone
};

class SslServer : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

// Serves one SMTP session in a thread of its own, blocking.
class FakeSmtpServer {
public:
    FakeSmtpServer(const TestCertificate &cert, bool offerStartTls, QString user, QString password)
        : m_cert(cert), m_startTls(offerStartTls), m_user(std::move(user)), m_password(std::move(password))
    {
        std::promise<int> port;
        std::future<int> listening = port.get_future();
        // The thread owns the promise: the shared state outlives set_value().
        m_thread = std::thread([this](std::promise<int> owned) { Run(owned); }, std::move(port));
        m_port = listening.get();
    }
    ~FakeSmtpServer() { Finish(); }

    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // Waits for the session's end.
    const SmtpSession &Finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_session;
    }

private:
    void Run(std::promise<int> &port)
    {
        SslServer server;
        port.set_value(server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0);
        if (!server.waitForNewConnection(15000))
            return;
        auto *s = static_cast<QSslSocket *>(server.nextPendingConnection());
        m_session.connected = true;
        s->setLocalCertificate(m_cert.certificates.first());
        s->setPrivateKey(m_cert.keyFile, QSsl::Ec);
        bool tls = false;
        auto send = [s](const QByteArray &line) {
            s->write(line + "\r\n");
            s->waitForBytesWritten(5000);
        };
        auto readLine = [s]() -> std::optional<QByteArray> {
            while (!s->canReadLine())
                if (!s->waitForReadyRead(10000))
                    return std::nullopt;
            return s->readLine().chopped(2);
        };
        send("220 fake ESMTP");
        while (const auto line = readLine()) {
            const QByteArray verb = line->left(line->indexOf(' ') < 0 ? line->size() : line->indexOf(' ')).toUpper();
            if (verb == "EHLO") {
                send("250-fake");
                if (m_startTls && !tls)
                    send("250-STARTTLS");
                send("250 AUTH PLAIN");
            } else if (verb == "STARTTLS") {
                send("220 ready");
                s->startServerEncryption();
                if (!s->waitForEncrypted(10000))
                    return;
                tls = true;
            } else if (verb == "AUTH") {
                QByteArray initial = line->mid(11).trimmed();
                if (initial.isEmpty()) {
                    send("334 ");
                    initial = readLine().value_or(QByteArray());
                }
                const QList<QByteArray> parts = QByteArray::fromBase64(initial).split('\0');
                m_session.auth = {QString::fromUtf8(parts.value(1)), QString::fromUtf8(parts.value(2))};
                m_session.authInsideTls = tls;
                send(m_session.auth == std::pair{m_user, m_password} ? "235 accepted" : "535 5.7.8 Authentication failed");
            } else if (verb == "MAIL") {
                m_session.mailFrom = QString::fromUtf8(line->mid(10));
                send("250 ok");
            } else if (verb == "RCPT") {
                m_session.recipients << QString::fromUtf8(line->mid(8));
                send("250 ok");
            } else if (verb == "DATA") {
                send("354 go on");
                while (const auto data = readLine()) {
                    if (*data == ".")
                        break;
                    m_session.data += (data->startsWith('.') ? data->mid(1) : *data) + "\r\n";
                }
                send("250 queued");
            } else if (verb == "QUIT") {
                send("221 bye");
                return;
            } else {
                send("502 not here");
            }
        }
    }

    TestCertificate m_cert;
    bool m_startTls;
    QString m_user, m_password;
    int m_port = 0;
    SmtpSession m_session;
    std::thread m_thread;
};

QByteArray QuotedPrintableDecoded(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else {
            out += QByteArray::fromHex(text.mid(i + 1, 2));
            i += 2;
        }
    }
    return out;
}

// The parts of a multipart message: each part's headers and body.
QList<std::pair<QByteArray, QByteArray>> Parts(const QByteArray &message)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("boundary=\"?([^\";\r\n]+)")).match(QString::fromLatin1(message));
    if (!m.hasMatch())
        return {};
    const QByteArray boundary = "--" + m.captured(1).toLatin1();
    QList<std::pair<QByteArray, QByteArray>> parts;
    const QList<QByteArray> chunks = message.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray &chunk : chunks) {
        if (chunk.startsWith(boundary)) {
            if (inside) {
                const qsizetype blank = current.indexOf("\r\n\r\n");
                parts.append({current.left(blank), current.mid(blank + 4).chopped(2)});
            }
            current.clear();
            inside = true;
        } else if (inside) {
            current += chunk + '\n';
        }
    }
    return parts;
}

class SMTPMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(zolva::test::MakeTestCertificate(m_dir.path(), &m_cert, &error)) << qPrintable(error);
    }
    zolva::test::TempDir m_dir;
    TestCertificate m_cert;
};

TEST_F(SMTPMailTest, MessageAndAttachmentDeliveredOverStartTls)
{
    FakeSmtpServer server(m_cert, true, QStringLiteral("utente"), QStringLiteral("segreta è"));
    const QString attached = m_dir.file(QStringLiteral("offerta 12.txp"));
    static const char kBytes[] = "\xff\xfe[\0I\0D\0]\0\n\0.\r\n.\0";
    const QByteArray bytes(kBytes, sizeof kBytes - 1);
    QFile file(attached);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    SMTPMail mail;
    EXPECT_TRUE(mail.SetMailSettings(server.Address(), QStringLiteral("utente"), QStringLiteral("segreta è"),
                                     QStringLiteral("offerte@example.test")));
    EXPECT_EQ(mail.MailServer(), server.Address());
    EXPECT_EQ(mail.User(), QStringLiteral("utente"));
    EXPECT_EQ(mail.From(), QStringLiteral("offerte@example.test"));
    mail.SetTrustedCertificates(m_cert.certFile);
    mail.SetSendTo(QStringLiteral("uno@example.test; due@example.test"));
    const QString subject = QStringLiteral("Offerta 12/2026: è pronta, con l'allegato che il cliente ha chiesto ieri");
    mail.SetSubject(subject);
    mail.SetMessageText(QStringLiteral("riga 1\r\n.riga con un punto\nriga è\n"));
    mail.AddAttachment(attached);
    ASSERT_EQ(mail.Send(), 0) << qPrintable(mail.ErrorText());
    EXPECT_TRUE(mail.ErrorText().isEmpty());

    const SmtpSession &session = server.Finish();
    ASSERT_TRUE(session.auth.has_value());
    EXPECT_TRUE(session.authInsideTls);
    EXPECT_EQ(*session.auth, (std::pair{QStringLiteral("utente"), QStringLiteral("segreta è")}));
    EXPECT_EQ(session.mailFrom, QStringLiteral("<offerte@example.test>"));
    EXPECT_EQ(session.recipients, (QStringList{QStringLiteral("<uno@example.test>"), QStringLiteral("<due@example.test>")}));

    const QByteArray &data = session.data;
    EXPECT_TRUE(data.contains("\r\nFrom: offerte@example.test\r\n") || data.startsWith("From: offerte@example.test\r\n")) << data.constData();
    EXPECT_TRUE(data.contains("To: uno@example.test, due@example.test\r\n")) << data.constData();
    const QRegularExpressionMatch header =
        QRegularExpression(QStringLiteral("(?m)^Subject: (.*)\r$")).match(QString::fromLatin1(data));
    ASSERT_TRUE(header.hasMatch());
    QByteArray decoded;
    for (const QString &word : header.captured(1).split(QLatin1Char(' '))) {
        ASSERT_TRUE(word.startsWith(QStringLiteral("=?UTF-8?B?")) && word.endsWith(QStringLiteral("?="))) << qPrintable(word);
        ASSERT_LE(word.size(), 75);
        decoded += QByteArray::fromBase64(word.mid(10, word.size() - 12).toLatin1());
    }
    EXPECT_EQ(QString::fromUtf8(decoded), subject);

    const auto parts = Parts(data);
    ASSERT_EQ(parts.size(), 2) << data.constData();
    EXPECT_TRUE(parts[0].first.contains("charset=UTF-8"));
    EXPECT_EQ(QString::fromUtf8(QuotedPrintableDecoded(parts[0].second)),
              QStringLiteral("riga 1\r\n.riga con un punto\r\nriga è\r\n"));
    EXPECT_TRUE(parts[1].first.contains("filename=\"offerta 12.txp\"")) << parts[1].first.constData();
    EXPECT_EQ(QByteArray::fromBase64(parts[1].second), bytes);
}

TEST_F(SMTPMailTest, NoCredentialsOutsideTls)
{
    struct Case {
        const char *name;
        bool startTls;
        bool trusted;
        QString password;
        int code;
    };
    const Case cases[] = {
        {"the server offers no STARTTLS", false, true, QStringLiteral("segreta"), FileMailer::kNoAnswer},
        {"a certificate nobody trusts", true, false, QStringLiteral("segreta"), FileMailer::kNoAnswer},
        {"a wrong password", true, true, QStringLiteral("sbagliata"), 535},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSmtpServer server(m_cert, c.startTls, QStringLiteral("utente"), QStringLiteral("segreta"));
        SMTPMail mail;
        mail.SetMailSettings(server.Address(), QStringLiteral("utente"), c.password, QStringLiteral("offerte@example.test"));
        if (c.trusted)
            mail.SetTrustedCertificates(m_cert.certFile);
        mail.SetSendTo(QStringLiteral("uno@example.test"));
        mail.SetMessageText(QStringLiteral("testo"));
        EXPECT_EQ(mail.Send(), c.code) << qPrintable(mail.ErrorText());
        EXPECT_FALSE(mail.ErrorText().isEmpty());
        EXPECT_FALSE(mail.ErrorText().contains(c.password));
        const SmtpSession &session = server.Finish();
        EXPECT_TRUE(session.connected);
        EXPECT_EQ(session.auth.has_value(), c.code == 535);
        EXPECT_TRUE(session.mailFrom.isEmpty());
        EXPECT_TRUE(session.data.isEmpty());
    }
}

TEST_F(SMTPMailTest, RefusedBeforeAnyConnection)
{
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(listener.serverPort());
    struct Case {
        const char *name;
        QString server, from, to, subject, attachment;
    };
    const QString from = QStringLiteral("offerte@example.test");
    const QString to = QStringLiteral("uno@example.test");
    const Case cases[] = {
        {"no server", QString(), from, to, QString(), QString()},
        {"another protocol", QStringLiteral("ftp://") + address, from, to, QString(), QString()},
        {"credentials in the server's address", QStringLiteral("smtp://u:p@") + address, from, to, QString(), QString()},
        {"a path after the server", address + QStringLiteral("/x"), from, to, QString(), QString()},
        {"a sender that is no address", address, QStringLiteral("offerte"), to, QString(), QString()},
        {"a command in the sender", address, from + QStringLiteral(">\r\nRCPT TO:<altro@example.test"), to, QString(), QString()},
        {"no recipient", address, from, QStringLiteral(" ; "), QString(), QString()},
        {"one recipient that is no address", address, from, to + QStringLiteral(", altro"), QString(), QString()},
        {"a header in the subject", address, from, to, QStringLiteral("Offerta\r\nBcc: altro@example.test"), QString()},
        {"a missing attachment", address, from, to, QString(), QStringLiteral("/nonexistent/offerta.txp")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SMTPMail mail;
        mail.SetMailSettings(c.server, QStringLiteral("utente"), QStringLiteral("segreta"), c.from);
        mail.SetSendTo(c.to);
        mail.SetSubject(c.subject);
        if (!c.attachment.isEmpty())
            mail.AddAttachment(c.attachment);
        EXPECT_EQ(mail.Send(), FileMailer::kRefused);
        EXPECT_FALSE(mail.ErrorText().isEmpty());
        EXPECT_FALSE(mail.ErrorText().contains(QStringLiteral("segreta")));
        EXPECT_FALSE(listener.waitForNewConnection(50));
    }
}

} // namespace
