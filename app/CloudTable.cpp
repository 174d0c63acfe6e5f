/*
 * Gives the Table and Blob clients a component-like face: settings and a current entity are held
 * in the object, and methods return 0 or an error code with a text beside it. For a table,
 * GetEntity, InsertEntity or SelectEntity sets the current entity, AddProperty changes it in
 * memory, and UpdateEntity writes it back whole. QueryEntities fills a separate result list from
 * which SelectEntity copies. Each request builds a fresh client from the present settings, so a
 * changed setting takes effect with the next request.
 */
#include "app/CloudTable.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace {

// Seeing this exact name in a table listing is what sets m_bTableFound, which CCloudManager
// reports as being connected.
const QString kRemoteOfferTable = QStringLiteral("REMOTEOFFERZOLVA");
const QString kQueryString = QStringLiteral("QueryString=");

// A setting that names the protocols: only TLS 1.2 (and what follows it)
// is ever allowed.
int ProtocolsSetting(const QString &value, std::optional<QSslConfiguration> &ssl)
{
    // The value must be this one name, in upper or lower case; a list such as "TLS1.2,TLS1.1" is
    // refused.
    if (value.compare(QLatin1String("TLS1.2"), Qt::CaseInsensitive) != 0)
        return zolva::cloud::kRefused;
    // Starts from Qt's defaults only when nothing is set yet, so other TLS settings made earlier
    // are kept.
    if (!ssl)
        ssl = QSslConfiguration::defaultConfiguration();
    ssl->setProtocol(QSsl::TlsV1_2OrLater);
    return 0;
}

// Text has no type name because a JSON string needs no annotation. The question mark stands for an
// unknown type, which AddProperty refuses before it could be stored.
QString EdmType(int type)
{
    switch (type) {
    case kCloudDateTime: return QStringLiteral("Edm.DateTime");
    case kCloudDouble: return QStringLiteral("Edm.Double");
    case kCloudInt32: return QStringLiteral("Edm.Int32");
    case kCloudText: return QString();
    }
    return QStringLiteral("?");
}

QByteArray JsonString(const QString &text)
{
    // Qt's JSON documents hold only arrays or objects, so the text is wrapped in an array and the
    // two brackets are cut off again. The quotes and escapes of the string remain.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A number or a truth value written as it stands (the text a caller gave,
// "1234.50", stays as it is); anything else as a JSON string.
bool IsJsonLiteral(const QString &text)
{
    // Parsing inside brackets shows whether the text is exactly one value: "1,2" gives two and is
    // turned down. "+5" passes as an integer in AddProperty but is not JSON, so UpdateEntity sends
    // it quoted.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]");
    if (!doc.isArray() || doc.array().size() != 1)
        return false;
    const QJsonValue v = doc.array().at(0);
    return v.isDouble() || v.isBool();
}

} // namespace

MyTable::MyTable(const QString &account, const QString &accessKey) : m_account(account), m_key(accessKey)
{
    ProtocolsSetting(QStringLiteral("TLS1.2"), m_ssl);
}

void MyTable::Reset()
{
    // Saved first, because the assignment below overwrites the whole object.
    const bool found = m_bTableFound;
    const QString lastError = m_strLastError;
    *this = MyTable();
    // The found flag and the typed setters' text are the wrapper's, not the component's.
    m_bTableFound = found;
    m_strLastError = lastError;
}

int MyTable::Refuse(const QString &why)
{
    m_errorText = why;
    return zolva::cloud::kRefused;
}

// Never returns 0, so callers that test for a nonzero code notice a failure even if its code was
// not filled in.
int MyTable::Failed(const zolva::cloud::Failure &failure)
{
    m_errorText = failure.text;
    return failure.code != 0 ? failure.code : zolva::cloud::kNoAnswer;
}

int MyTable::Config(const QString &setting)
{
    // Tested before the search for an equals sign, since a query contains such signs itself.
    // Everything after the prefix is kept as it is and must already be encoded for an address.
    if (setting.startsWith(kQueryString)) {
        m_query = setting.mid(kQueryString.size());
        return Done();
    }
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    if (eq > 0 && setting.left(eq).trimmed().compare(QLatin1String("SSLEnabledProtocols"), Qt::CaseInsensitive) == 0) {
        if (ProtocolsSetting(setting.mid(eq + 1).trimmed(), m_ssl) != 0)
            return Refuse(QStringLiteral("protocols other than TLS 1.2 are not allowed"));
        return Done();
    }
    return Refuse(QStringLiteral("unknown setting"));
}

