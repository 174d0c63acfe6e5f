/*
 * Builds a pane of section buttons from two static tables: kGroups orders the captions and
 * buttons, and SectionPaletteTable ties a button id to its section type and tooltip text.
 * m_buttons runs parallel to SectionPaletteTable, so the constructor has to fill its slots before
 * OnInitialUpdate sets icons and texts. A click ends in a UM_ADD_SECTION message to the main
 * frame; the view adds no section itself. Document hints come back through OnUpdate, which renews
 * the texts or shows and hides buttons.
 */
#include "dialogs/SelSectionView.h"

#include "platform/AppState.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

using zolva::platform::SendMessage;
using zolva::platform::Window;

// Each button id here must also stand in a kGroups row: the constructor fills m_buttons by
// matching the two, and OnInitialUpdate then dereferences the slots. The row order is also the
// index order of m_buttons and of the kept pictures.
const std::array<SectionPaletteRow, 27> SectionPaletteTable = {{
    {1092, 10, 10290, 204}, {1093, 11, 10310, 206}, {1083, 12, 10300, 205}, {1084, 13, 10320, 156},
    {1145, 14, 10330, 207}, {1146, 9, 10280, 208},  {1081, 4, 10230, 217},  {1147, 3, 10220, 216},
    {1085, 5, 10240, 214},  {1086, 2, 10210, 215},  {1148, 1, 10200, 218},  {1088, 17, 10360, 168},
    {1151, 19, 10380, 169}, {1152, 18, 10370, 170}, {1094, 21, 10400, 253}, {1089, 6, 10250, 227},
    {1153, 7, 10260, 232},  {1090, 8, 10270, 225},  {1097, 22, 10410, 223}, {1159, 23, 10415, 224},
    {1091, 15, 10340, 162}, {1155, 16, 10350, 222}, {1096, 20, 10390, 172}, {1095, 25, 10420, 234},
    {1098, 26, 10430, 240}, {1080, 29, 10440, 247}, {1099, 35, 10445, 266},
}};

