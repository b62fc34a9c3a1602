#pragma once

// The program-wide shared records. The application creates one ProgramState at start-up
// and passes it by reference to every run, form and file routine; tests make a fresh one
// per case. A member that a run does not write keeps the value of the last run that did.

#include <optional>
#include <string>

#include "common/OneBased.h"

namespace rv5 {

constexpr int kPanelCount = 3;
constexpr int kWindBandCount = 5;  // 10 kt tailwind, calm, 10, 20, 30 kt headwind
constexpr int kSlotCount = 15;
constexpr int kInputRowCount = 16;

template <class T>
using PerPanel = OneBased<T, kPanelCount>;
template <class T>
using PerWindBand = OneBased<T, kWindBandCount>;

struct AppState {
    std::string ProgramFolder;
    std::string TailNumber = "N105RV";
    std::string ModelName = "RV-5";
    PerPanel<std::string> PanelTitleSuffix;
    std::string MainMode;  // "Takeoff", "Landing" or any other word for weight and balance
    bool ShowAgreementAtStart = false;
    double MainFormTop = 0;   // twips
    double MainFormLeft = 0;  // twips
    int StartFlag = 0;
    std::string VersionText = "1.0.4";
    int ActivePanel = 1;       // 1 to 3
    int ActivePanelIndex = 0;  // 0 to 2
    int TakeoffRowCount = 15;
    int LandingRowCount = 15;
    std::string LastAirportId;
    std::string DatabaseUpdateHost;  // the update server; empty until the user sets one
};

struct DisplayScheme {
    PerPanel<long> PanelBackColor;  // blue-green-red
    PerPanel<long> PanelForeColor;
    int FontScheme = 0;   // 0 original, 1 small, 2 medium, 3 large; 10 to 13 bold
    int Orientation = 1;  // 1 landscape
    double MinFormWidth = 0;
    double MinFormHeight = 0;
    int NightView = 0;  // -1 on, 0 off
    int WeightBalanceResizing = 0;
};

// One value per panel for each stored input row.
struct PanelInputs {
    PerPanel<double> FieldElevation;    // row 1
    PerPanel<double> RunwayHeading;     // row 2
    PerPanel<double> RunwayLength;      // row 3
    PerPanel<double> RunwaySlope;       // row 6
    PerPanel<double> AltimeterSetting;  // row 7
    PerPanel<double> OutsideAirTemp;    // row 8
    PerPanel<double> WindDirection;     // row 9
    PerPanel<double> WindSpeed;         // row 10
    PerPanel<double> SidGradient;       // row 11
    PerPanel<double> SidAltitude;       // row 12
    PerPanel<double> ObstacleHeight;    // row 13
    PerPanel<double> ObstacleDistance;  // row 14
};

struct PanelOptions {
    PerPanel<int> TakeoffFlaps;    // 1 flaps 15, 0 flaps 0
    PerPanel<int> TakeoffAntiIce;  // 1 on, 0 off
    PerPanel<int> LandingAntiIce;  // 1 on, 0 off
    PerPanel<int> UseEnteredWeight;
    // Runway condition code 0 to 6 per panel: element 1 the takeoff form's, 2 the landing form's.
    PerPanel<OneBased<int, 2>> RunwayCondition;
    PerPanel<int> TakeoffAntiskidIndex;  // 0 "Operative", 1 "Inoperative"
    PerPanel<int> LandingAntiskidIndex;
    PerPanel<int> AttenuatorsIndex;  // 0 "Auto", 1 "Stowed"
    PerPanel<double> TakeoffDepth;   // inches
    PerPanel<double> LandingDepth;   // inches
};

// The site and weather rows a run read, as it stored them; a row that was not a number has
// no value.
struct ReportInputs {
    std::optional<double> FieldElevation, RunwayHeading, RunwayLength, RunwaySlope, AltimeterSetting, OutsideAirTemp,
        WindDirection, WindSpeed, SidGradient, SidAltitude, ObstacleHeight, ObstacleDistance;
};

// What a panel report needs of the last takeoff "Go" of one panel, kept at that Go so that
// the report describes that run, whatever another panel or form has run since or the
// controls show now.
struct TakeoffReportCase {
    bool Ran = false;
    ReportInputs Inputs;
    bool SidChecked = false, ObstacleChecked = false, Flaps15 = false, AntiIceOn = false;
    int AntiskidIndex = -1, AttenuatorIndex = -1;  // -1 no selection
    int RunwayCondition = -1;                      // 0 to 6
    std::string DepthText;                         // as typed
    int AccountUnusedRunway = 0;
    std::string Verdict;
};

struct LandingReportCase {
    bool Ran = false;
    ReportInputs Inputs;
    bool AntiIceOn = false;
    int AntiskidIndex = -1;
    int RunwayCondition = -1;
    std::string DepthText;
    std::string LandingConfigCode;
    std::optional<double> HeadwindComponent;  // kt, none when the wind rows were not numbers
    std::string Verdict;
};

struct PanelOutputs {
    PerPanel<std::string> TakeoffTextA;
    PerPanel<std::string> TakeoffTextB;
    PerPanel<std::string> LandingTextA;
    PerPanel<std::string> LandingTextB;
    PerPanel<TakeoffReportCase> TakeoffReport;
    PerPanel<LandingReportCase> LandingReport;
};

struct PerformanceOptions {
    int AccountUnusedRunway = 0;
    std::string LandingConfigCode = "AL";  // "AL" or "AM"
    int ApproachSpeedChoice = 1;           // 1 Vref, 2 Vref + 10
};

// The one case being computed, by the takeoff or the landing run.
struct PerformanceCase {
    double PressureAltitude = 0;   // ft
    double OutsideAirTemp = 0;     // deg C
    double WorkingWeight = 0;      // lb, the weight every chart reads
    double HeadwindComponent = 0;  // kt, headwind positive
    double RunwayLength = 0;       // ft
    double RunwaySlope = 0;        // percent, uphill positive
    double FieldElevation = 0;     // ft
    double AltimeterSetting = 0;   // inHg, or hPa when above 100
    double IsaTemp = 0;            // deg C
    int ObstacleMode = 0;          // 0 none, 1 SID, 2 obstacle
    double ObstacleHeight = 0;     // ft
    double ObstacleDistance = 0;   // ft
    double EnteredWeight = 0;      // lb
    double ContaminatedMaxWeight = 0;  // lb
    int FlapsSetting = 0;          // 1 = flaps 15
    int AntiIceOn = 0;
    int AntiskidOperative = 0;
    int AttenuatorsAuto = 0;
    int RunwayCondition = 0;       // 0 to 6
    double ContaminantDepth = 0;   // inches
    int DryDataInUse = 0;
    int ObstacleSearchDryData = 0;
    int OffChart = 0;              // 0 or -1
};

struct WeightLimits {
    double MaxRampWeight = 0;
    double MaxTakeoffWeight = 0;
    double MaxLandingWeight = 0;
    double MaxZeroFuelWeight = 0;
    double MinChartWeight = 0;
    double MinLandingWeight = 0;
};

// The aircraft's weight limits (lb), as the start routine sets them.
constexpr WeightLimits kAircraftWeightLimits{
    .MaxRampWeight = 12500,
    .MaxTakeoffWeight = 12375,
    .MaxLandingWeight = 11500,
    .MaxZeroFuelWeight = 9300,
    .MinChartWeight = 8500,
    .MinLandingWeight = 8000,
};

struct ChartWorkspace {
    double ChartResult = 0;
    OneBased<double, kSlotCount> ChartSlots;
};

struct TakeoffResults {
    OneBased<double, 4> LimitWeights;  // 1 field length, 2 climb, 3 brake energy, 4 obstacle/SID
    double DryLimitWeight = 0;
    double WetLimitWeight = 0;
    double FieldLength = 0;
    PerWindBand<double> FieldLengthByWind;
    double DryFieldLength = 0;
    double WetFieldLength = 0;
    double DryDataGoverns = 0;
    double UnusedRunway = 0;
    double GradientDistance = 0;
    double RequiredGradient = 0;
    double SearchGradient = 0;
    double Tci = 0;
    double NetGradient = 0;
    PerWindBand<double> GradientByWind;
    double V1 = 0;
    PerWindBand<double> V1ByWind;
    double VR = 0;
    double V2 = 0;
    double Venr = 0;
    double DensityAltitude = 0;
    double ThrustSetting = 0;
    double BoundaryTemp = 0;
};

struct LandingResults {
    double WatLimitWeight = 0;
    double AntiIceWatLimitWeight = 0;
    double RunwayLimitWeight = 0;
    double LandingDistance = 0;
    PerWindBand<double> DistanceByWind;
    double LandingFieldLength = 0;
    double ApproachGradient = 0;
    OneBased<double, 3> ApproachGradientByWind;  // calm, 10 kt tailwind, 30 kt headwind
    double Vapp = 0;
    double Vref = 0;
};

struct WeightBalanceStation {
    std::string Name;
    double Arm = 0;
    double Weight = 0;
};

struct WeightBalanceLoading {
    double BasicOperatingWeight = 0;
    double BasicOperatingArm = 0;
    int MaxSeatStations = 24;
    int MaxBaggageStations = 10;
    OneBased<WeightBalanceStation, 24> SeatStations;
    OneBased<WeightBalanceStation, 10> BaggageStations;
    double RampFuel = 0;
    double TaxiFuel = 0;
    double FuelBurned = 0;
};

struct WeightBalanceResults {
    double RampWeight = 0, TakeoffWeight = 0, LandingWeight = 0, ZeroFuelWeight = 0;
    double RampCg = 0, TakeoffCg = 0, LandingCg = 0, ZeroFuelCg = 0;
    double RampForwardLimit = 0, TakeoffForwardLimit = 0, LandingForwardLimit = 0, ZeroFuelForwardLimit = 0;
    double RampAftLimit = 0, TakeoffAftLimit = 0, LandingAftLimit = 0, ZeroFuelAftLimit = 0;
    std::string SummaryText;
};

// Everything the program shares, default-constructed as at program start: the start
// routine's fixed values (identification, version, row counts, list sizes, weight limits)
// are set, everything else is zero or empty until the settings file or a run writes it.
struct ProgramState {
    AppState appState;
    DisplayScheme displayScheme;
    PanelInputs panelInputs;
    PanelOptions panelOptions;
    PanelOutputs panelOutputs;
    PerformanceOptions performanceOptions;
    PerformanceCase performanceCase;
    WeightLimits weightLimits = kAircraftWeightLimits;
    ChartWorkspace chartWorkspace;
    TakeoffResults takeoffResults;
    LandingResults landingResults;
    WeightBalanceLoading wbLoading;
    WeightBalanceResults wbResults;
};

}  // namespace rv5