int MyTable::SetTableName(const QString &name)
{
    // One letter and 2 to 62 more characters make 3 to 63 in all. The name is later put into the
    // request path without encoding. A refused name leaves the earlier one in force.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9]{2,62}$"));
    if (!valid.match(name).hasMatch())
        return Refuse(QStringLiteral("invalid table name"));
    m_table = name;
    return Done();
}

zolva::cloud::CTableClient MyTable::Client() const
{
    // An endpoint set on the object wins over the deployment setting and the account's public
    // address.
    zolva::cloud::CTableClient client(m_account, m_key, m_endpoint.isEmpty() ? zolva::cloud::TableEndpoint(m_account) : m_endpoint);
    client.SetKeepAlive(m_keepAlive);
    if (m_ssl)
        client.SetSslConfiguration(*m_ssl);
    return client;
}

// Turns one JSON entity into keys and a property list. Qt keeps the members of a JSON object
// sorted by name, so property indexes follow the names and not the order in the answer.
MyTable::Entity MyTable::EntityOf(const QJsonObject &json)
{
    Entity entity;
    entity.partition = json.value(QStringLiteral("PartitionKey")).toString();
    // An empty row key is a legal key, so a missing one is kept apart as no value; UpdateEntity
    // refuses an entity without it.
    if (json.value(QStringLiteral("RowKey")).isString())
        entity.row = json.value(QStringLiteral("RowKey")).toString();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString &name = it.key();
        if (name == QLatin1String("PartitionKey") || name == QLatin1String("RowKey") || name == QLatin1String("Timestamp")
            || name.startsWith(QLatin1String("odata.")) || name.contains(QLatin1String("@odata.")))
            continue;
        Property p;
        p.name = name;
        p.edmType = json.value(name + QStringLiteral("@odata.type")).toString();
        // A JSON null matches none of the cases below and leaves the value unset; UpdateEntity
        // writes it back as null.
        const QJsonValue v = it.value();
        if (v.isString())
            p.value = v.toString();
        else if (v.isBool()) {
            p.value = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            p.edmType = QStringLiteral("Edm.Boolean");
        } else if (v.isDouble()) {
            const double d = v.toDouble();
            // Whole numbers within the 32-bit range are written without a fraction. Unannotated,
            // 12 becomes Edm.Int32 with "12" and 12.5 Edm.Double with "12.5"; an annotated type is
            // kept. The 17 digits for other numbers are enough to read back the same double.
            const bool whole = std::floor(d) == d && std::fabs(d) <= 2147483647.0;
            if (p.edmType.isEmpty())
                p.edmType = whole ? QStringLiteral("Edm.Int32") : QStringLiteral("Edm.Double");
            p.value = whole ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
        }
        entity.properties << p;
    }
    return entity;
}

// The current entity is replaced only on success; after a failure the previous one is still in
// place.
int MyTable::GetEntity(const QString &partition, const QString &row)
{
    if (m_table.isEmpty())
        return Refuse(QStringLiteral("no table name"));
    // Counted after the refusal check, so calls that send nothing are left out. Further pages of a
    // listing are not counted separately.
    ++m_requests;
    zolva::cloud::Failure failure;
    const auto body = Client().GetEntity(m_table, partition, row, &failure);
    if (!body)
        return Failed(failure);
    m_entity = EntityOf(QJsonDocument::fromJson(*body).object());
    return Done();
}

int MyTable::InsertEntity(const QString &partition, const QString &row)
{
    if (m_table.isEmpty())
        return Refuse(QStringLiteral("no table name"));
    ++m_requests;
    zolva::cloud::Failure failure;
    if (!Client().InsertEntity(m_table, partition, row, &failure))
        return Failed(failure);
    // The new current entity has no properties yet, ready for AddProperty and a closing
    // UpdateEntity.
    m_entity = Entity{partition, row, {}};
    return Done();
}

