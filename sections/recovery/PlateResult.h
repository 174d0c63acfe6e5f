#pragma once

// One plate heat-exchanger selection result: what the heat-recovery
// library proposed, turned into the program's own record. A plain record:
// copied, reset and kept in arrays by value.

#include <QString>

#include <array>
#include <cstdint>

struct SRecuResult {
    SRecuResult() { Reset(); }
    // Every field 0 and both texts empty, but rendimentoErp 0.5 and both
    // bypass drops -1 (no value).
    void Reset();
    // Every byte zero (the section's cleared choice).
    void Zero();

    std::int32_t singDopp;
    double tEspulsa, urEspulsa, tEsterna, urEsterna; // °C, %
    double vEspulsa;          // m/s
    std::int32_t dpEspulsa;   // Pa
    double vEsterna;
    std::int32_t dpEsterna;
    std::int32_t peso;        // kg
    std::int32_t lunghezza;   // mm, one exchanger across the flow
    std::int32_t larghezza;   // mm, the exchangers side by side
    std::int32_t altezza;     // mm
    std::int32_t lunghAlettata, lunghBypass;
    double potenza;           // kW
    double prezzo;            // one exchanger
    std::array<char, 100> codice; // Windows-1252, zero-terminated
    double rendimento, rappTemp; // %
    std::int32_t numPezzi;    // 0: does not fit, not listed
    double valoreAggiuntivo;  // frost start, °C
    double tEspulsaEst, urEspulsaEst, tEsternaEst, urEsternaEst;
    std::int32_t dpEspulsaEst, dpEsternaEst;
    double potenzaEst, rendimentoEst, rappTempEst;
    double rendimentoErp, rendimentoErp2, rendimentoErpAlt;
    double dpErpEsterna, dpErpEspulsa, dpErpEsternaEst, dpErpEspulsaEst;
    double dpMaxDifferenziale; // Pa between the two streams
    double rendimentoErpEst, rendimentoErp2Est;
    double oacf, eatr;
    double diagonale;         // mm
    double dpBypassEsterna, dpBypassEspulsa; // Pa, -1 none
    std::int32_t codiceAvviso;
    std::array<char16_t, 102> testoAvviso;
    // %, the supply side's dry temperature ratio at the unit's flows (the
    // EN 308 figure: the outdoor air's rise over the extract-outdoor
    // difference with no moisture on either side); 0 when the library gave
    // none. rendimento is the smaller stream's with condensation, rappTemp
    // the supply side's at the design humidities.
    double rappTempSecco;

    // rendimentoErpAlt when above 0, else rendimentoErp.
    double ErpEfficiency() const { return rendimentoErpAlt > 0 ? rendimentoErpAlt : rendimentoErp; }
    // numPezzi x prezzo, rounded to 2 decimals.
    double TotalPrice() const;
    QString Code() const;                 // codice as text
    void SetCode(const QString &text);    // at most 99 characters, Windows-1252
    QString WarningText() const;
    void SetWarningText(const char16_t *text);
};

// The summer copy of a chosen result (its summer figures in place of the
// winter ones, rounded to 2 decimals); every other field 0.
SRecuResult SummerCopy(const SRecuResult &chosen);
