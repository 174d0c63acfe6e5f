#include "Norbato/CalcContext.h"

#include "Norbato/Catalogue.h"
#include "Norbato/FilmCoefficients.h"
#include "Norbato/PackCost.h"

#include <cmath>

namespace norbato {

namespace {

double faceHeightOfLargeModel(int model)
{
    static constexpr double kFace[7] = {610, 660, 710, 760, 810, 910, 1010};
    const int i = (model >= 14 ? model - 7 : model) - 7;
    return i >= 0 && i < 7 ? kFace[i] : 0.0;
}

bool isWideBarModel(int model)
{
    return model == 12 || model == 13 || model == 19 || model == 20;
}

} // namespace

std::int16_t PrepareLargeModelDefaults()
{
    CalcContext &c = ctx();
    c.ProfileWidth = 23.6;
    c.ProfileHeight = 3.8;
    c.PlateThickness = 0.15;
    c.FrameWidthPair[0] = 43;
    c.EndAllowanceTable[1] = c.SideBar;
    c.EndAllowance4 = c.SideBar;
    c.SealAllowance = 0.5;
    c.PanelFactorPair1[0] = 1;
    c.PanelFactorPair1[1] = 1;
    c.PanelFactorPair2[0] = 1;
    c.PanelFactorPair2[1] = 1.5;
    c.MarginPair[0] = 2.5;
    c.ChannelPitch = 50;
    c.ChannelCount = std::int16_t(std::trunc(c.PackSide / 50.0));
    return 1;
}

std::int16_t PrepareModel(int model)
{
    CalcContext &c = ctx();
    c.CutPack = 0;
    if (model < 2 || model > 20)
        return 0;
    if (model <= 6) {
        c.DoublePack = 0;
        c.EndAllowanceTable[0] = 1;
        c.EndAllowanceTable[1] = 20;
        c.PanelFactorPair1[0] = 1;
        c.PanelFactorPair1[1] = 1;
        c.PanelFactorPair2[0] = 1;
        c.PanelFactorPair2[1] = 1.5;
        c.SideBar = 20;
        c.EndAllowance4 = 20;
        if (model <= 5) {
            c.PackSide = PackSideOfModel(model);
            c.ChannelPitch = 50;
            c.ChannelPitch2 = 25;
            c.ProfileWidth = 22.5;
            c.ProfileHeight = 3;
            const double fw = model <= 3 ? 20 : 30;
            c.FrameWidthPair[0] = fw;
            c.FrameWidthPair[1] = fw;
            c.MarginPair[0] = 0;
            c.MarginPair[1] = 0;
            c.FaceHeight = 0;
            c.ChannelCount = std::int16_t(std::trunc(c.PackSide / 50.0));
        } else {
            c.PackSide = 596;
            c.ChannelPitch = 58;
            c.ChannelPitch2 = 34.5;
            c.ProfileWidth = 25.5;
            c.ProfileHeight = 4.5;
            c.FrameWidthPair[0] = 30;
            c.FrameWidthPair[1] = 30;
            c.MarginPair[0] = 2;
            c.MarginPair[1] = 2;
            c.FaceHeight = 510;
            c.ChannelCount = std::int16_t(std::trunc(596.0 / 58.0));
        }
        return std::int16_t(model);
    }
    c.PackSide = SinglePackSideOfModel(model);
    c.SideBar = isWideBarModel(model) ? 40 : 30;
    PrepareLargeModelDefaults();
    c.FaceHeight = faceHeightOfLargeModel(model);
    if (model >= 14) {
        c.DoublePack = 1;
        c.ChannelCount = std::int16_t(c.ChannelCount * 2);
        c.PackSide *= 2;
    } else {
        c.DoublePack = 0;
    }
    if (c.CutSize > 0) {
        if (model == 7 || model == 14)
            c.FaceHeight = 460;
        if (model == 16 || model == 18 || model == 19 || model == 20) {
            c.CutPack = 1;
            c.PackSide /= 2;
            c.ChannelCount = std::int16_t(c.ChannelCount / 2);
        }
        if (isWideBarModel(model)) {
            c.SideBar = 30;
            c.EndAllowance4 = 30;
        }
    }
    return std::int16_t(model);
}

std::int16_t PreparePitch(int model, int pitchCode, int thickPlates)
{
    CalcContext &c = ctx();
    if (model < 2 || model > 20) {
        c.HydraulicDiameter = 0;
        return 0;
    }
    c.PlatesPerMetre = PlatesPerMetreLarge(model, pitchCode);
    c.PlatePitch = c.PlatesPerMetre > 0 ? 1000.0 / c.PlatesPerMetre : 0.0;
    const bool inRange = pitchCode >= 1 && pitchCode <= 9;
    if (model <= 5) {
        c.PlateThickness = 0.12;
    } else if (model == 6) {
        if (thickPlates == 1)
            c.PlateThickness = 0.2;
        else if (inRange)
            c.PlateThickness = (pitchCode == 1 || pitchCode == 2 || pitchCode == 3 || pitchCode == 5) ? 0.12 : 0.15;
    } else if (model == 7 || model == 14) {
        if (thickPlates == 1)
            c.PlateThickness = 0.2;
        else if (inRange || pitchCode == 11)
            c.PlateThickness = 0.15;
    } else {
        if (thickPlates == 1)
            c.PlateThickness = 0.2;
        else if (inRange)
            c.PlateThickness = pitchCode == 3 ? 0.2 : 0.15;
    }
    if (c.PlatePitch <= 0) {
        c.HydraulicDiameter = 0;
    } else if (model <= 6) {
        c.HydraulicDiameter =
            HydraulicDiameter1011(c.ChannelPitch / 2, c.PlatePitch, c.PlateThickness, c.ProfileWidth, c.ProfileHeight);
    } else {
        c.HydraulicDiameter = LargeModelHydraulicDiameter();
    }
    return std::int16_t(model);
}

void ApplySidePanel(int /*model*/, int variant, int sidePanelCode, int forceCode4)
{
    CalcContext &c = ctx();
    c.FrameWidth = variant == 1 ? c.FrameWidthPair[1] : c.FrameWidthPair[0];
    const int code = forceCode4 == 1 ? 4 : sidePanelCode;
    switch (code) {
    case 1:
        c.EndAllowance = c.EndAllowanceTable[0];
        c.PanelFactor = c.PanelFactorPair1[0];
        break;
    case 2:
        c.EndAllowance = c.EndAllowanceTable[1];
        c.PanelFactor = c.PanelFactorPair1[1];
        break;
    case 3:
        c.EndAllowance = c.SideBar;
        c.PanelFactor = c.PanelFactorPair2[0];
        break;
    case 4:
        c.EndAllowance = 20;
        c.EndAllowance4 = 20;
        c.PanelFactor = c.PanelFactorPair2[0];
        break;
    default:
        break;
    }
    c.Margin = c.MarginPair[0];
    if (variant == 1) {
        c.Margin = c.MarginPair[1];
        c.PanelFactor = c.PanelFactorPair2[1];
    }
    const double k = (c.DoublePack && !c.CutPack) ? 4 : 2;
    c.OuterSide = c.PackSide + k * c.Margin;
    c.FreeSide = c.OuterSide - k * c.FrameWidth;
}

void SetCutPackMode(int code, int model, int mode)
{
    if (mode == 1)
        ctx().CutPack = (code == 2 && model > 14) ? 1 : 0;
    else if (mode == 2)
        ctx().CutPack = 1;
}

int IsCutPack()
{
    return ctx().CutPack == 1 ? 1 : 0;
}

double FreeWidth(int series, int model, double width, int mode)
{
    if (mode == 1 || mode == 2)
        return width - 2;
    if (mode == 3)
        return width - 2 * FrameProfileHeight(series, model);
    return FrameProfileHeight(series, model);
}

void SetCutSize(double x)
{
    if (x >= 50 && x <= 250) {
        ctx().CutSize = x;
    } else {
        ctx().CutSize = 0;
        ctx().CutPack = 0;
    }
}

void SetAuxMode(int mode)
{
    ctx().AuxMode = std::int16_t(mode);
}

void SetPaintedDamper(int code)
{
    ctx().PaintedDamper = std::int16_t(code);
}

double SafetyMultiplierOf(double safetyFactor)
{
    return (safetyFactor >= -50 && safetyFactor <= 50) ? 1.0 - safetyFactor / 100.0 : 1.0;
}

void SetSafetyMultiplier(double safetyFactor)
{
    ctx().SafetyMultiplier = SafetyMultiplierOf(safetyFactor);
}

void SetCustomer840(bool on)
{
    ctx().Customer840 = on ? 1 : 0;
    ctx().Customer840Thermal = on ? 1 : 0;
}

double MaterialSurcharge2()
{
    return 1.25;
}

double MaterialSurcharge3()
{
    return 2.1;
}

} // namespace norbato