// Works in memory only; nothing reaches the service before UpdateEntity. The text is checked
// against its type but stored as given, so "1234.50" keeps its last zero.
int MyTable::AddProperty(const QString &name, int type, const QString &value)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,254}$"));
    // These names belong to the entity itself and would clash with the members that UpdateEntity
    // writes or the service maintains.
    if (!identifier.match(name).hasMatch() || name == QLatin1String("PartitionKey") || name == QLatin1String("RowKey")
        || name == QLatin1String("Timestamp"))
        return Refuse(QStringLiteral("invalid property name"));
    const QString edm = EdmType(type);
    bool ok = true;
    // Qt also reads "inf" and "nan" as doubles, which JSON cannot express, hence the test for a
    // finite number. The conversion sets ok before the right side of && reads it.
    if (type == kCloudDouble)
        ok = std::isfinite(value.toDouble(&ok)) && ok;
    else if (type == kCloudInt32)
        value.toInt(&ok);
    else if (type == kCloudDateTime)
        ok = QDateTime::fromString(value, Qt::ISODate).isValid();
    else if (type != kCloudText)
        ok = false;
    if (!ok)
        return Refuse(QStringLiteral("invalid value of property %1").arg(name));
    // A known name is overwritten where it stands, so its index does not change. Names are
    // compared with case.
    for (Property &p : m_entity.properties)
        if (p.name == name) {
            p = Property{name, edm, value};
            return Done();
        }
    m_entity.properties << Property{name, edm, value};
    return Done();
}

// Sends the complete entity as a replacement, so properties that are not in the current entity are
// lost in the table. Load the entity first when only some of them are to change.
int MyTable::UpdateEntity()
{
    if (m_table.isEmpty() || !m_entity.row)
        return Refuse(QStringLiteral("no current entity"));
    // Written by hand: a number keeps the text it was given.
    QByteArray json = "{\"PartitionKey\":" + JsonString(m_entity.partition) + ",\"RowKey\":" + JsonString(*m_entity.row);
    for (const Property &p : m_entity.properties) {
        json += "," + JsonString(p.name) + ":";
        // Number and truth types go out bare when their text is valid JSON: Price with "1234.50"
        // is written as 1234.50. Other types stay strings, among them 64-bit integers, which the
        // service also sends as strings.
        if (!p.value)
            json += "null";
        else if ((p.edmType == QLatin1String("Edm.Double") || p.edmType == QLatin1String("Edm.Int32")
                  || p.edmType == QLatin1String("Edm.Boolean"))
                 && IsJsonLiteral(*p.value))
            json += p.value->toUtf8();
        else
            json += JsonString(*p.value);
        // The annotation tells the service the type that the JSON form does not show, for example
        // that a string is an Edm.DateTime.
        if (!p.edmType.isEmpty())
            json += "," + JsonString(p.name + QStringLiteral("@odata.type")) + ":" + JsonString(p.edmType);
    }
    json += "}";
    ++m_requests;
    zolva::cloud::Failure failure;
    if (!Client().UpdateEntity(m_table, m_entity.partition, *m_entity.row, json, &failure))
        return Failed(failure);
    return Done();
}

int MyTable::QueryEntities()
{
    if (m_table.isEmpty())
        return Refuse(QStringLiteral("no table name"));
    ++m_requests;
    zolva::cloud::Failure failure;
    const auto entities = Client().QueryEntities(m_table, m_query, &failure);
    // Cleared before the result is checked, so a failed query leaves no old entities for
    // SelectEntity. The current entity is untouched.
    m_found.clear();
    if (!entities)
        return Failed(failure);
    for (const QJsonObject &e : *entities)
        m_found << EntityOf(e);
    return Done();
}

int MyTable::SelectEntity(int index)
{
    if (index < 0 || index >= m_found.size())
        return Refuse(QStringLiteral("no entity %1 in the last query").arg(index));
    // A copy: later AddProperty calls do not alter the query's results.
    m_entity = m_found[index];
    return Done();
}

QString MyTable::PropertyName(int index) const { return index >= 0 && index < m_entity.properties.size() ? m_entity.properties[index].name : QString(); }

