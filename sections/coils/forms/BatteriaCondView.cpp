#include "sections/coils/forms/BatteriaCondView.h"

#include "app/forms/Label.h"
#include "app/forms/TabFormView.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iterator>

using namespace zolva::platform;
using namespace zolva::coils;
using namespace zolva::coils::forms;

namespace {

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

} // namespace

CBatteriaCondView::CBatteriaCondView(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    const auto keep = [this](int id, QWidget *w) {
        m_controls[id] = w;
        return w;
    };
    const auto caption = [&](int id) { return static_cast<QLabel *>(keep(id, NamedControl<QLabel>(this, id))); };
    const auto unit = [this](const QString &text) { return new QLabel(text, this); };
    const auto edit = [&](int id) {
        auto *e = static_cast<CEditHNum *>(keep(id, NamedControl<CEditHNum>(this, id)));
        e->setMaximumWidth(80);
        e->m_bAllowDecimal = true;
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { InvalidateResult(); });
        return e;
    };
    const auto list = [&](int id) {
        auto *box = static_cast<CDAOCombo *>(keep(id, NamedControl<CDAOCombo>(this, id)));
        box->installEventFilter(this);
        return box;
    };
    const auto selList = [&](int id) {
        auto *box = static_cast<CSelEdit *>(keep(id, NamedControl<CSelEdit>(this, id)));
        box->installEventFilter(this);
        return box;
    };
    const auto result = [&](int id) {
        auto *l = caption(id);
        l->setMinimumWidth(70);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };

    auto *title = NamedControl<CLabel>(this, 1152);
    keep(1152, title);
    SetTitleLabel(title);
    m_pTgin = edit(1009);
    m_pUmgin = edit(1011);
    m_pTlin = edit(1012);
    m_pPressure = edit(1013);
    m_pMassFlow = edit(1020);
    m_pDesign = edit(1010);
    m_pSuperheat = edit(1017);
    m_pSubcooling = edit(1018);
    m_pSafety = edit(1019);
    m_pCircuits = edit(1021);
    m_pHumidityKind = selList(1031);
    m_pDesignKind = selList(1029);
    m_pFluid = list(1044);
    m_pGeometry = list(1014);
    m_pTube = list(1016);
    m_pFin = list(1027);
    m_pFinPitch = list(1015);
    m_pSelectionMode = list(1047);
    m_pFrame = list(1022);
    m_pCalcola = static_cast<QPushButton *>(keep(1045, NamedControl<QPushButton>(this, 1045)));
    m_pCalcola->setText(QStringLiteral("&Calcola"));
    m_pDesignation = caption(1046);
    m_pPrice = result(1097);

    int r = 0;
    layout->addWidget(title, r++, 0, 1, 8);
    layout->addWidget(caption(1023), r, 0);
    layout->addWidget(m_pTgin, r, 1);
    layout->addWidget(unit(QStringLiteral("\u00b0C")), r, 2);
    layout->addWidget(m_pHumidityKind, r, 3, 1, 2);
    layout->addWidget(m_pUmgin, r, 5);
    layout->addWidget(m_pCalcola, r++, 6, 1, 2);
    layout->addWidget(caption(1035), r, 0);
    layout->addWidget(m_pDesignKind, r, 1, 1, 3);
    layout->addWidget(m_pDesign, r++, 4);
    layout->addWidget(caption(1036), r, 0);
    layout->addWidget(m_pFluid, r, 1, 1, 2);
    layout->addWidget(caption(1037), r, 3);
    layout->addWidget(m_pTlin, r, 4);
    layout->addWidget(caption(1038), r, 5);
    layout->addWidget(m_pPressure, r++, 6);
    layout->addWidget(caption(1072), r, 0);
    layout->addWidget(m_pMassFlow, r, 1);
    layout->addWidget(caption(1200), r, 2, 1, 2);
    layout->addWidget(m_pCircuits, r++, 4);
    layout->addWidget(caption(1039), r, 0);
    layout->addWidget(m_pSuperheat, r, 1);
    layout->addWidget(caption(1179), r, 2);
    layout->addWidget(m_pSubcooling, r, 3);
    layout->addWidget(caption(1180), r, 4);
    layout->addWidget(m_pSafety, r++, 5);
    layout->addWidget(caption(1028), r, 0);
    layout->addWidget(m_pSelectionMode, r++, 1, 1, 3);
    layout->addWidget(caption(1024), r, 0);
    layout->addWidget(m_pGeometry, r, 1);
    layout->addWidget(caption(1026), r, 2);
    layout->addWidget(m_pFinPitch, r, 3);
    layout->addWidget(caption(1040), r, 4);
    layout->addWidget(m_pFin, r++, 5, 1, 2);
    layout->addWidget(caption(1025), r, 0);
    layout->addWidget(m_pTube, r, 1, 1, 2);
    layout->addWidget(caption(1206), r, 3);
    layout->addWidget(m_pFrame, r++, 4, 1, 2);
    m_pGrid = new CSectionGrid(this);
    m_pGrid->setObjectName(QStringLiteral("id1064"));
    keep(1064, m_pGrid);
    layout->addWidget(m_pGrid, r++, 0, 1, 8);
    layout->addWidget(caption(1033), r, 0);
    layout->addWidget(m_pDesignation, r++, 1, 1, 7);
    struct Result {
        int id;
        const char *unit;
    };
    static const Result kResults[] = {{1067, "kcal/h"}, {1068, "kW"},       {1052, "\u00b0C"}, {1070, "m\u00b2"},
                                      {1075, "Pa"},     {1108, "kg/h"},     {1107, "m/s"},      {1109, "kPa"},
                                      {1112, "kPa"},    {1110, "m/s"},      {1111, "m\u00b3/h"}, {1147, ""}};
    int k = 0;
    for (const Result &res : kResults) {
        layout->addWidget(result(res.id), r + k / 4, (k % 4) * 2);
        layout->addWidget(unit(QString::fromUtf8(res.unit)), r + k / 4, (k % 4) * 2 + 1);
        ++k;
    }
    r += (k + 3) / 4;
    layout->addWidget(m_pPrice, r, 0);
    layout->addWidget(unit(QStringLiteral("\u20ac")), r++, 1);
    layout->setRowStretch(r, 1);
    layout->setColumnStretch(7, 1);

    connect(m_pCalcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    const auto onPick = [this](QComboBox *box, auto handler) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, handler](int) {
            if (!m_bFilling)
                handler();
        });
    };
    onPick(m_pGeometry, [this] {
        FillGeometryLists();
        OnFluidChanged();
    });
    onPick(m_pFrame, [this] { RebuildFrameList(); });
    onPick(m_pFluid, [this] { OnFluidChanged(); });
    connect(m_pTlin, &QLineEdit::textEdited, this, [this] { OnTemperatureChanged(); });
    onPick(m_pSelectionMode, [this] {
        if (CBatteriaCondSect *c = Coil())
            c->TIPOSELEZIONE = Data(m_pSelectionMode, c->TIPOSELEZIONE);
        LockGeometry();
        OnFluidChanged();
    });
    for (QComboBox *box : {static_cast<QComboBox *>(m_pDesignKind), static_cast<QComboBox *>(m_pHumidityKind)})
        onPick(box, [this] { InvalidateResult(); });
    for (QComboBox *box : {m_pTube, m_pFin, m_pFinPitch})
        onPick(box, [this] { ApplyFinRules(); });
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CBatteriaCondView::~CBatteriaCondView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