namespace {

constexpr int kPaletteId = 59653;

// The captions in template order with their texts, and their buttons.
struct Group {
    int caption;
    int textId;
    std::initializer_list<int> buttons;
};
// The rows fill m_captions in this order and SetTexts walks them the same way. A new row needs a
// larger m_captions array in the class.
const Group kGroups[] = {
    {1116, 10040, {1089, 1153, 1090}},
    {1113, 10010, {1092, 1093, 1083, 1084, 1145, 1146}},
    {1114, 10020, {1081, 1147, 1085, 1086, 1148, 1080}},
    {1115, 10030, {1088, 1151, 1152}},
    {1118, 10050, {1097, 1159}},
    {1117, 10100, {1094, 1155, 1096, 1095, 1098, 1099, 1091}},
};
// Hidden in the form's template.
bool HiddenAtStart(int button)
{
    // This is the starting state alone: OnInitialUpdate shows 1151 again for some brands, and
    // OnUpdate may change any of the four later.
    return button == 1145 || button == 1146 || button == 1151 || button == 1091;
}

// Null for an id outside the table; OnSectionButton relies on that to ignore such an id.
const SectionPaletteRow *FindRow(int button)
{
    for (const SectionPaletteRow &row : SectionPaletteTable)
        if (row.button == button)
            return &row;
    return nullptr;
}

// Our own 32-px picture of a section type: a casing in the group's colour
// and a sketch of what the section holds.
QImage SectionPicture(int type)
{
    QImage pix(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The area outside the casing stays transparent, so the button's own background shows through.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QColor body(200, 210, 225);
    // A cooling coil gets the bluish body (170, 200, 235); for other coils red and blue change
    // places, giving (235, 200, 170).
    const bool cooling = type == SECT_COOLING_COIL || type == SECT_DX_COIL;
    if (IsFilterType(type))
        body = QColor(235, 225, 180);
    else if (IsCoilType(type))
        body = QColor(cooling ? 170 : 235, 200, cooling ? 235 : 170);
    else if (IsHumidifierType(type))
        body = QColor(190, 230, 235);
    else if (type == SECT_PLATE_RECOVERY || type == SECT_ROTARY_RECOVERY)
        body = QColor(200, 235, 195);
    p.setPen(QPen(QColor(60, 70, 90), 1.5));
    p.setBrush(body);
    p.drawRect(QRectF(3.5, 5.5, 25, 21));
    const QColor ink(40, 50, 70);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    switch (type) {
    case SECT_CARBON_FILTER: case SECT_CELL_FILTER: case SECT_BAG_FILTER: case SECT_CELL_BAG_FILTER:
    case SECT_ABSOLUTE_FILTER: case SECT_ROTARY_FILTER: {
        // Pleats; bag filters hang pockets, rotary filters a roll.
        QPainterPath path;
        path.moveTo(8, 8);
        // For i = 0 the path runs from (8, 8) down to (12, 13) and up to (12, 8), so the four
        // teeth end at x = 24. With SECT_CELL_BAG_FILTER they reach down to 23.
        for (int i = 0; i < 4; ++i) {
            path.lineTo(12 + i * 4, type == SECT_BAG_FILTER || type == SECT_CELL_BAG_FILTER ? 23 : 13);
            path.lineTo(8 + (i + 1) * 4, 8);
        }
        // SECT_CELL_BAG_FILTER passes this test and the next one, so it shows teeth and pockets
        // together.
        if (type != SECT_BAG_FILTER && type != SECT_ROTARY_FILTER)
            p.drawPath(path);
        if (type == SECT_BAG_FILTER || type == SECT_CELL_BAG_FILTER)
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(10 + i * 6, 14), QPointF(10 + i * 6, 23));
        if (type == SECT_ABSOLUTE_FILTER)
            p.drawText(QRectF(4, 12, 24, 14), Qt::AlignCenter, QStringLiteral("H"));
        if (type == SECT_ROTARY_FILTER) {
            p.drawEllipse(QPointF(11, 10), 3, 3);
            p.drawEllipse(QPointF(11, 22), 3, 3);
            p.drawLine(QPointF(14, 10), QPointF(14, 22));
        }
        // The comma keeps both calls under the if; as two statements without braces, the dot would
        // be drawn for the other filters too.
        if (type == SECT_CARBON_FILTER)
            p.setBrush(ink), p.drawEllipse(QPointF(16, 19), 3, 3);
        break;
    }
    case SECT_DX_COIL: case SECT_CONDENSER_COIL: case SECT_COOLING_COIL: case SECT_HEATING_COIL:
    case SECT_RECOVERY_COIL: {
        QPainterPath path;
        path.moveTo(7, 9);
        // The zigzag goes through (25, 12), (7, 15), (25, 18), (7, 21) and ends at (25, 24), where
        // the recovery coil's extra stroke begins.
        for (int i = 0; i < 5; ++i)
            path.lineTo(i % 2 ? 7 : 25, 9 + (i + 1) * 3);
        p.drawPath(path);
        if (type == SECT_RECOVERY_COIL)
            p.drawLine(QPointF(25, 24), QPointF(30, 24));
        break;
    }
    case SECT_ELECTRIC_HEATER:
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(9 + i * 7, 9), QPointF(9 + i * 7, 23));
        p.drawLine(QPointF(9, 9), QPointF(23, 9));
        break;
    case SECT_STEAM_HUMIDIFIER: case SECT_PACK_HUMIDIFIER: case SECT_NOZZLE_HUMIDIFIER:
        p.setBrush(QColor(60, 130, 200));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(10 + i * 6, type == SECT_PACK_HUMIDIFIER ? 16 : 12 + (i % 2) * 6), 2, 2);
        // The brush is cleared first, otherwise the filled frame would cover the drops just drawn
        // inside it.
        if (type == SECT_PACK_HUMIDIFIER)
            p.setBrush(Qt::NoBrush), p.drawRect(QRectF(8, 10, 16, 12));
        break;
    case SECT_FAN:
        p.drawEllipse(QPointF(16, 16), 7, 7);
        p.drawLine(QPointF(16, 9), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
        break;
    case SECT_MIXING_BOX_1: case SECT_MIXING_BOX_2: case SECT_MIXING_BOX_3:
        // The number of columns comes from the type code, so the three mixing box codes must
        // follow one another: a code two above SECT_MIXING_BOX_1 gives three columns.
        for (int i = 0; i < type - SECT_MIXING_BOX_1 + 1; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawLine(QPointF(6 + i * 8, 10 + j * 5), QPointF(11 + i * 8, 12 + j * 5));
        break;
    case SECT_PLATE_RECOVERY:
        p.drawLine(QPointF(6, 8), QPointF(26, 24));
        p.drawLine(QPointF(6, 24), QPointF(26, 8));
        break;
    case SECT_ROTARY_RECOVERY:
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        break;
    case SECT_SILENCER:
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(8 + i * 7, 9, 3, 14), ink);
        break;
    case SECT_JOINT:
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        break;
    case SECT_INSPECTION:
        p.drawRect(QRectF(11, 9, 10, 14));
        p.drawPoint(QPointF(19, 16));
        break;
    case SECT_MULTIZONE:
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(6, 11 + i * 5), QPointF(26, 11 + i * 5));
        break;
    case SECT_CUSTOM:
        p.drawText(QRectF(4, 6, 24, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    default: // plenum: the empty casing
        break;
    }
    // Ends painting before the image is handed out, so no painter is still active on it.
    p.end();
    return pix;
}

// The pictures of the palette's buttons, in table order: drawn once for the
// application's font and kept in the user's cache. The revision changes
// with the drawing above.
std::vector<QImage> KeptSectionPictures()
{
    constexpr int kPictureRevision = 1;
    // The key joins the Qt version, the revision, the font and the type codes in table order, so a
    // change in one of them gives another key. The font counts because two of the pictures contain
    // a letter or sign drawn as text.
    QByteArray key = QByteArray(qVersion()) + '|' + QByteArray::number(kPictureRevision) + '|'
                     + QGuiApplication::font().key().toUtf8();
    for (const SectionPaletteRow &row : SectionPaletteTable)
        key += '|' + QByteArray::number(row.type);
    // Picture i belongs to table row i; OnInitialUpdate reads the result by that same index.
    return KeptDrawnImages(QStringLiteral("palette"), key,
                           std::vector<QSize>(SectionPaletteTable.size(), QSize(32, 32)),
                           [](std::size_t i) { return SectionPicture(SectionPaletteTable[i].type); });
}

} // namespace