// No value means either an index out of range or a property that is null; PropertyName tells them
// apart.
std::optional<QString> MyTable::PropertyValue(int index) const
{
    if (index < 0 || index >= m_entity.properties.size())
        return std::nullopt;
    return m_entity.properties[index].value;
}

// Succeeds whether or not the remote-offer table is among the names. The flag is only ever set
// here, so a caller that wants a fresh answer must clear it before.
int MyTable::ListTables()
{
    ++m_requests;
    zolva::cloud::Failure failure;
    const auto names = Client().QueryTables(&failure);
    if (!names)
        return Failed(failure);
    for (const QString &name : *names)
        OnTableListed(name);
    return Done();
}

int MyTable::OnTableListed(const QString &tableName)
{
    if (tableName == kRemoteOfferTable)
        m_bTableFound = true;
    return 0;
}

int MyTable::AddDoubleProperty(const QString &name, double value)
{
    // Rounded to two decimals: 1234.5 becomes "1234.50". The 19 characters include sign and point,
    // which leaves a positive number 16 digits before the point.
    const QString text = QString::asprintf("%.2f", value);
    int code = text.size() > 19 ? Refuse(QStringLiteral("%1 is longer than 19 characters").arg(text.left(40)))
                                : AddProperty(name, kCloudDouble, text);
    // Success does not clear the text, so after a series of typed setters it still shows that one
    // of them failed.
    if (code != 0)
        m_strLastError = QString::asprintf("Error [%i]: %s\n", code, qPrintable(m_errorText));
    return code;
}

int MyTable::AddIntProperty(const QString &name, int value)
{
    const int code = AddProperty(name, kCloudInt32, QString::asprintf("%d", value));
    if (code != 0)
        m_strLastError = QString::asprintf("Error [%i]: %s\n", code, qPrintable(m_errorText));
    return code;
}

void MyBlob::Reset() { *this = MyBlob(); }

// Only the protocol setting is known here, and a refused protocol gets the same text as an unknown
// name.
int MyBlob::Config(const QString &setting)
{
    const qsizetype eq = setting.indexOf(QLatin1Char('='));
    if (eq > 0 && setting.left(eq).trimmed().compare(QLatin1String("SSLEnabledProtocols"), Qt::CaseInsensitive) == 0
        && ProtocolsSetting(setting.mid(eq + 1).trimmed(), m_ssl) == 0) {
        m_errorText.clear();
        return 0;
    }
    m_errorText = QStringLiteral("unknown setting");
    return zolva::cloud::kRefused;
}

zolva::cloud::CBlobClient MyBlob::Client() const
{
    zolva::cloud::CBlobClient client(m_account, m_key, m_endpoint.isEmpty() ? zolva::cloud::BlobEndpoint(m_account) : m_endpoint);
    client.SetKeepAlive(m_keepAlive);
    if (m_ssl)
        client.SetSslConfiguration(*m_ssl);
    return client;
}

int MyBlob::Failed(const zolva::cloud::Failure &failure)
{
    m_errorText = failure.text;
    return failure.code != 0 ? failure.code : zolva::cloud::kNoAnswer;
}

int MyBlob::CreateContainer()
{
    zolva::cloud::Failure failure;
    if (!Client().CreateContainer(m_container, &failure))
        return Failed(failure);
    m_errorText.clear();
    return 0;
}

// Uploads the file named by m_localFile under the given blob name. The file is read into memory as
// a whole, and an unreadable one is refused before any request.
int MyBlob::PutBlob(const QString &name)
{
    QFile file(m_localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorText = QStringLiteral("cannot read %1").arg(m_localFile);
        return zolva::cloud::kRefused;
    }
    zolva::cloud::Failure failure;
    if (!Client().PutBlob(m_container, name, file.readAll(), &failure))
        return Failed(failure);
    m_errorText.clear();
    return 0;
}

int MyBlob::ListBlobs()
{
    zolva::cloud::Failure failure;
    // Emptied first, so after a failure the list is empty and does not show the blobs of an
    // earlier call.
    m_blobs.clear();
    const auto names = Client().ListBlobs(m_container, &failure);
    if (!names)
        return Failed(failure);
    m_blobs = *names;
    m_errorText.clear();
    return 0;
}