CBatteriaCondSect *CBatteriaCondView::Coil() const { return dynamic_cast<CBatteriaCondSect *>(m_pSection); }

bool CBatteriaCondView::Quiet() const { return m_pSection && m_pSection->m_pOffer && m_pSection->m_pOffer->IsSilent(); }

QWidget *CBatteriaCondView::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void CBatteriaCondView::SetResult(int id, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(Control(id)))
        l->setText(text);
}

void CBatteriaCondView::LockGeometry()
{
    const CBatteriaCondSect *c = Coil();
    const bool manual = !c || c->TIPOSELEZIONE == 10;
    for (int id : {1014, 1015, 1016, 1027, 1024, 1025, 1026})
        if (QWidget *w = Control(id))
            w->setEnabled(manual);
    // Steam takes the tube its state needs.
    if (c && c->TipoLiq == 9)
        m_pTube->setEnabled(false);
}

void CBatteriaCondView::OnInitialUpdate()
{
    for (int id : {1023, 1028, 1035}) {
        QFont f = Control(id)->font();
        f.setBold(true);
        Control(id)->setFont(f);
    }
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetBkColor(QColor(Qt::transparent));
    m_pTitle->SetFontBold(true);
    m_pGrid->Initialize();
    m_pGrid->m_pSection = m_pSection;
    m_pGrid->Setup(220);
    InitControls();
    UpdateData(false);
    ShowResults();
}