// Creates the widgets group by group, joins the document's views and then calls OnInitialUpdate
// itself, which needs the captions and buttons to exist already. A null document is accepted: the
// palette shows, but its section buttons do nothing.
CSelSectionView::CSelSectionView(QWidget *parent, CZolvaDoc *document) : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    std::size_t caption = 0;
    for (const Group &group : kGroups) {
        auto *label = new CLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(group.caption));
        m_captions[caption++] = label;
        layout->addWidget(label);
        auto *grid = new QGridLayout;
        grid->setSpacing(2);
        int column = 0, row = 0;
        for (int id : group.buttons) {
            auto *button = new QToolButton(this);
            button->setObjectName(QStringLiteral("id%1").arg(id));
            button->setAutoRaise(true);
            button->setIconSize(QSize(32, 32));
            button->setFixedSize(40, 40);
            button->setVisible(!HiddenAtStart(id));
            // Finds the table slot for this id, because the groups list the buttons in another
            // order than the table.
            for (std::size_t i = 0; i < SectionPaletteTable.size(); ++i)
                if (SectionPaletteTable[i].button == id)
                    m_buttons[i] = button;
            // These three ids first pass the check for an existing split; the others go straight
            // to OnSectionButton.
            const bool split = id == 1097 || id == 1159 || id == 1090;
            connect(button, &QToolButton::clicked, this,
                    [this, id, split] { split ? OnSplitSectionButton(id) : OnSectionButton(id); });
            grid->addWidget(button, row, column);
            // Five buttons to a row: the group of seven takes one row of five and one of two.
            if (++column == 5)
                column = 0, ++row;
        }
        // Column 5 never holds a button, so it takes the spare width and keeps the buttons
        // together at the left.
        grid->setColumnStretch(5, 1);
        layout->addLayout(grid);
    }
    layout->addStretch(1);
    if (m_pDoc)
        m_pDoc->AddView(this);
    OnInitialUpdate();
}

