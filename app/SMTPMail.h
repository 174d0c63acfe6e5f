#pragma once

// The mail class of the cloud client's kit: a mailer holding its settings
// as text properties and sending one message with files attached through
// libcurl's SMTP client, and the subclass that sets four of its settings at
// once. The program never creates one.
//
// Whoever sends takes the server, user, password and sender from its
// settings; the password is never logged, shown or kept anywhere else. The
// message goes over TLS only (implicit for "smtps://", STARTTLS demanded
// otherwise), with TLS 1.2 as the floor and the server's certificate
// checked, so the credentials never cross the network in the clear.

#include <QString>
#include <QStringList>

// The kit's mail component.
class FileMailer {
public:
    // Codes of Send() that are not the server's reply codes.
    static constexpr int kNoAnswer = -1; // no connection, TLS refused, timed out
    static constexpr int kRefused = -2;  // settings or message refused before connecting

    virtual ~FileMailer() = default;

    // "host", "host:port", "smtp://host[:port]" (STARTTLS) or
    // "smtps://host[:port]".
    QString MailServer() const { return m_mailServer; }
    QString User() const { return m_user; }
    QString Password() const { return m_password; }
    QString From() const { return m_from; }
    void SetMailServer(const QString &server) { m_mailServer = server; }
    void SetUser(const QString &user) { m_user = user; }
    void SetPassword(const QString &password) { m_password = password; }
    void SetFrom(const QString &from) { m_from = from; }

    // Addresses separated by "," or ";".
    void SetSendTo(const QString &to) { m_sendTo = to; }
    void SetSubject(const QString &subject) { m_subject = subject; }
    void SetMessageText(const QString &text) { m_text = text; }
    void AddAttachment(const QString &path) { m_attachments << path; }
    void ClearAttachments() { m_attachments.clear(); }
    // PEM file of the authorities the server's certificate is checked
    // against; empty: the system's.
    void SetTrustedCertificates(const QString &pemFile) { m_caFile = pemFile; }

    // 0 when the server took the message; else the server's reply code
    // (4xx, 5xx) or one of the codes above, with ErrorText().
    int Send();
    QString ErrorText() const { return m_errorText; }

private:
    int Refuse(const QString &why);

    QString m_mailServer, m_user, m_password, m_from;
    QString m_sendTo, m_subject, m_text, m_caFile;
    QStringList m_attachments;
    QString m_errorText;
};

class SMTPMail : public FileMailer {
public:
    // Server, user, password and sender, in this order.
    bool SetMailSettings(const QString &server, const QString &user, const QString &password, const QString &from);

    QStringList m_lstTexts;
};