void CBatteriaCondView::InitControls()
{
    m_bFilling = true;
    for (QComboBox *box : {static_cast<QComboBox *>(m_pHumidityKind), static_cast<QComboBox *>(m_pDesignKind),
                           static_cast<QComboBox *>(m_pFluid), m_pGeometry, m_pSelectionMode})
        box->clear();
    static const std::pair<int, int> kCaptions[] = {
        {1023, 47000}, {1024, 47010}, {1025, 47020}, {1026, 47030}, {1035, 47070}, {1036, 972011},
        {1037, 972012}, {1028, 47630}, {1030, 47080}, {1072, 972014}, {1038, 972013}, {1039, 47600},
        {1179, 14595}, {1180, 47640}, {1200, 972010}, {1206, 47780}, {1040, 47281}, {1033, 47800}};
    for (const auto &[id, text] : kCaptions)
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
    const QString calcola = LookupText(47090);
    m_pCalcola->setText(calcola.isEmpty() ? QStringLiteral("&Calcola") : calcola);
    m_pGeometry->addItem(QStringLiteral("P25"), 113);
    m_pGeometry->addItem(QStringLiteral("P3012"), 2);
    m_pGeometry->addItem(QStringLiteral("P40"), 94);
    m_pSelectionMode->addItem(LookupText(47710), 10);
    m_pSelectionMode->addItem(LookupText(47720), 11);
    SelectData(m_pSelectionMode, 11);
    m_pFluid->addItem(LookupText(47290), 9);
    static const std::pair<const char *, int> kRefrigerants[] = {
        {"R22", 5},    {"R134a", 4},  {"R407c", 12}, {"R404a", 13}, {"R410", 16},  {"R507A", 15},
        {"R407F", 72}, {"R448A", 78}, {"R449A", 79}, {"R452A", 81}, {"R513A", 80}, {"R32", 82}};
    for (const auto &[name, id] : kRefrigerants)
        m_pFluid->addItem(QString::fromLatin1(name), id);
    SelectData(m_pFluid, 9);
    for (int id : {47130, 47150, 47160})
        m_pHumidityKind->addItem(LookupText(id));
    m_pHumidityKind->setCurrentIndex(0);
    for (int id : {47230, 47240, 47250, 47260})
        m_pDesignKind->addItem(LookupText(id));
    m_pDesignKind->setCurrentIndex(2);
    m_bFilling = false;
    FillGeometryLists();
    RebuildFrameList();
    LockGeometry();
}

void CBatteriaCondView::FillGeometryLists()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    const int g = Data(m_pGeometry, Coil() ? Coil()->TipoBatt : 94);
    const QString remembered = m_pFinPitch->currentText();
    m_pTube->clear();
    m_pFin->clear();
    m_pFinPitch->clear();
    const auto add = [](QComboBox *box, std::initializer_list<int> ids) {
        for (int id : ids)
            box->addItem(LookupText(id));
    };
    if (g == 2)
        add(m_pTube, {47175, 47176, 47177, 47171, 47172, 47173});
    else if (g == 113)
        add(m_pTube, {47188, 47189});
    else if (g == 13)
        add(m_pTube, {47220, 47225, 47226});
    else
        add(m_pTube, {47220, 47225, 47226, 47210});
    if (g == 113)
        add(m_pFin, {133881, 133850, 133882, 47190});
    else
        add(m_pFin, {47170, 47180, 47190, 47200, 133850, 133860, 133870, 133880});
    QStringList pitches{QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"),
                        QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm")};
    if (g == 94)
        pitches << QStringLiteral("6.0 mm") << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm")
                << QStringLiteral("10.0 mm") << QStringLiteral("12.0 mm");
    m_pFinPitch->addItems(pitches);
    m_pTube->setCurrentIndex(0);
    m_pFin->setCurrentIndex(0);
    const int keep = FindEntryStartingWith(*m_pFinPitch, remembered);
    m_pFinPitch->setCurrentIndex(keep >= 0 ? keep : 1);
    m_bFilling = filling;
}

