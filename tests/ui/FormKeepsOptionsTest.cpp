// A stored plenum 2 and a two-damper mixing box opened without a window,
// then with their forms made over them: the same options and price either
// way, and each option the sections held keeps its chosen value, price
// code, time and excluded flag when the form fills its rows again.

#include "DemoFrameFixture.h"
#include "UnitFigures.h"

#include "autotest/HeadlessAutoTestHost.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionRecords.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/plenums/forms/PlenumView.h"
#include "ui/BaseGrid.h"
#include "ui/OfferOutputs.h"

#include <QMap>

#include <algorithm>
#include <string>
#include <QWidget>

using namespace zolva::platform;
using zolva::platform::OfferSaveChoice;
using zolva::test::RecordText;

namespace {

class FormKeepsOptions : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        RegisterMixingBoxForms();
        RegisterPlenumForms();
        section_forms::RegisterFanForms();
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(FormKeepsOptions);

TEST_P(FormKeepsOptions, AFormMadeOverAStoredSectionKeepsItsOptionRecords)
{
    LoadDemoSupplierLibraries();
    if (HasFatalFailure())
        return;
    const int row = StoreUnit(QStringLiteral("Stored options"),
                              {{SECT_PLENUM_2, false}, {SECT_MIXING_BOX_2, false}, {SECT_FAN, false}});
    ASSERT_GT(row, 0);
    COffer &u = Unit();
    const int offerId = u.IDOffer;
    // One option of each the user excluded, saved.
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (s->m_nType != SECT_PLENUM_2 && s->m_nType != SECT_MIXING_BOX_2)
            continue;
        // A priced one where the catalogue prices any.
        auto chosen = std::find_if(s->m_mapAccessori.begin(), s->m_mapAccessori.end(),
                                   [](const CAccessorioInfo &r) { return !r.m_strCodPrezzo.isEmpty(); });
        if (chosen == s->m_mapAccessori.end())
            chosen = s->m_mapAccessori.begin();
        ASSERT_NE(chosen, s->m_mapAccessori.end()) << "no option on type " << s->m_nType;
        chosen->m_nEscluso = 1;
    }
    u.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());

    // As opened without a window.
    QMap<int, QMap<int, std::string>> stored;
    double headlessPrice = 0.0;
    {
        HeadlessAutoTestHost host;
        COffer &o = host.Offer();
        o.ResetUnit(false);
        ASSERT_TRUE(o.OpenOffer(offerId, -1));
        ASSERT_TRUE(host.ReloadUnit());
        for (int i = 0; i < o.GetSectionCount(); ++i) {
            const CBaseSect *s = o.GetSection(i);
            if (s->m_nType != SECT_PLENUM_2 && s->m_nType != SECT_MIXING_BOX_2)
                continue;
            int excluded = 0;
            for (auto it = s->m_mapAccessori.cbegin(); it != s->m_mapAccessori.cend(); ++it) {
                excluded += it->m_nEscluso;
                stored[i].insert(it.key(), RecordText(*it));
            }
            EXPECT_EQ(excluded, 1) << "type " << s->m_nType;
        }
        headlessPrice = offer_outputs::UnitPrice(o);
    }
    ASSERT_EQ(stored.size(), 2);

    ASSERT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
    ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
    for (auto section = stored.cbegin(); section != stored.cend(); ++section) {
        CBaseSect *s = u.GetSection(section.key());
        SCOPED_TRACE(s->m_nType);
        QWidget *page = ShownPage<QWidget>(s);
        ASSERT_NE(page, nullptr);
        // The options the form lists are those opened without it.
        EXPECT_EQ(QList<int>(s->m_mapAccessori.keyBegin(), s->m_mapAccessori.keyEnd()), section->keys());
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            ASSERT_TRUE(s->m_mapAccessori.contains(it.key())) << it.key();
            EXPECT_EQ(RecordText(s->m_mapAccessori.value(it.key())), it.value()) << "option " << it.key();
        }
        EXPECT_EQ(offer_outputs::UnitPrice(u), headlessPrice);
        // The form's rows filled again over what the file holds: every
        // field the grid does not show stays as stored.
        auto *form = dynamic_cast<CBaseGrid *>(page);
        if (!form)
            form = page->findChild<CBaseGrid *>();
        ASSERT_NE(form, nullptr);
        QMap<int, std::string> before;
        // Put back at the end: the next section's price is that of the unit
        // as opened, and these codes are in no price list.
        const auto opened = s->m_mapAccessori;
        for (auto it = s->m_mapAccessori.begin(); it != s->m_mapAccessori.end(); ++it) {
            it->m_strCodPrezzo = QStringLiteral("ACC-%1-0").arg(it.key());
            it->m_strTempo = QStringLiteral("T%1").arg(it.key());
            it->m_nEscluso = it.key() % 2;
            it->m_dVal1 = 2.5;
            before.insert(it.key(), RecordText(*it));
        }
        const double price = offer_outputs::UnitPrice(u);
        form->InitGrid();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(RecordText(s->m_mapAccessori.value(it.key())), it.value()) << "option " << it.key();
        EXPECT_EQ(offer_outputs::UnitPrice(u), price);
        s->m_mapAccessori = opened;
    }
}
