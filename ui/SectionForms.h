#pragma once

// What the main frame builds section views, panes and commands from. Each
// subsystem registers its forms once at start-up (one registration call,
// no static initialisers); what is not registered is absent: a section
// type of the host table without a form gets the generic form, a command
// without a handler stays disabled.

#include <QString>

#include <functional>

class CBaseSect;
class CMainFrame;
class CTabFormView;
class CZolvaDoc;
class QPainter;
class QRectF;
class QWidget;

// A tab view of a section form: the frame gives it its section and type
// code before its initial update.
class ISectionForm {
public:
    virtual ~ISectionForm() = default;
    virtual void SetSection(CBaseSect *section, int type) = 0;
    virtual CBaseSect *GetSection() const = 0;
};

// The production drawing pane (window 59655, registered by the drawings):
// the frame has it start its CAD engine before showing it, draw the
// controls wiring drawing of the offer's outputs, and paint the drawing
// files of report cells.
class IProductionDrawingPane {
public:
    virtual ~IProductionDrawingPane() = default;
    virtual bool StartCadEngine() = 0;
    // The controls wiring drawing on its own template; the next production
    // drawing goes back to the unit's.
    virtual void DrawControlsDrawing() = 0;
    // False when the file does not open (nothing is drawn).
    virtual bool RenderDrawingFile(QPainter &painter, const QString &path, const QRectF &rect) = 0;
    // Whether the last UM_PRODUCTION_MODE save wrote no file (the pane has
    // said why): the frame then tells no one the drawing was saved.
    virtual bool LastSaveFailed() const { return false; }
};

namespace section_forms {

// Builds a page of a host view (a QWidget that is also an ISectionForm).
using FormFactory = std::function<QWidget *(QWidget *parent, CZolvaDoc *document)>;
// Builds a host that makes its own tabs (types 6-8, 15, 22, 23); it is an
// ISectionForm too.
using HostFactory = std::function<CTabFormView *(QWidget *parent, CZolvaDoc *document)>;
using PaneFactory = std::function<QWidget *(QWidget *parent, CZolvaDoc *document)>;

// The first tab of a type; `labelTextId` 0 labels it with the type name.
void RegisterFirstTab(int type, FormFactory create, int labelTextId = 0);
void RegisterHost(int type, HostFactory create);
// The tab of an option holder (types 100, 200): the holder's creator is
// the owning subsystem's; the tab shows only when one is registered.
void RegisterOptionTab(int holderType, FormFactory create);
// The section palette of the palette pane.
void RegisterPalette(PaneFactory create);
// Panes of other subsystems by window id (59654, 59655, 1002...).
void RegisterPane(int id, PaneFactory create);
// A command the frame places on its menus or bars, with its enabling rule.
void RegisterCommand(int id, std::function<void(CMainFrame &)> run, std::function<bool(CMainFrame &)> enabled = {});

const FormFactory *FirstTab(int type, int *labelTextId = nullptr);
const HostFactory *Host(int type);
const FormFactory *OptionTab(int holderType);
const PaneFactory *Palette();
const PaneFactory *Pane(int id);
bool HasCommand(int id);
bool RunCommand(int id, CMainFrame &frame);
bool CommandEnabled(int id, CMainFrame &frame);

// The generic first tab for types of the host table without a form.
void SetGenericForm(FormFactory create);
const FormFactory *GenericForm();

// Empties the registry (tests).
void Clear();

// The forms of the main window itself: the generic form (CMyTabFormView
// with CBaseGrid as first tab) for the junction, the inspection and every
// type of the host table without a form of its own.
void RegisterMainWindowForms();

// The type name of a section: its type text, else the text of its type
// text id, else the section list's text of its type code.
QString SectionTypeName(CBaseSect *section);
// The language text of a type code in the section list (0 for none).
int SectionListTextId(int type);

} // namespace section_forms