void CBatteriaCondView::RebuildFrameList()
{
    CBatteriaCondSect *c = Coil();
    const bool filling = m_bFilling;
    m_bFilling = true;
    const int previous = Data(m_pFrame, 0);
    m_pFrame->clear();
    m_pFrame->addItem(LookupText(47810), 11);
    m_pFrame->addItem(LookupText(47820), 16);
    m_pFrame->addItem(LookupText(47830), 25);
    SelectData(m_pFrame, 11);
    if (previous > 0)
        SelectData(m_pFrame, c && c->GetAccessoryValue(222) != 658 && (previous == 16 || previous == 25) ? 11 : previous);
    m_bFilling = filling;
    InvalidateResult();
}

void CBatteriaCondView::InvalidateResult()
{
    CBatteriaCondSect *c = Coil();
    if (m_bFilling || !c)
        return;
    // No figure stays on the form that no calculation of these inputs gave.
    const int rows = c->Ranghi;
    c->Ranghi = 0;
    ShowResults();
    m_pPrice->clear();
    if (rows == 0)
        return;
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    RedrawSchematic();
    if (m_pDoc)
        m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
}

void CBatteriaCondView::ApplyFinRules()
{
    auto *c = Coil();
    if (!c || m_bFilling)
        return;
    UpdateData(true);
    m_bFilling = true;
    ApplyListFinRules(*c, m_pGeometry, m_pFin, m_pFinPitch, m_pTube, c->TipoLiq == 9);
    m_bFilling = false;
    InvalidateResult();
}

bool CBatteriaCondView::UpdateData(bool saveAndValidate)
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return true;
    struct Field {
        CEditHNum *edit;
        double *value;
    };
    double circuits = c->NCimp;
    const Field fields[] = {{m_pTgin, &c->Tgin},           {m_pUmgin, &c->Umgin},
                            {m_pTlin, &c->Tlin},           {m_pPressure, &c->m_dFluidPressure},
                            {m_pMassFlow, &c->Tlout},      {m_pDesign, &c->m_dDesignValue},
                            {m_pSuperheat, &c->Surrisc},   {m_pSubcooling, &c->Sottoraff},
                            {m_pSafety, &c->safety},       {m_pCircuits, &circuits}};
    if (saveAndValidate) {
        double values[std::size(fields)];
        for (size_t k = 0; k < std::size(fields); ++k) {
            bool ok = false;
            const double v = fields[k].edit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || !std::isfinite(v)) {
                if (!Quiet())
                    MessageBox(QStringLiteral("Please enter a number."));
                fields[k].edit->setFocus();
                fields[k].edit->selectAll();
                return false;
            }
            values[k] = v;
        }
        for (size_t k = 0; k < std::size(fields); ++k)
            *fields[k].value = values[k];
        c->NCimp = std::int16_t(std::clamp(circuits, 0.0, 999.0));
        if (m_pHumidityKind->currentIndex() >= 0)
            c->TipoUmgin = std::int16_t(m_pHumidityKind->currentIndex() + 1);
        if (m_pDesignKind->currentIndex() >= 0)
            c->TipoPotenza = std::int16_t(m_pDesignKind->currentIndex() + 1);
        if (m_pFluid->currentIndex() >= 0) {
            c->TipoLiq = std::int16_t(m_pFluid->currentData().toInt());
            c->m_strFluidName = m_pFluid->currentText();
        }
        if (m_pGeometry->currentIndex() >= 0)
            c->TipoBatt = std::int16_t(m_pGeometry->currentData().toInt());
        if (m_pTube->currentIndex() >= 0)
            c->TipoTubo = std::int16_t(m_pTube->currentIndex() + 1);
        if (m_pFin->currentIndex() >= 0)
            c->TipoAletta = std::int16_t(m_pFin->currentIndex());
        if (m_pFinPitch->currentIndex() >= 0)
            c->PassoAlette = LeadingNumber(m_pFinPitch->currentText());
        c->TIPOSELEZIONE = Data(m_pSelectionMode, c->TIPOSELEZIONE);
        c->TEL = std::int16_t(Data(m_pFrame, c->TEL));
        m_pGrid->ApplyAllRows();
        return true;
    }
    const bool filling = m_bFilling;
    m_bFilling = true;
    for (const Field &f : fields)
        f.edit->setText(EditNumber(*f.value));
    SelectEntry(m_pHumidityKind, c->TipoUmgin - 1);
    SelectEntry(m_pDesignKind, c->TipoPotenza - 1);
    SelectData(m_pFluid, c->TipoLiq);
    if (Data(m_pGeometry, -1) != c->TipoBatt) {
        SelectData(m_pGeometry, c->TipoBatt);
        FillGeometryLists();
    }
    SelectEntry(m_pTube, c->TipoTubo - 1);
    SelectEntry(m_pFin, c->TipoAletta);
    const int pitch = FindEntryByNumber(*m_pFinPitch, c->PassoAlette);
    if (pitch >= 0)
        m_pFinPitch->setCurrentIndex(pitch);
    SelectData(m_pSelectionMode, c->TIPOSELEZIONE);
    SelectData(m_pFrame, c->TEL);
    m_pGrid->LoadValuesFromSection();
    m_bFilling = filling;
    return true;
}

