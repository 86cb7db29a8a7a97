#pragma once

// The enumerations the setting and function-description screens name in QML.
#include "AdjustFunc.h"
#include "FunctionType.h"
#include "RingFunc.h"

#include <QQmlEngine>

namespace FunctionTypesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(FunctionTypes)
QML_NAMED_ELEMENT(FunctionTypes)
}

namespace RingFuncsEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(RingFuncs)
QML_NAMED_ELEMENT(RingFuncs)
}

namespace AdjustFuncsEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AdjustFuncs)
QML_NAMED_ELEMENT(AdjustFuncs)
}
