#pragma once

// The CAD references the drawing routines share: the CAD application, its
// open drawing with its graphics and layers, the dimension and profile
// layers and the part view. The application object holds the one session
// and installs it at start-up (CadSession()); everything runs on the user-interface thread.

#include "drawings/cad/CadApplication.h"
#include "drawings/cad/CadInterfaces.h"
#include "drawings/cad/CadView.h"

struct CCadSession {
    zolva::cad::CadRef<zolva::cad::CCadApplication> m_pCadApp;
    zolva::cad::CadRef<zolva::cad::CCadDrawings> m_pCadDrawings;
    zolva::cad::CadDrawingRef m_pCadDrawing;
    zolva::cad::CadGraphicsRef m_pCadGraphics;
    zolva::cad::CadRef<zolva::cad::CCadLayers> m_pCadLayers;
    zolva::cad::CadLayerRef m_pLayerQuote;
    zolva::cad::CadLayerRef m_pLayerProfili;
    zolva::cad::CadViewRef m_pCadView;
    // The CAD engine as started, ended by the application at exit.
    std::shared_ptr<ICadApplication> m_pEngine;
};

CCadSession &CadSession();
void InstallCadSession(CCadSession &session);