CondFormState CBatteriaCondView::FormState() const
{
    CondFormState s;
    const CBatteriaCondSect *c = Coil();
    s.geometrySelected = m_pGeometry->currentIndex() >= 0;
    s.geometry = Data(m_pGeometry, c ? c->TipoBatt : 94);
    s.humidityEntry = m_pHumidityKind->currentIndex();
    s.designEntry = m_pDesignKind->currentIndex();
    s.selectionMode = Data(m_pSelectionMode, c ? c->TIPOSELEZIONE : 10);
    s.frame = Data(m_pFrame, c ? c->TEL : 11);
    return s;
}

void CBatteriaCondView::OnCalcola()
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return;
    WaitCursor wait;
    m_lastMessages.clear();
    c->Ranghi = 0;
    // A refused command leaves no figures of an earlier one.
    ShowResults();
    m_pPrice->clear();
    LockGeometry();
    if (!UpdateData(true)) {
        RedrawSchematic();
        return;
    }
    if (!m_bLibraryGiven)
        m_library = LoadedCoilLibrary();
    CCondRating rating(*c, m_library);
    CondFormState state = FormState();
    const bool rated = rating.Run(state);
    m_lastMessages = rating.MessageIds();
    if (state.refreshed)
        UpdateData(false);
    if (rated) {
        ShowResults();
        m_pPrice->setText(FormatCurrency(DoubleToCurrency(rating.DisplayPrice())));
        if (c->GetWarningTextId() > 0)
            UpdateTitle(0, true);
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
    }
    RedrawSchematic();
}

void CBatteriaCondView::ShowResults()
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return;
    m_pDesignation->setText(c->Ranghi > 0 ? c->Sigla : QString());
    const int ids[] = {1067, 1068, 1052, 1070, 1075, 1108, 1107, 1109, 1112, 1110, 1111, 1147};
    if (c->Ranghi <= 0) {
        for (int id : ids)
            SetResult(id, QString());
        return;
    }
    const COffer *u = c->m_pOffer;
    SetResult(1067, QString::asprintf("%d", c->Potenza));
    SetResult(1068, QString::asprintf("%.2f", RoundValue(c->Potenza / 860.0, 2)));
    SetResult(1052, QString::asprintf("%.1f", RoundValue(c->Tgout, 2)));
    SetResult(1070, QString::asprintf("%.1f", c->Superficie));
    SetResult(1075, QString::asprintf("%.0f", u && u->STATOFILTRI == 1 ? c->m_dDpAirAlt : c->DpAir));
    SetResult(1108, QString::asprintf("%.0f", c->PortataLiq));
    SetResult(1107, QString::asprintf("%.2f", c->Velliq));
    SetResult(1109, QString::asprintf("%.1f", c->DpLiq));
    SetResult(1112, QString::asprintf("%.1f", c->Dpliqc));
    SetResult(1110, QString::asprintf("%.2f", c->Velgas));
    SetResult(1111, QString::asprintf("%.0f", c->m_dCalcAirflow));
    SetResult(1147, QString::asprintf("%d", c->NBatt));
}

