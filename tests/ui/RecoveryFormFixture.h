#pragma once

// A heat-recovery section's tab view offscreen on the demo unit (size 4,
// 5000 m3/h both ways) with the installed heat-recovery library, loaded by
// full path as start-up does. The plate and the rotary forms' tests share it.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"

#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "suppliers/LibraryTables.h"
#include "ui/TabFormView.h"
#include "ui/ZolvaDoc.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <memory>
#include <string>

namespace zolva::test {

struct InstalledRecoveryLibrary {
    InstalledRecoveryLibrary()
    {
        l.handle = dlopen((std::string(ZOLVA_DEMO_DIR) + "/libsirelib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!l.handle)
            return;
        Bind("SetCustomerCodeHoval", l.SetCustomerCodeHoval);
        Bind("SetCustomerCodeHE", l.SetCustomerCodeHE);
        Bind("SetCustomerCodeOrvel", l.SetCustomerCodeOrvel);
        Bind("SetPricePathERI", l.SetPricePathERI);
        Bind("SelectRec", l.SelectRec);
        Bind("GetRecResults", l.GetRecResults);
        Bind("RecModelInfo", l.RecModelInfo);
        Bind("RecMotorModelInfo", l.RecMotorModelInfo);
        Bind("RecWarningInfo", l.RecWarningInfo);
        l.ready = l.SelectRec && l.GetRecResults && l.RecModelInfo;
    }
    ~InstalledRecoveryLibrary()
    {
        if (l.handle)
            dlclose(l.handle);
    }
    InstalledRecoveryLibrary(const InstalledRecoveryLibrary &) = delete;
    InstalledRecoveryLibrary &operator=(const InstalledRecoveryLibrary &) = delete;
    template <class F>
    void Bind(const char *name, F &f)
    {
        f = reinterpret_cast<F>(dlsym(l.handle, name));
    }
    zolva::suppliers::SireLibrary l;
};

// Section: the recovery kind; View: its selection form (tab 0), which takes
// the library.
template <class Section, class View>
class RecoveryFormFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        demo.SetSize(4, 5000);
        unit().Portatarip = 5000;
        doc = std::make_unique<CZolvaDoc>();
        ASSERT_TRUE(library.l.ready);
        View::SetLibrary(&library.l);
        section.SetOffer(&unit());
    }
    void TearDown() override
    {
        host.reset();
        View::SetLibrary(nullptr);
        doc.reset();
        FrameFixture::TearDown();
    }
    COffer &unit() { return *demo.unit; }
    // The tab view as the main frame builds it.
    CRecupTabView &OpenHost(int width, int height)
    {
        host = std::make_unique<CRecupTabView>(doc.get());
        host->SetSection(&section, section.m_nType);
        zolva::platform::WindowMessageEvent initial(CTabFormView::kInitialUpdate, 0, 0);
        QCoreApplication::sendEvent(host.get(), &initial);
        host->resize(width, height);
        return *host;
    }
    View &Form() { return *dynamic_cast<View *>(host->GetTabView(0)); }

    DemoSections demo;
    InstalledRecoveryLibrary library;
    std::unique_ptr<CZolvaDoc> doc;
    Section section;
    std::unique_ptr<CRecupTabView> host;
};

} // namespace zolva::test
