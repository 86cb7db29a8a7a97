#pragma once

// The application's models as QML sees them: the application model as the singleton `App`,
// through which every view reaches the others, the other models as types a page can take as a
// property, and the enumerations by their namespaces.
#include "AdjustItemModel.h"
#include "AppViewModel.h"
#include "BasicInfoViewModel.h"
#include "ButtonFunc.h"
#include "ButtonItemModel.h"
#include "ConnectState.h"
#include "FirmwareUpdateModel.h"
#include "HomeImageViewModel.h"
#include "LensSettingViewModel.h"
#include "MenuId.h"
#include "MessageTypes.h"
#include "MessageViewModel.h"
#include "MountType.h"
#include "PopupId.h"
#include "PopupViewModel.h"
#include "RingItemModel.h"
#include "UpdateState.h"
#include "UtilityInfoFileModel.h"

#include <QQmlEngine>

struct AppSingleton
{
    Q_GADGET
    QML_FOREIGN(AppViewModel)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    static AppViewModel *create(QQmlEngine *, QJSEngine *)
    {
        AppViewModel *app = &AppViewModel::shared();
        // The model outlives every engine; QML must never delete it.
        QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
        return app;
    }
};

// Uncreatable: every model is made and owned by the application model, which QML knows only as
// the singleton `App`: the environment every view reads.
struct BasicInfoViewModelType
{
    Q_GADGET
    QML_FOREIGN(BasicInfoViewModel)
    QML_NAMED_ELEMENT(BasicInfoViewModel)
    QML_UNCREATABLE("made by the application model")
};

struct ButtonItemModelType
{
    Q_GADGET
    QML_FOREIGN(ButtonItemModel)
    QML_NAMED_ELEMENT(ButtonItemModel)
    QML_UNCREATABLE("made by the application model")
};

struct RingItemModelType
{
    Q_GADGET
    QML_FOREIGN(RingItemModel)
    QML_NAMED_ELEMENT(RingItemModel)
    QML_UNCREATABLE("made by the application model")
};

struct AdjustItemModelType
{
    Q_GADGET
    QML_FOREIGN(AdjustItemModel)
    QML_NAMED_ELEMENT(AdjustItemModel)
    QML_UNCREATABLE("made by the application model")
};

struct LensSettingViewModelType
{
    Q_GADGET
    QML_FOREIGN(LensSettingViewModel)
    QML_NAMED_ELEMENT(LensSettingViewModel)
    QML_UNCREATABLE("made by the application model")
};

struct MessageViewModelType
{
    Q_GADGET
    QML_FOREIGN(MessageViewModel)
    QML_NAMED_ELEMENT(MessageViewModel)
    QML_UNCREATABLE("made by the application model")
};

struct PopupViewModelType
{
    Q_GADGET
    QML_FOREIGN(PopupViewModel)
    QML_NAMED_ELEMENT(PopupViewModel)
    QML_UNCREATABLE("made by the application model")
};

struct HomeImageViewModelType
{
    Q_GADGET
    QML_FOREIGN(HomeImageViewModel)
    QML_NAMED_ELEMENT(HomeImageViewModel)
    QML_UNCREATABLE("made by the application model")
};

struct FirmwareUpdateModelType
{
    Q_GADGET
    QML_FOREIGN(FirmwareUpdateModel)
    QML_NAMED_ELEMENT(FirmwareUpdateModel)
    QML_UNCREATABLE("made by the application model")
};

struct UtilityInfoFileModelType
{
    Q_GADGET
    QML_FOREIGN(UtilityInfoFileModel)
    QML_NAMED_ELEMENT(UtilityInfoFileModel)
    QML_UNCREATABLE("made by the application model")
};

namespace MenuIdsEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(MenuIds)
QML_NAMED_ELEMENT(MenuIds)
}

namespace ConnectStatesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ConnectStates)
QML_NAMED_ELEMENT(ConnectStates)
}

namespace MessageTypesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(MessageTypes)
QML_NAMED_ELEMENT(MessageTypes)
}

namespace PopupIdsEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(PopupIds)
QML_NAMED_ELEMENT(PopupIds)
}

namespace UpdateStatesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(UpdateStates)
QML_NAMED_ELEMENT(UpdateStates)
}

namespace MountTypesEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(MountTypes)
QML_NAMED_ELEMENT(MountTypes)
}

namespace ButtonFuncsEnums {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ButtonFuncs)
QML_NAMED_ELEMENT(ButtonFuncs)
}
