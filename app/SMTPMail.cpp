#include "app/SMTPMail.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <optional>

namespace {

constexpr long kConnectTimeoutS = 20;
// A transfer that moves nothing for this long is given up.
constexpr long kStallTimeoutS = 20;

struct CurlDeleter {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
template <typename T> using CurlPtr = std::unique_ptr<T, CurlDeleter>;

// local@domain alone: nothing an SMTP command or a header could be split on.
bool IsAddress(const QString &address)
{
    static const QRegularExpression re(QStringLiteral(R"(^[^\s<>()\[\],;:"@\\]+@[^\s<>()\[\],;:"@\\]+$)"));
    return re.match(address).hasMatch();
}

bool HasControl(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

std::optional<QUrl> ServerUrl(QString server)
{
    server = server.trimmed();
    if (!server.contains(QStringLiteral("://")))
        server.prepend(QStringLiteral("smtp://"));
    QUrl url(server, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps")) || url.host().isEmpty()
        || !url.userInfo().isEmpty() || !(url.path().isEmpty() || url.path() == QLatin1String("/")) || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    url.setPath(QString());
    return url;
}

// RFC 2047 encoded words where the subject is not plain ASCII.
QByteArray EncodedSubject(const QString &subject)
{
    bool ascii = true;
    for (const QChar c : subject)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return subject.toLatin1();
    QByteArray out;
    QByteArray word;
    auto flush = [&] {
        if (word.isEmpty())
            return;
        if (!out.isEmpty())
            out += ' ';
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
        word.clear();
    };
    // Each word under the 75-character limit, never splitting a character.
    for (qsizetype i = 0; i < subject.size(); ++i) {
        const qsizetype n = subject.at(i).isHighSurrogate() && i + 1 < subject.size() ? 2 : 1;
        const QByteArray bytes = subject.mid(i, n).toUtf8();
        if (word.size() + bytes.size() > 45)
            flush();
        word += bytes;
        i += n - 1;
    }
    flush();
    return out;
}

QByteArray CrLf(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.toUtf8().replace("\n", "\r\n");
}

} // namespace

int FileMailer::Refuse(const QString &why)
{
    m_errorText = why;
    return kRefused;
}

int FileMailer::Send()
{
    const std::optional<QUrl> url = ServerUrl(m_mailServer);
    if (!url)
        return Refuse(QStringLiteral("Not a mail server: \"%1\"").arg(m_mailServer));
    if (!IsAddress(m_from))
        return Refuse(QStringLiteral("Not a sender address: \"%1\"").arg(m_from));
    QStringList to;
    for (const QString &part : m_sendTo.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString address = part.trimmed();
        if (!IsAddress(address))
            return Refuse(QStringLiteral("Not a recipient address: \"%1\"").arg(address));
        to << address;
    }
    if (to.isEmpty())
        return Refuse(QStringLiteral("No recipient"));
    if (HasControl(m_subject))
        return Refuse(QStringLiteral("A line break in the subject"));
    if (HasControl(m_user) || HasControl(m_password))
        return Refuse(QStringLiteral("A control character in the user or the password"));
    for (const QString &file : m_attachments)
        if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
            return Refuse(QStringLiteral("Cannot read the attachment \"%1\"").arg(file));

    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const CurlPtr<CURL> curl(curl_easy_init());
    if (!curl)
        return Refuse(QStringLiteral("The mail client cannot start"));

    const QByteArray urlText = url->toEncoded();
    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const QByteArray caFile = QFile::encodeName(m_caFile);
    const QByteArray from = m_from.toUtf8();
    const QByteArray envelopeFrom = '<' + from + '>';

    curl_slist *rawRecipients = nullptr;
    for (const QString &address : to)
        rawRecipients = curl_slist_append(rawRecipients, ('<' + address.toUtf8() + '>').constData());
    const CurlPtr<curl_slist> recipients(rawRecipients);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray domain = from.mid(from.indexOf('@') + 1);
    const QByteArray headerLines[] = {
        "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss '+0000'")).toLatin1(),
        "From: " + from,
        "To: " + to.join(QStringLiteral(", ")).toUtf8(),
        "Subject: " + EncodedSubject(m_subject),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain + '>',
        "MIME-Version: 1.0",
    };
    curl_slist *rawHeaders = nullptr;
    for (const QByteArray &line : headerLines)
        rawHeaders = curl_slist_append(rawHeaders, line.constData());
    const CurlPtr<curl_slist> headers(rawHeaders);

    const CurlPtr<curl_mime> mime(curl_mime_init(curl.get()));
    const QByteArray body = CrLf(m_text);
    curl_mimepart *text = curl_mime_addpart(mime.get());
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const QString &file : m_attachments) {
        curl_mimepart *part = curl_mime_addpart(mime.get());
        curl_mime_filedata(part, QFile::encodeName(file).constData());
        curl_mime_type(part, "application/octet-stream");
        curl_mime_encoder(part, "base64");
    }

    char error[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // TLS or nothing: STARTTLS is demanded of a plain connection.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!m_caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, envelopeFrom.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallTimeoutS);

    const CURLcode result = curl_easy_perform(c);
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    if (result == CURLE_OK) {
        m_errorText.clear();
        return 0;
    }
    m_errorText = QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
    if (reply >= 400) {
        m_errorText = QStringLiteral("%1 %2").arg(reply).arg(m_errorText);
        return int(reply);
    }
    return kNoAnswer;
}

bool SMTPMail::SetMailSettings(const QString &server, const QString &user, const QString &password, const QString &from)
{
    SetMailServer(server);
    SetUser(user);
    SetPassword(password);
    SetFrom(from);
    return true;
}
