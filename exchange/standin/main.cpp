// A stand-in for the order-configuration system's service, for tests and
// the demo: it owns its bus name and answers Register, GetStatus and Import
// as the program expects; an accepted project comes back as a returned
// document beside it, with the quantities changed, handed to the program's
// own Import.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {

// Filled once from the command line in main and copied into the service, so the answers stay the
// same for the whole run.
struct Options {
    QString name;
    bool refuseRegister = false;
    bool refuseImport = false;
    QString status = QStringLiteral("IDLE");
    QString quantityRule; // "+n", "*n" or "=n"
    QStringList extraSets; // "id:name:item=value"
    bool callBackBefore = false;
};

// For a quantity of 3, "+2" gives 5, "*2" gives 6 and "=4" gives 4. An empty rule, a lone sign or
// an unknown sign leaves it unchanged.
int ApplyRule(int quantity, const QString &rule)
{
    if (rule.size() < 2)
        return quantity;
    // Text that is no number converts to 0, so "+x" changes nothing while "*x" and "=x" give 0.
    const int n = rule.mid(1).toInt();
    switch (rule[0].toLatin1()) {
    case '+': return quantity + n;
    case '*': return quantity * n;
    case '=': return n;
    default: return quantity;
    }
}

QString Escape(QString text)
{
    // The ampersand has to go first; later, it would also catch the ones just written and turn
    // "&lt;" into "&amp;lt;".
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return text;
}

// Only the slots marked Q_SCRIPTABLE are reachable on the bus, because main exports the object
// with ExportScriptableSlots.
class Service : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit Service(Options options) : m_options(std::move(options)) {}

public slots:
    // The class id is only logged; the answer depends on the option and on an exact match of the
    // product name.
    Q_SCRIPTABLE int Register(const QString &classId, const QString &product)
    {
        std::fprintf(stderr, "standin: Register %s %s\n", qPrintable(classId), qPrintable(product));
        return !m_options.refuseRegister && product == QLatin1String("PelvaWin") ? 1 : 0;
    }
    Q_SCRIPTABLE QString GetStatus() { return m_options.status; }
    // Answers 1 once the returned document is written, and 0 for a refusal, an unreadable file, a
    // text without a project element or a failed write. The result of the call back does not enter
    // into it.
    Q_SCRIPTABLE int Import(const QString &path)
    {
        std::fprintf(stderr, "standin: Import %s\n", qPrintable(path));
        if (m_options.refuseImport)
            return 0;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return 0;
        QString document = QString::fromUtf8(in.readAll());
        // The tag is left open in the search, so a project element with attributes is found too.
        if (!document.contains(QLatin1String("<VyxProject")))
            return 0;
        // Matches whole numbers without surrounding spaces; an element holding 2.5 is copied as it
        // is.
        static const QRegularExpression quantity(QStringLiteral("<Quantity>(-?[0-9]+)</Quantity>"));
        QString changed;
        qsizetype last = 0;
        // The text is rebuilt piece by piece and the source left alone, so match positions stay
        // right when a number grows, as from 9 to 10 with "+1".
        for (auto it = quantity.globalMatch(document); it.hasNext();) {
            const auto m = it.next();
            changed += document.mid(last, m.capturedStart() - last);
            changed += QStringLiteral("<Quantity>%1</Quantity>").arg(ApplyRule(m.captured(1).toInt(), m_options.quantityRule));
            last = m.capturedEnd();
        }
        // The rest after the last match, or the entire document when there was none.
        changed += document.mid(last);
        QString sets;
        for (const QString &set : m_options.extraSets) {
            const QStringList parts = set.split(QLatin1Char(':'));
            if (parts.size() < 3)
                continue;
            // Only the first two colons separate: "7:Extra:Note=a:b" gives id 7, name Extra, item
            // Note and value "a:b". Without an equals sign the value is empty.
            const QStringList item = parts.mid(2).join(QLatin1Char(':')).split(QLatin1Char('='));
            // The texts are passed in one arg call, so a "%1" inside one of them is not replaced
            // in turn.
            sets += QStringLiteral("\r\n\t<UDFSET UDFApplicationId=\"%1\">\r\n\t\t<Name>%2</Name>\r\n\t\t<UDFItem>\r\n\t\t\t<Name>%3</Name>"
                                   "\r\n\t\t\t<Value>%4</Value>\r\n\t\t</UDFItem>\r\n\t</UDFSET>")
                        .arg(Escape(parts[0]), Escape(parts[1]), Escape(item.value(0)), Escape(item.value(1)));
        }
        // The sets go in just before the closing tag, which must follow a CR LF; otherwise the
        // document stays without them.
        changed.replace(QLatin1String("\r\n</VyxProject>"), sets + QStringLiteral("\r\n</VyxProject>"));
        const QFileInfo info(path);
        // Only the last suffix is dropped: "job.v2.xml" becomes "job.v2.returned.xml" in the same
        // folder, and an earlier file of that name is overwritten.
        const QString returned = info.absolutePath() + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".returned.xml");
        QFile out(returned);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(changed.toUtf8()) < 0)
            return 0;
        // Closed before the call back, so that the program finds the full contents on disk.
        out.close();
        // Called directly, the program gets the call while still waiting for its answer to Import.
        // The zero timer instead fires from the event loop after this slot has returned; it
        // captures the path by value because the local is gone by then.
        if (m_options.callBackBefore)
            CallBack(returned);
        else
            QTimer::singleShot(0, this, [this, returned] { CallBack(returned); });
        return 1;
    }

