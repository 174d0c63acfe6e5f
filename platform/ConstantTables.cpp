#include "platform/ConstantTables.h"

#include "platform/Helpers.h"

const std::array<PipeConnectionSize, 39> PipeConnectionSizes = {{
    {"18 mm", "18"},
    {"22 mm", "22"},
    {"28 mm", "28"},
    {"35 mm", "35"},
    {"42 mm", "42"},
    {"48 mm", "48"},
    {"54 mm", "54"},
    {"80 mm", "80"},
    {"90 mm", "90"},
    {"108 mm", "108"},
    {"128 mm", "128"},
    {"128 mm", "128"},
    {"1/4", "17.2"},
    {"1/2", "21.3"},
    {"3/4", "26.9"},
    {"1", "33.7"},
    {"1 1/4", "42.4"},
    {"1 1/2", "48.3"},
    {"2", "60.3"},
    {"2 1/2", "76.1"},
    {"3", "88.9"},
    {"4", "114.3"},
    {"5", "141.3"},
    {"6", "168.3"},
    {"60 mm", "60"},
    {"66 mm", "66"},
    {"76 mm", "76"},
    {"2x4", "114.3"},
    {"DN10", "17.2"},
    {"DN15", "21.3"},
    {"DN20", "26.9"},
    {"DN25", "33.7"},
    {"DN32", "42.4"},
    {"DN40", "48.3"},
    {"DN50", "60.3"},
    {"DN65", "76.1"},
    {"DN80", "88.9"},
    {"DN100", "114.3"},
    {"DN125", "141.3"},
}};

const std::array<OfferChildTable, 22> OfferChildTables = {{
    {"OFFERTE_RIGHE", "IDOFFERRIGHE", "1", "0"},
    {"OFFERTA_SEZIONI", "IDOFFERRIGHE", "1", "0"},
    {"EXTRA_GIUNZIONI", "idofferrighe", "2", "0"},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE", "2", "0"},
    {"EXTRA_PREZZI", "IDOFFERTA", "0", "0"},
    {"OFFERTE GLOSSARIO", "IDSEZOFFERTA", "1", "0"},
    {"SEZIONE_ACCESSORI", "IDOFFERRIGHE", "1", "0"},
    {"SEZIONE_BATTELETTRICA", "IDOFFER", "1", "0"},
    {"SEZIONE_BATTERIE", "IDOFFER", "1", "0"},
    {"SEZIONE_BATTERIECOND", "IDOFFER", "1", "0"},
    {"SEZIONE_BATTERIEEVAP", "IDOFFER", "1", "0"},
    {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", "1", "0"},
    {"SEZIONE_MULTIZONA", "IDOFFERRIGHE", "1", "0"},
    {"SEZIONE_RECUP_ROTATIVO", "IDOFFER", "1", "0"},
    {"SEZIONE_RECUP_STATICO", "IDOFFERRIGHE", "1", "0"},
    {"SEZIONE_UMIDVAPORE", "IDOFFER", "1", "0"},
    {"SEZIONE_VENTILATORI", "IDOFFERRIGHE", "1", "0"},
    {"SEZIONE_BATTERIERECUPERO", "IDOFFER", "1", "0"},
    {"SEZIONE_CUSTOM", "IDOFFER", "1", "0"},
    {"SEZIONE_ACCMODULO", "IDOFFER", "1", "0"},
    {"OFFERTE_REGOLAZIONE", "IDOFFERRIGHE", "1", "0"},
    {"EXTRA_PREZZI_REGOLAZIONE", "IDOFFERTA", "5", "0"},
}};

double GetConnectionDiameter(const QString &connection)
{
    qsizetype b = 0;
    while (b < connection.size() && (connection[b] == QLatin1Char(' ') || connection[b] == QLatin1Char('\t')))
        ++b;
    const QStringView text = QStringView(connection).mid(b);
    for (const PipeConnectionSize &row : PipeConnectionSizes)
        if (text == QLatin1String(row.size))
            return StringToDouble(QString::fromLatin1(row.outsideDiameter));
    return -1;
}
