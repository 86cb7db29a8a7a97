#pragma once

#include <QObject>
#include <algorithm>

// A closed range of real numbers; lowerBound is never above upperBound.
struct ClosedRange
{
    Q_GADGET
    Q_PROPERTY(double lowerBound MEMBER lowerBound)
    Q_PROPERTY(double upperBound MEMBER upperBound)

public:
    double lowerBound = 0;
    double upperBound = 0;

    // The nearest value of the range: below it the lower bound, above it the upper bound.
    double clamp(double x) const { return std::clamp(x, lowerBound, upperBound); }

    bool operator==(const ClosedRange &) const = default;
};
