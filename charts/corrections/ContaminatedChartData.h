#pragma once

// The words the contamination chart data are written in (ContaminatedCharts.h shows a curve).
// Only the chart data files include this; everything is built at compile time.

#include <initializer_list>

#include "charts/corrections/ContaminatedCharts.h"

namespace rv5::contaminated_data {

constexpr ChartPoint Straight(double entryFt, double valueFt) {
    return {.entryFt = entryFt, .valueFt = valueFt, .shape = CellShape::Straight, .middleFt = 0, .equation = {}};
}

constexpr ChartPoint Parabola(double entryFt, double valueFt, double middleFt) {
    return {.entryFt = entryFt, .valueFt = valueFt, .shape = CellShape::Parabola, .middleFt = middleFt, .equation = {}};
}

constexpr ChartPoint Constant(double entryFt, double valueFt) {
    return {.entryFt = entryFt, .valueFt = valueFt, .shape = CellShape::Constant, .middleFt = 0, .equation = {}};
}

// valueFt is where the cell before ends; the cell itself follows its own equation.
constexpr ChartPoint OwnEquation(double entryFt, double valueFt, CellEquation equation) {
    return {
        .entryFt = entryFt, .valueFt = valueFt, .shape = CellShape::OwnEquation, .middleFt = 0, .equation = equation};
}

// A curve with too many points, or points out of order, fails to compile.
consteval ContaminatedDistanceCurve Curve(double leadInSlope, std::initializer_list<ChartPoint> points,
                                          double offChartThresholdFt) {
    if (points.size() < 1 || points.size() > kMaxChartPoints) {
        throw "a curve holds 1 to kMaxChartPoints chart points";
    }
    ContaminatedDistanceCurve curve{.leadInSlope = leadInSlope, .offChartThresholdFt = offChartThresholdFt};
    for (const ChartPoint& point : points) {
        if (curve.pointCount > 0 && !(curve.points[curve.pointCount - 1].entryFt < point.entryFt)) {
            throw "chart points ascend";
        }
        curve.points[curve.pointCount++] = point;
    }
    if (!(curve.points[curve.pointCount - 1].entryFt < offChartThresholdFt)) {
        throw "the off-chart threshold lies above the last chart point";
    }
    return curve;
}

// A surface with one curve per depth point (inches, ascending), slot 1 the shallowest.
consteval ContaminatedSurface Surface(DepthUse depthUse, std::initializer_list<double> depthsIn,
                                      std::initializer_list<ContaminatedDistanceCurve> curves) {
    if (curves.size() < 1 || curves.size() > kMaxDepthPoints || depthsIn.size() != curves.size()) {
        throw "one curve per depth point, at most kMaxDepthPoints";
    }
    if (depthUse == DepthUse::ExtendLowestInterval && curves.size() < 2) {
        throw "extending the lowest interval takes two depth points";
    }
    if (depthUse == DepthUse::NotRead && curves.size() != 1) {
        throw "a surface that does not read the depth has one curve";
    }
    ContaminatedSurface surface{.depthUse = depthUse, .curveCount = static_cast<int>(curves.size())};
    int slot = 1;
    for (double depth : depthsIn) {
        surface.depthIn[slot++] = depth;
    }
    slot = 1;
    for (const ContaminatedDistanceCurve& curve : curves) {
        surface.curves[slot++] = curve;
    }
    return surface;
}

// A surface whose depth is not read: one curve.
consteval ContaminatedSurface Surface(const ContaminatedDistanceCurve& curve) {
    return Surface(DepthUse::NotRead, {0}, {curve});
}

}  // namespace rv5::contaminated_data
