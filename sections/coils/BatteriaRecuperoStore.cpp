// The run-around coil's row of SEZIONE_BATTERIERECUPERO: the save (with
// the pair link held by the other unit row's coil) and the load with the
// rules for rows of older editions and values out of range.

#include "sections/coils/BatteriaSect.h"

#include "db/DBCmdBase.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "platform/Helpers.h"
#include "sections/coils/RecuperoRow.h"

using zolva::coils::RecuperoRow;

// Replaces the coil's row: the old one is deleted, the base class saves its part, the new row is
// inserted and then the other unit's link is updated. The first step that fails ends the save with
// false, and the steps before it are not undone here.
bool CBatteriaRecuperoSect::Save(int offerRowId, int sectionId, int sectionIndex, CDBCmdBase &db)
{
    // A coil without a valid selection counts as saved, with nothing deleted or written. Load
    // accepts the missing row that can result.
    if (!m_bCalculated || Ranghi == 0)
        return true;
    if (!zolva::offerte::DeleteSectionRows(db, RecuperoRow::kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, sectionIndex, db))
        return false;
    m_nIdSezOfferta = sectionId;
    // Most measures are stored with two decimals, so an efficiency fraction of 0.6789 goes in as
    // 0.68.
    const auto r2 = [](double v) { return RoundValue(v, 2); };
    using L = QLatin1String;
    // Values go in by column name but Load reads them by column number, so a new column also needs
    // its place in RecuperoRow. The two free texts are cut to 255 characters before they are
    // stored.
    const std::vector<zolva::offerte::ColumnValue> row{
        {L("IDOffer"), offerRowId},
        {L("IDSezOfferta"), sectionId},
        {L("Ranghi"), int(Ranghi)},
        {L("TipoBatt"), int(TipoBatt)},
        {L("PassoAlette"), r2(PassoAlette)},
        {L("TipoTubo"), int(TipoTubo)},
        {L("TipoAletta"), int(TipoAletta)},
        {L("TipoRecupero"), TipoRecupero},
        {L("NBatt"), NBatt},
        {L("base"), int(m_nFinnedLength)},
        {L("alt"), int(m_nFinnedHeight)},
        {L("port"), r2(m_dCalcAirflow)},
        {L("telaio"), telaio},
        {L("Predisp"), Predisp},
        {L("telaioRec"), telaioRec},
        {L("tgin"), r2(Tgin)},
        {L("umgin"), r2(Umgin)},
        {L("marca"), marca},
        {L("tipoliq"), int(TipoLiq)},
        {L("tipoglic"), int(TipoGlic)},
        {L("percglicole"), r2(PercGlicole)},
        {L("TIPOCIRCUITI"), int(TipoCircuiti)},
        {L("DPMAX"), r2(CIRCUITIDPMAX)},
        {L("RANGHI1"), int(RANGHI1)},
        {L("TIPOBATT1"), int(TIPOBATT1)},
        {L("PASSOALETTE1"), r2(PASSOALETTE1)},
        {L("TIPOTUBO1"), int(TIPOTUBO1)},
        {L("TIPOALETTA1"), int(TIPOALETTA1)},
        {L("TGIN1"), r2(TGIN1)},
        {L("UMGIN1"), r2(UMGIN1)},
        {L("PORTATA1"), r2(PORTATA1)},
        {L("BASE1"), r2(BASE1)},
        {L("ALTEZZA1"), r2(ALTEZZA1)},
        {L("TOLLERANZA"), TOLLERANZA},
        {L("NCMANDATA"), int(NCMANDATA)},
        {L("NCRIPRESA"), int(NCRIPRESA)},
        {L("PORTATA"), RoundValue(PORTATA, 0)},
        {L("SEPARATORE"), Separatore},
        {L("TIPOSELEZIONE"), TIPOSELEZIONE},
        {L("CONVASCA"), CONVASCA},
        {L("APPSPEC"), APPSPEC.left(255)},
        {L("APPSPEC1"), APPSPEC1.left(255)},
        {L("SELTUBO"), SELTUBO},
        {L("SELALETTA"), SELALETTA},
        {L("SELTUBOREC"), SELTUBOREC},
        {L("SELALETTAREC"), SELALETTAREC},
        {L("SELAHU"), SELAHU},
        {L("TERMOSTATO"), TermostatoRec},
        {L("FUORITUTTO"), FUORITUTTO ? 1 : 0},
        {L("EFFMIN"), r2(EFFMIN)},
        {L("DIMCOLLMAN"), DIMCOLLMAN},
        {L("DIMCOLLRIP"), DIMCOLLRIP},
        {L("OFFSECONDBATT"), OFFSECONDBATT},
        {L("DPAIR"), r2(DpAir)},
        {L("EFFRECUPERO"), r2(EFFRECUPERO)},
        {L("DPOUTRIS"), r2(DPOUTRIS)},
        {L("TGOUTRIS"), r2(TGOUTRIS)},
        {L("DPESTERNAERP"), r2(DPESTERNAERP)},
        {L("DPESPULSAERP"), r2(DPESPULSAERP)},
        {L("EFFRECUPEROERP"), r2(EFFRECUPEROERP)},
        {L("VERIFICAESTIVA"), VERIFICAESTIVA},
        {L("TGINSUMMER"), r2(TGINSUMMER)},
        {L("UMINSUMMER"), r2(UMINSUMMER)},
        {L("TGINRECSUMMER"), r2(TGINRECSUMMER)},
        {L("UMINRECSUMMER"), r2(UMINRECSUMMER)}};
    if (!zolva::offerte::InsertSectionRow(db, RecuperoRow::kTable, row))
        return false;

    // The pair link held by the other unit row's coil follows this row's new id.
    if (!m_pOffer)
        return true;
    const std::int16_t category = m_pOffer->GetErpUnitCategory();
    // A category 2 unit points to its partner through OFFSECONDBATT. If this row is saved as 812
    // and the link holds 640, row 640 gets 812, provided that it is of kind 0.
    if (category == 2)
        return db.Execute(QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET OFFSECONDBATT = ? "
                                         "WHERE TipoRecupero = 0 AND IDSezOfferta = ?"),
                          {sectionId, OFFSECONDBATT});
    // For category 1 the partner's id comes from the unit, not from this coil, and the row looked
    // for is of kind 1. An id below 1 means no partner, and the save ends without an update.
    if (category == 1 && m_pOffer->m_erpPartner.partnerSectionId >= 1)
        return db.Execute(QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET OFFSECONDBATT = ? "
                                         "WHERE TipoRecupero = 1 AND IDSezOfferta = ?"),
                          {sectionId, m_pOffer->m_erpPartner.partnerSectionId});
    return true;
}