private:
    // Blocks this process for up to 60 seconds until the program answers. An error or a timeout is
    // only logged.
    void CallBack(const QString &returned)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("PelvaWin.Application"), QStringLiteral("/Application"),
                                                           QStringLiteral("PelvaWin.Application"), QStringLiteral("Import"));
        call << returned;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
        std::fprintf(stderr, "standin: called back: %s\n",
                     reply.type() == QDBusMessage::ReplyMessage ? qPrintable(reply.arguments().value(0).toString())
                                                                : qPrintable(reply.errorMessage()));
    }

    Options m_options;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the order-configuration service"));
    parser.addHelpOption();
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Bus name and interface."), QStringLiteral("name"),
                                  QStringLiteral("Quadrel.VyxService"));
    const QCommandLineOption refuseRegister(QStringLiteral("refuse-register"), QStringLiteral("Refuse the registration."));
    const QCommandLineOption refuseImport(QStringLiteral("refuse-import"), QStringLiteral("Refuse every project."));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("The status to answer."), QStringLiteral("text"),
                                    QStringLiteral("IDLE"));
    const QCommandLineOption quantity(QStringLiteral("quantity"), QStringLiteral("Quantity rule: +n, *n or =n."),
                                      QStringLiteral("rule"));
    const QCommandLineOption extraSet(QStringLiteral("extra-set"), QStringLiteral("A UDF set to add: id:name:item=value."),
                                      QStringLiteral("set"));
    const QCommandLineOption before(QStringLiteral("call-back-before-reply"),
                                    QStringLiteral("Call the program back before Import answers."));
    parser.addOptions({name, refuseRegister, refuseImport, status, quantity, extraSet, before});
    // Ends the process itself on the help option or an unknown one, so the lines below see valid
    // options.
    parser.process(app);

    Options options;
    options.name = parser.value(name);
    options.refuseRegister = parser.isSet(refuseRegister);
    options.refuseImport = parser.isSet(refuseImport);
    options.status = parser.value(status);
    options.quantityRule = parser.value(quantity);
    options.extraSets = parser.values(extraSet);
    options.callBackBefore = parser.isSet(before);

    QDBusConnection bus = QDBusConnection::sessionBus();
    Service service(options);
    // The object is registered before the name, so a client that sees the name also finds the
    // object. The chosen name serves as interface too, and the start fails if the name cannot be
    // had.
    if (!bus.isConnected() || !bus.registerObject(QStringLiteral("/"), options.name, &service, QDBusConnection::ExportScriptableSlots)
        || !bus.registerService(options.name)) {
        std::fprintf(stderr, "standin: cannot own %s on the session bus\n", qPrintable(options.name));
        return 1;
    }
    // Printed once the name is owned, so whoever starts this process can wait for the line before
    // calling.
    std::fprintf(stderr, "standin: ready as %s\n", qPrintable(options.name));
    return app.exec();
}

#include "main.moc"