void CBatteriaCondView::OnFluidChanged()
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return;
    UpdateData(true);
    if (c->TipoLiq == 9) {
        // Steam: P40, whose tube list ends with the steel tube.
        const int g = Data(m_pGeometry, c->TipoBatt);
        if (g == 2 || g == 13) {
            SelectData(m_pGeometry, 94);
            c->TipoBatt = 94;
            FillGeometryLists();
        }
        SelectEntry(m_pTube, 3);
        c->TipoTubo = 4;
    }
    LockGeometry();
    ApplyFinRules();
}

void CBatteriaCondView::OnTemperatureChanged()
{
    CBatteriaCondSect *c = Coil();
    if (!c || m_bFilling)
        return;
    // A typed temperature wins over the pressure.
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pPressure->setText(QStringLiteral("0"));
    m_bFilling = filling;
    c->m_dFluidPressure = 0.0;
    InvalidateResult();
}

void CBatteriaCondView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return;
    COffer *unit = c->m_pOffer;
    switch (hint) {
    case HINT_VIEWS_RELOAD:
        UpdateData(false);
        m_pCalcola->setEnabled(true);
        LockGeometry();
        if (unit && unit->m_bLoading && unit->m_bCreatingViews) {
            // The unit's opening rated the loaded coil: the form shows it
            // and writes nothing back.
            SelectData(m_pGeometry, c->TipoBatt);
            FillGeometryLists();
            UpdateData(false);
            ShowResults();
            c->m_strFluidName = m_pFluid->currentText();
            if (c->Ranghi > 0)
                m_pPrice->setText(FormatCurrency(DoubleToCurrency(CCondRating(*c, {}).DisplayPrice())));
        } else if (unit && unit->GetFaceHeightAt(c->GetPosition()) != c->m_nFinnedHeight && c->IsCalculated()) {
            InvalidateResult();
        }
        break;
    case HINT_UNIT_LOADED:
        // The opening gave a steam coil its P40 and steel tube: the form shows them.
        UpdateData(false);
        if (c->TipoLiq == 9) {
            m_pTube->setEnabled(false);
        } else if (c->TIPOSELEZIONE != 11) {
            m_pTube->setEnabled(true);
        }
        break;
    case HINT_PRICE_CALC: UpdateData(true); break;
    case HINT_REFILL_GRIDS:
        RebuildFrameList();
        m_pGrid->FillRows(true);
        m_pGrid->ApplyAllRows();
        m_pGrid->viewport()->update();
        break;
    case HINT_COIL_RATING_CHANGED:
        c->Ranghi = 0;
        if (unit)
            unit->ResetPrices();
        RedrawSchematic();
        break;
    case 1072:
        ShowResults();
        RedrawSchematic();
        break;
    default: break;
    }
}

qintptr CBatteriaCondView::OnGridValueChanged(int row)
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return 1;
    const int value = m_pGrid->GetValueRowCol(row, 1).toInt();
    const int accessory = m_pGrid->GetValueRowCol(row, 2).toInt();
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    if (accessory == 237) {
        m_pTitle->FlashText(false);
        ShowResults();
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
    } else if (accessory == 222 && value != 658) {
        ApplyCoatedFrame(*c, m_pFin, m_pFrame);
        ApplyFinRules();
    } else if (accessory == 221) {
        c->Ranghi = 0;
    }
    return 1;
}

bool CBatteriaCondView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case UM_VIEW_ACTIVATED: UpdateData(false); return true;
        case UM_GRID_VALUE_CHANGED: return OnGridValueChanged(int(m->wParam())) != 0;
        case UM_TAB_ENTERED:
            if (m_pGeometry->count() == 0)
                InitControls();
            UpdateData(false);
            return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

bool CBatteriaCondView::eventFilter(QObject *watched, QEvent *e)
{
    if (IsNextControlKey(watched, e, m_pCalcola)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
