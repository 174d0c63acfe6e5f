#include "model/OfferteAccessors.h"

using E = BindingEntry;

void ReadBoundRow(const CDynamicCommand &cmd, CADORecordBinding &binding)
{
    static const QVariant missing;
    for (const BindingEntry &e : binding.GetBindingEntries()) {
        if (e.column < 1 || e.column > cmd.GetColumnCount()) {
            zolva::db::FillBoundField(e, missing);
            if (e.status)
                *e.status = adFldCantConvertValue;
            continue;
        }
        zolva::db::FillBoundField(e, cmd.GetValue(e.column));
    }
}

QDateTime COfferteAccessor::Date() const
{
    QDateTime d = QDateTime::fromString(DataOfferta, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime::fromString(DataOfferta, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(DataOfferta.left(10), Qt::ISODate), QTime(0, 0));
    return d;
}

std::vector<BindingEntry> COfferteAccessor::GetBindingEntries()
{
    return {
        E::Long(1, &IDOffer, St(1)),
        E::Str(2, &DataOfferta, 40, St(2)),
        E::Str(3, &CLIENTE, 255, St(3)),
        E::Str(5, &INDIRIZZO, 255, St(5)),
        E::Str(6, &LOCALITA, 255, St(6)),
        E::Str(7, &UTENTE, 50, St(7)),
        E::Str(8, &ATTENZIONE, 255, St(8)),
        E::Short(9, &Anno, St(9)),
        E::Short(10, &Progr, St(10)),
        E::Str(11, &OGGETTO, 255, St(11)),
        E::Real(13, &SCONTO, St(13)),
        E::Str(14, &CONSEGNA, 80, St(14)),
        E::Str(15, &PAGAMENTO, 80, St(15)),
        E::Str(16, &GARANZIA, 80, St(16)),
        E::Str(17, &NOTE, -1, St(17)),
        E::Str(18, &VALIDITA, 80, St(18)),
        E::Str(19, &TRASPORTO, 80, St(19)),
        E::Str(20, &BILLINGCURR, 50, St(20)),
        E::Real(21, &CAMBIO, St(21)),
        E::Str(22, &PRICECURR, 50, St(22)),
        E::Str(23, &NATION, 255, St(23)),
        E::Str(24, &VALUTA, 50, St(24)),
        E::Short(25, &BILLINGCURRPOS, St(25)),
        E::Str(26, &VALUTASTAMPA, 50, St(26)),
        E::Str(27, &VERSIONEPROGRAMMA, 50, St(27)),
        E::Str(28, &VERSIONEFILEXML, 50, St(28)),
        E::Str(29, &VERSIONEPREZZIXML, 50, St(29)),
        E::Str(30, &VERSIONEDATABASEPREZZI, 50, St(30)),
        E::Short(31, &InputGuid, St(31)),
    };
}

std::vector<BindingEntry> COfferteRigheAccessor::GetBindingEntries()
{
    return {
        E::Long(1, &IDOfferRighe, St(1)),
        E::Long(2, &IDMacchina, St(2)),
        E::Long(3, &IDOffer, St(3)),
        E::Str(4, &VALIDITA, 80, St(4)),
        E::Str(5, &RIFERIMENTO, 80, St(5)),
        E::Str(6, &CONSEGNA, 80, St(6)),
        E::Str(7, &PAGAMENTO, 80, St(7)),
        E::Str(8, &GARANZIA, 80, St(8)),
        E::Str(9, &TRASPORTO, 80, St(9)),
        E::Long(10, &IDValuta, St(10)),
        E::Real(11, &cambio, St(11)),
        E::Long(12, &Portata, St(12)),
        E::Long(13, &NumeroMacchina, St(13)),
        E::Str(14, &sigla, 20, St(14)),
        E::Short(15, &Base, St(15)),
        E::Short(16, &Altezza, St(16)),
        E::Short(17, &Alt1, St(17)),
        E::Short(18, &Base1, St(18)),
        E::Short(19, &AltezzaMacchina, St(19)),
        E::Long(20, &PosRipresa, St(20)),
        E::Long(21, &IDAhuRip, St(21)),
        E::Long(22, &Portatarip, St(22)),
        E::Long(23, &NumeroMacchinaRip, St(23)),
        E::Str(24, &siglaRip, 20, St(24)),
        E::Long(25, &Baserip, St(25)),
        E::Long(26, &AltezzaRip, St(26)),
        E::Long(27, &Alt1Rip, St(27)),
        E::Long(28, &Base1Rip, St(28)),
        E::Long(29, &Verticale, St(29)),
        E::Short(30, &Zoomfactor, St(30)),
        E::Real(31, &Rappyx, St(31)),
        E::Short(32, &PrintScaledPrn, St(32)),
        E::Short(33, &DrawXScaledPrn, St(33)),
        E::Short(34, &MatInterno, St(34)),
        E::Short(35, &MatEsterno, St(35)),
        E::Short(36, &Isolante, St(36)),
        E::Short(37, &SpessorePannelli, St(37)),
        E::Short(38, &Costruzione, St(38)),
        E::Short(39, &Viteria, St(39)),
        E::Short(40, &Tamponamenti, St(40)),
        E::Short(41, &Serie, St(41)),
        E::Real(42, &Moltiplicatore, St(42)),
        E::Str(43, &VALORE43, 80, St(43)),
        E::Real(44, &Velgas, St(44)),
        E::Short(45, &VanoTecnico, St(45)),
        E::Real(46, &Sconto, St(46)),
        E::Short(47, &NMACCHINE, St(47)),
        E::Long(50, &POSMACCHINA, St(50)),
        E::Short(51, &ESECUZIONE, St(51)),
        E::Short(52, &Basamento, St(52)),
        E::Short(53, &latoispezione, St(53)),
        E::Short(54, &latoattacchi, St(54)),
        E::Short(55, &AUTOGIUNZIONE, St(55)),
        E::Short(56, &matBacinella, St(56)),
        E::Real(57, &maxvelair, St(57)),
        E::Long(58, &TIPOVENT, St(58)),
        E::Short(59, &TIPObac, St(59)),
        E::Short(60, &Anodizzato, St(60)),
        E::Short(62, &VITERIAEBULL, St(62)),
        E::Long(63, &IMBALLO, St(63)),
        E::Short(64, &profilatointerno, St(64)),
        E::Short(65, &chiusure, St(65)),
        E::Short(66, &TIPOTETTO, St(66)),
        E::Short(67, &OCCHIELLI, St(67)),
        E::Long(68, &WBATT, St(68)),
        E::Short(69, &TIPOEUROVENT, St(69)),
        E::Long(70, &WCZolva0, St(70)),
        E::Short(71, &altbkp, St(71)),
        E::Short(72, &basebkp, St(72)),
        E::Short(73, &altAssolutiZero, St(73)),
        E::Short(74, &baseAssolutiZero, St(74)),
        E::Short(75, &TETTOINCLINATO, St(75)),
        E::Long(76, &IDMacchinaReale, St(76)),
        E::Real(77, &PrezzoMacchina, St(77)),
        E::Str(78, &VersioneProgramma, 50, St(78)),
        E::Str(79, &VersioneFileXml, 50, St(79)),
        E::Str(80, &VersionePrezziXml, 50, St(80)),
        E::Short(81, &COMFORT, St(81)),
        E::Short(82, &HYGIENE, St(82)),
        E::Real(83, &TRANSFERPRICE, St(83)),
        E::Str(84, &MPM, 50, St(84)),
        E::Short(85, &CLASSESERRANDE, St(85)),
        E::Short(86, &ARI, St(86)),
        E::Real(87, &EXTRAPREZZOECUSTOM, St(87)),
        E::Str(88, &VersioneDatabasePrezzi, 50, St(88)),
        E::Short(89, &STATOFILTRI, St(89)),
        E::Str(90, &UUID, 60, St(90)),
        E::Str(91, &TAG, 254, St(91)),
        E::Short(92, &DISABILITALATERALEF9, St(92)),
        E::Short(93, &OPZIONEGRANDEZZA, St(93)),
        E::Short(94, &PORTATAMANUM, St(94)),
        E::Short(95, &PORTATARIPUM, St(95)),
        E::Short(96, &ECO, St(96)),
        E::Short(114, &REGOLAZIONE, St(114)),
        E::Real(115, &TEMPDRYSUM, St(115)),
        E::Real(116, &TEMPWETSUM, St(116)),
        E::Real(117, &TEMPDEWSUM, St(117)),
        E::Real(118, &TEMPWDRYSUM, St(118)),
        E::Real(119, &COUNTRY, St(119)),
        E::Real(120, &PLACE, St(120)),
        E::Short(121, &TAGLIOTERMICO, St(121)),
        E::Short(122, &REGOLAZIONEPRZSEP, St(122)),
        E::Real(123, &PREZZOREGOLAZIONE, St(123)),
    };
}

std::vector<BindingEntry> COfferteRigheListAccessor::GetBindingEntries()
{
    return {E::Long(1, &IDOFFERRIGHE, St(1)), E::Str(2, &RIFERIMENTO, 80, St(2)), E::Long(3, &POSMACCHINA, St(3)),
            E::Str(4, &SIGLA, 20, St(4))};
}

std::vector<BindingEntry> COfferteRigheNoteAccessor::GetBindingEntries()
{
    return {E::Str(2, &RIFERIMENTO, 80, St(2)), E::Str(7, &NOTETEC, -1, St(7))};
}

std::vector<BindingEntry> CExtraPrezziAccessor::GetBindingEntries()
{
    return {E::Str(1, &DESCR, 255, St(1)),   E::Money(2, &PREZZO, St(2)), E::Long(3, &IDOFFERTA, St(3)),
            E::Short(4, &TOTALESEPARATO, St(4)), E::Long(5, &QTA, St(5)),  E::Long(6, &MODULO, St(6)),
            E::Long(7, &TIPO, St(7))};
}

std::vector<BindingEntry> COfferteGlossarioAccessor::GetBindingEntries()
{
    return {E::Long(1, &IDSEZOFFERTA, St(1)), E::Str(2, &DESCR, 255, St(2)), E::Long(3, &PREZZO, St(3)),
            E::Str(4, &GLOSSARIO, kGlossarioChars, St(4)), E::Short(5, &SCONTO, St(5)), E::Short(6, &NUMERO, St(6))};
}

std::vector<BindingEntry> COfferteRegolazioneAccessor::GetBindingEntries()
{
    qint32 *f[24] = {&IDOFFERRIGHE,         &IDCOMBOLINGUA,          &IDCOMBODISPLAYREMOTO,     &IDCOMBOINTERFACCIA,
                     &IDCOMBOTIPOPORTATA,   &IDCOMBOSETPOINT,        &IDCOMBOFREECOOLING,       &IDCOMBOSONDAQUALITAARIA,
                     &IDCOMBOSERVOONOFF,    &IDCOMBOMODOOPERATIVO,   &IDCOMBOBATTERIAFREDDA,    &IDCOMBOPOSTRISCALDAMENTO,
                     &IDCOMBODEUMIDIFICATIONE, &IDCOMBOBATTERIAPROMISCUA, &IDCOMBORECUPERATORI, &PREZZOSEPARATO,
                     &QE_OPPOSTOISPEZIONE,  &QE_SEZIONEINDIPENDENTE, &IDCOMBOCOMMUTAZIONE,      &CONTROLLER,
                     &COOLINGFAN,           &CONECTIONBOX,           &QE_TROPICAL,              &VALORE24};
    std::vector<BindingEntry> e;
    for (int i = 0; i < 24; ++i)
        e.push_back(E::Long(i + 1, f[i], St(i + 1)));
    return e;
}

std::vector<BindingEntry> CExtraPrezziRegolazioneAccessor::GetBindingEntries()
{
    return {E::Str(1, &DESCR, 255, St(1)), E::Money(2, &PREZZO, St(2)),    E::Long(3, &QTA, St(3)),
            E::Long(4, &IDOFFERTA, St(4)), E::Long(5, &IDEXTRAPREZZI, St(5)), E::Long(6, &PUNTIAI, St(6)),
            E::Long(7, &PUNTIAO, St(7)),   E::Long(8, &PUNTIDI, St(8)),    E::Long(9, &PUNTIDO, St(9))};
}

std::vector<BindingEntry> CMacchineAccessor::GetBindingEntries()
{
    return {E::Long(1, &IDMACCHINAREALE, St(1)), E::Short(2, &IDMACCHINA, St(2)), E::Str(3, &SIGLA, 49, St(3)),
            E::Short(4, &ALTEZZA, St(4)),        E::Short(5, &BASE, St(5)),       E::Long(6, &VALORE6, St(6)),
            E::Long(7, &VALORE7, St(7)),         E::Short(8, &ALT1, St(8)),       E::Short(9, &BASE1, St(9)),
            E::Short(10, &DEDUZIONEBASE1, St(10)), E::Short(15, &VALORE15, St(15)), E::Short(16, &VALORE16, St(16)),
            E::Real(17, &TEMPOIMBALLO, St(17)),  E::Short(18, &VALORE18, St(18)), E::Long(19, &WCZOLVA0, St(19)),
            E::Long(20, &VALORE20, St(20)),      E::Str(23, &SIGLAALT, 49, St(23))};
}