CSelSectionView::~CSelSectionView()
{
    // m_pDoc is a QPointer and turns null when the document is destroyed first; then there is no
    // view list to leave.
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

// The returned pointer does not own the view: a non-null parent deletes it, as Qt does with child
// widgets.
CSelSectionView *CSelSectionView::CreatePane(QWidget *parent, CZolvaDoc *document)
{
    auto *view = new CSelSectionView(parent, document);
    view->setObjectName(QStringLiteral("id%1").arg(kPaletteId));
    view->setAutoFillBackground(false);
    view->show();
    return view;
}

void CSelSectionView::OnInitialUpdate()
{
    m_bInitialized = true;
    const std::vector<QImage> pictures = KeptSectionPictures();
    for (std::size_t i = 0; i < SectionPaletteTable.size(); ++i)
        m_buttons[i]->setIcon(QIcon(QPixmap::fromImage(pictures[i])));
    QColor text(0, 128, 255);
    if (AppState().m_nBrand == 2)
        text = QColor(255, 123, 33);
    else if (AppState().m_nBrand == 7)
        text = QColor(21, 44, 114);
    for (CLabel *label : m_captions) {
        label->SetBkColor(QApplication::palette().color(QPalette::Button));
        label->SetFontBold(true);
        label->SetTextColor(text);
    }
    // Undoes HiddenAtStart for 1151 with these brands. A later OnUpdate can still hide it.
    if (AppState().m_nBrand == 2 || AppState().m_nBrand == 3 || AppState().m_nBrand == 7)
        Button(1151)->setVisible(true);
    SetTexts();
}

// Runs at start and again on hint 6, looking up each text anew so that a change of the texts
// reaches captions and tooltips.
void CSelSectionView::SetTexts()
{
    std::size_t i = 0;
    for (const Group &group : kGroups)
        m_captions[i++]->SetText(LookupText(group.textId));
    for (std::size_t b = 0; b < SectionPaletteTable.size(); ++b)
        m_buttons[b]->setToolTip(LookupText(SectionPaletteTable[b].textId));
}

void CSelSectionView::OnSectionButton(int button)
{
    const SectionPaletteRow *row = FindRow(button);
    if (!row || !m_pDoc)
        return;
    // A rotary filter is refused with a message while ESECUZIONE is 3; nothing is sent in that
    // case.
    if (row->type == SECT_ROTARY_FILTER && m_pDoc->GetOffer()->ESECUZIONE == 3) {
        zolva::platform::MessageBox(LookupText(1570005));
        return;
    }
    // The low word carries the section type and the high word is filled with ones: type 22 goes
    // out as 0xFFFF0016. The type must therefore fit in 16 bits.
    SendMessage(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(row->type)), 65000);
}

void CSelSectionView::OnSplitSectionButton(int button)
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    // The layout is brought up to date before PosRipresa is read, so keep this order. A negative
    // PosRipresa means that there is no split yet.
    offer.UpdateSectionLayout(false);
    // A unit has one split: its supply and return lines part there.
    if (offer.PosRipresa >= 0 && offer.GetSection(offer.PosRipresa)) {
        zolva::platform::MessageBox(LookupText(30200));
        return;
    }
    OnSectionButton(button);
}

void CSelSectionView::OnSizeButton()
{
    SendMessage(Window::MainFrame, UM_SELECT_UNIT_SIZE);
}

void CSelSectionView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    // The texts need no document, so this hint is answered before the test for one.
    if (hint == 6) {
        SetTexts();
        return;
    }
    if (!m_pDoc || (hint != 22 && hint != 16 && hint != HINT_REFILL_GRIDS))
        return;
    const COffer &offer = *m_pDoc->GetOffer();
    const bool pelva = offer.ESECUZIONE == 3;
    if (hint == 22) {
        // With ESECUZIONE 3 the buttons 1145, 1146 and 1151 disappear. Any other value brings back
        // 1146 and 1151, while 1145 is left as it was until the full pass below decides on it.
        Show({1146, 1151}, !pelva);
        if (pelva)
            Show({1145}, false);
        return;
    }
    // One rule with the engine's walks: a button a size hid comes back with
    // a size that takes its section.
    for (std::size_t i = 0; i < SectionPaletteTable.size(); ++i)
        m_buttons[i]->setVisible(
            IsOfferedInPalette(SectionPaletteTable[i].type, offer.ESECUZIONE, offer.OPZIONEGRANDEZZA != 0));
}

// Null when the id is not in the table; Show skips such ids, while OnInitialUpdate passes an id
// that is known to be there.
QToolButton *CSelSectionView::Button(int id) const
{
    for (std::size_t i = 0; i < SectionPaletteTable.size(); ++i)
        if (SectionPaletteTable[i].button == id)
            return m_buttons[i];
    return nullptr;
}

CLabel *CSelSectionView::Caption(int id) const
{
    // Captions have no id of their own, so they are found by the object name given in the
    // constructor, such as id1116.
    for (CLabel *label : m_captions)
        if (label->objectName() == QStringLiteral("id%1").arg(id))
            return label;
    return nullptr;
}

void CSelSectionView::Show(std::initializer_list<int> buttons, bool show)
{
    for (int id : buttons)
        if (QToolButton *button = Button(id))
            button->setVisible(show);
}

void CSelSectionView::paintEvent(QPaintEvent *)
{
    // The pane's own background, as the bar around it paints it.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline is drawn one pixel past the rectangle's width and height, so both are
    // reduced: in a pane 100 wide the right edge lands on pixel 99 and stays visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
