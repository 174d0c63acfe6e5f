/*
 * Fills, clears and copies the plate result record and converts its two fixed-size texts. Both
 * setters clear the whole array before writing and keep the last element zero, which is what the
 * readers rely on to find the end. SummerCopy builds a second record from a chosen one by moving
 * its summer figures into the ordinary fields.
 */
#include "sections/recovery/PlateResult.h"

#include "platform/Ansi.h"
#include "platform/Helpers.h"

#include <cstring>
#include <type_traits>

// Zero overwrites the raw bytes, which is valid only while the record has no member such as a
// QString.
static_assert(std::is_trivially_copyable_v<SRecuResult>);

void SRecuResult::Zero()
{
    std::memset(static_cast<void *>(this), 0, sizeof *this);
}

void SRecuResult::Reset()
{
    Zero();
    rendimentoErp = 0.5;
    dpBypassEsterna = dpBypassEspulsa = -1.0;
}

double SRecuResult::TotalPrice() const
{
    return RoundValue(numPezzi * prezzo, 2);
}

QString SRecuResult::Code() const
{
    return zolva::platform::fromAnsi(QByteArrayView(codice.data(), qsizetype(std::strlen(codice.data()))));
}

void SRecuResult::SetCode(const QString &text)
{
    const QByteArray bytes = zolva::platform::toAnsi(text);
    // At most 99 bytes are copied, leaving a terminator for the strlen in Code.
    const std::size_t n = std::min<std::size_t>(std::size_t(bytes.size()), codice.size() - 1);
    codice.fill('\0');
    std::memcpy(codice.data(), bytes.constData(), n);
}

QString SRecuResult::WarningText() const
{
    std::size_t n = 0;
    // Bounded by the array, so a text without a terminator still ends.
    while (n < testoAvviso.size() && testoAvviso[n] != u'\0')
        ++n;
    return QString::fromUtf16(testoAvviso.data(), qsizetype(n));
}

void SRecuResult::SetWarningText(const char16_t *text)
{
    testoAvviso.fill(u'\0');
    // A null pointer leaves the text empty.
    for (std::size_t i = 0; text && text[i] != u'\0' && i + 1 < testoAvviso.size(); ++i)
        testoAvviso[i] = text[i];
}

SRecuResult SummerCopy(const SRecuResult &c)
{
    SRecuResult s;
    // The constructor sets 0.5 and -1 defaults; zeroing removes them from the fields not copied
    // below.
    s.Zero();
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    s.singDopp = c.singDopp;
    s.peso = c.peso;
    s.lunghezza = c.lunghezza;
    s.larghezza = c.larghezza;
    s.altezza = c.altezza;
    s.lunghAlettata = c.lunghAlettata;
    s.lunghBypass = c.lunghBypass;
    s.prezzo = c.prezzo;
    s.codice = c.codice;
    s.numPezzi = c.numPezzi;
    s.tEspulsa = r2(c.tEspulsaEst);
    s.urEspulsa = r2(c.urEspulsaEst);
    s.tEsterna = r2(c.tEsternaEst);
    s.urEsterna = r2(c.urEsternaEst);
    s.dpEspulsa = std::int32_t(r2(c.dpEspulsaEst));
    s.dpEsterna = std::int32_t(r2(c.dpEsternaEst));
    s.potenza = r2(c.potenzaEst);
    s.rendimento = r2(c.rendimentoEst);
    s.rappTemp = r2(c.rappTempEst);
    s.rendimentoErp = r2(c.rendimentoErpEst);
    s.rendimentoErp2 = r2(c.rendimentoErp2Est);
    s.dpErpEsterna = c.dpErpEsternaEst;
    s.dpErpEspulsa = c.dpErpEspulsaEst;
    return s;
}