// Reads the row column by column and puts a default in place of what is null or out of range. The
// order matters: marca, TipoBatt and TipoRecupero are set before the rules and defaults that read
// them.
bool CBatteriaRecuperoSect::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    RecuperoRow r;
    // Tells a database error from a row that is not there; the load fails only for the first.
    bool failed = false;
    if (!zolva::offerte::LoadSectionRow(*this, RecuperoRow::kTable, sectionId, r, &failed)) {
        // A coil never rated is saved without its row: it loads as a new one,
        // and its unit still opens.
        if (failed)
            return false;
        m_nIdSezOfferta = sectionId;
        return true;
    }
    const auto null = [&](int c) { return r.IsNull(c); };
    COffer *u = m_pOffer;
    // The unit's present flow and face size stand in for stored values that are not positive;
    // without a unit they are 0.
    const double unitFlow = u ? u->GetAirflowAt(m_nPosition) : 0.0;
    const double unitWidth = u ? u->GetFaceWidthAt(m_nPosition) : 0.0;
    const double unitHeight = u ? u->GetFaceHeightAt(m_nPosition) : 0.0;
    // The unit's run-around settings supply the summer air, outside and inside. Without a unit
    // they are 32 degrees and 50 %, and 26 degrees and 50 %.
    const double summerOut = u ? u->m_runAround.d1 : 32.0, summerOutH = u ? u->m_runAround.d2 : 50.0;
    const double summerIn = u ? u->m_runAround.d4 : 26.0, summerInH = u ? u->m_runAround.d5 : 50.0;

    // Must come first: the pitch correction below tests marca, and so does FinThicknessRule.
    marca = null(17) ? 1 : r.Int(17);
    m_nIdSezOfferta = r.Int(3);
    Ranghi = r.Short(4);
    TipoBatt = r.Short(5);
    PassoAlette = r.Num(6);
    if (marca == 1)
        PassoAlette = FinPitchInRange(PassoAlette, TipoBatt);
    TipoTubo = r.Short(7);
    TipoAletta = r.Short(8);
    // Null and 0 both mean that no tube was chosen, which is held as -1.
    SELTUBO = null(44) || r.Int(44) == 0 ? -1 : r.Int(44);
    // A coil of no fin choice is saved with -1, which no thickness rule reads.
    if (null(45) || r.Int(45) <= 0)
        SELALETTA = SELTUBO = -1;
    else
        SELALETTA = FinThicknessRule(r.Int(45));
    // Comes after both choices are settled, because the old tube types are translated only when
    // both are -1.
    LegacyTubeRule(SELTUBO, SELALETTA, TipoTubo);
    // Not taken from the row: a newly constructed coil supplies the default.
    TipoPotenza = CBatteriaSect().TipoPotenza;
    Tgin = r.Num(15);
    TipoRecupero = r.Int(9);
    // Needs TipoRecupero from the line above, since the duty follows from the kind.
    SetDutyByKind();
    NBatt = r.Int(10);
    Umgin = r.Num(16);

    // Values up to 10 are raised to 10: a stored 7 loads as 10, while 12 stays 12.
    TIPOSELEZIONE = !null(40) && r.Int(40) > 10 ? r.Int(40) : 10;
    // A flow of 0 or less would leave nothing to compare with in Calculate, so the unit's flow is
    // used; width and height below follow the same rule.
    m_dCalcAirflow = r.Num(13) > 0.0 ? r.Num(13) : unitFlow;
    m_nFinnedLength = std::int16_t(r.Num(11) > 0.0 ? r.Num(11) : unitWidth);
    m_nFinnedHeight = std::int16_t(r.Num(12) > 0.0 ? r.Num(12) : unitHeight);
    Predisp = null(33) ? 0 : r.Int(33);
    TipoLiq = null(18) ? 1 : r.Short(18);
    TipoGlic = null(19) || r.Num(19) < 0.0 ? 0 : r.Short(19);
    PercGlicole = null(20) || r.Num(20) < 0.0 ? m_nDefaultGlycolPercent : r.Num(20);
    NCMANDATA = null(36) ? 0 : r.Short(36);
    NCRIPRESA = null(37) ? 0 : r.Short(37);
    PORTATA = null(38) ? 0.0 : r.Num(38);
    telaio = null(14) ? 1 : r.Int(14);
    // TEL holds the same frame number as telaio and has to follow it, since the base class tests
    // TEL.
    TEL = std::int16_t(telaio);

    // Rows without second-coil data get a standard second coil whose inlet air is that of the
    // opposite side: for kind 0 it is 20 degrees and 50 %, otherwise -5 degrees and 80 %. Flow and
    // face size are those of the unit.
    if (r.SecondCoilMissing()) {
        TipoCircuiti = 1;
        TIPOBATT1 = 1;
        CIRCUITIDPMAX = m_dDefaultDpMax;
        TGIN1 = TipoRecupero == 0 ? 20.0 : -5.0;
        UMGIN1 = TipoRecupero == 0 ? 50.0 : 80.0;
        TGINRECSUMMER = summerIn;
        UMINRECSUMMER = TipoRecupero == 0 ? 80.0 : summerInH;
        RANGHI1 = std::int16_t(m_nDefaultRows);
        PASSOALETTE1 = 2.5;
        TIPOTUBO1 = 1;
        TIPOALETTA1 = 0;
        telaioRec = 1;
        SELTUBOREC = SELALETTAREC = -1;
        PORTATA1 = unitFlow;
        BASE1 = unitWidth;
        ALTEZZA1 = unitHeight;
    } else {
        TipoCircuiti = r.Short(21);
        TIPOBATT1 = r.Short(24);
        RANGHI1 = r.Short(23);
        CIRCUITIDPMAX = r.Num(22);
        TGIN1 = r.Num(28);
        UMGIN1 = r.Num(29);
        PASSOALETTE1 = r.Num(25);
        // The same pitch correction as for the first coil, here by the second coil's own type.
        if (marca == 1)
            PASSOALETTE1 = FinPitchInRange(PASSOALETTE1, TIPOBATT1);
        TIPOTUBO1 = r.Short(26);
        TIPOALETTA1 = r.Short(27);
        SELTUBOREC = null(46) || SELTUBOREC == 0 ? -1 : r.Int(46);
        if (null(47) || r.Int(47) <= 0)
            SELALETTAREC = SELTUBOREC = -1;
        else
            SELALETTAREC = FinThicknessRule(r.Int(47));
        LegacyTubeRule(SELTUBOREC, SELALETTAREC, TIPOTUBO1);
        telaioRec = r.Int(34);
        PORTATA1 = r.Num(30) > 0.0 ? r.Num(30) : unitFlow;
        BASE1 = r.Num(31) > 0.0 ? r.Num(31) : unitWidth;
        ALTEZZA1 = r.Num(32) > 0.0 ? r.Num(32) : unitHeight;
    }
    // Valid tolerances are 0, 1 and 2; a stored 3 loads as the default.
    TOLLERANZA = null(35) || r.Int(35) < 0 || r.Int(35) > 2 ? m_nDefaultTolerance : r.Int(35);
    Separatore = !null(39) && r.Int(39) > 0 ? r.Int(39) : 0;
    // The fallback is 1 here, unlike the neighbouring options, which fall back to 0; a stored 0 is
    // kept.
    CONVASCA = null(41) || r.Int(41) < 0 ? 1 : r.Int(41);
    TermostatoRec = !null(49) && r.Int(49) > 0 ? r.Int(49) : 0;
    APPSPEC = null(42) ? QString() : r.appspec;
    APPSPEC1 = null(43) ? QString() : r.appspec1;
    SELAHU = !null(48) && r.Int(48) > 0 ? r.Int(48) : -1;
    // Only 0 and 1 are accepted. Anything else takes the unit's own setting for overall coil
    // sizes.
    FUORITUTTO = !null(50) && (r.Int(50) == 0 || r.Int(50) == 1) ? std::uint8_t(r.Int(50))
                                                                    : std::uint8_t(u && u->m_bOverallCoilSize ? 1 : 0);
    // Values outside 0 to 100 become 50, but a stored 0 is kept: LoadSecondCoil tests for exactly
    // 0 before it copies circuit numbers.
    EFFMIN = null(51) || r.Num(51) < 0.0 || r.Num(51) > 100.0 ? 50.0 : r.Num(51);
    DIMCOLLMAN = !null(52) && r.Int(52) > 0 ? r.Int(52) : 0;
    DIMCOLLRIP = !null(53) && r.Int(53) > 0 ? r.Int(53) : 0;
    // -1 means that no other coil is linked; Save uses this id to find the row whose link it
    // updates.
    OFFSECONDBATT = !null(54) && r.Int(54) >= 0 ? r.Int(54) : -1;
    VERIFICAESTIVA = !null(63) && r.Int(63) == 1 ? 1 : 0;
    // For the summer air only null counts as missing, because 0 is a possible temperature.
    TGINSUMMER = null(64) ? summerOut : r.Num(64);
    UMINSUMMER = null(65) ? summerOutH : r.Num(65);
    TGINRECSUMMER = null(66) ? summerIn : r.Num(66);
    UMINRECSUMMER = null(67) ? (TipoRecupero == 0 ? 80.0 : summerInH) : r.Num(67);
    return true;
}
