#include "QuitCheck.h"

#include "AppViewModel.h"
#include "LensLink.h"
#include "UsbSerialInterface.h"

using ConnectStates::ConnectState;
using UpdateStates::UpdateState;

QuitCheck::QuitCheck(AppViewModel &vm)
    : vm(vm)
{
}

bool QuitCheck::canTerminate()
{
    const bool messageShowing = vm.message()->show_message() || messageAsked;
    // An update runs from its start to its published end, the pauses at 19200 baud between its
    // images included: a user told to remove the lens then would break it off.
    const bool updating = vm.download_state() == UpdateState::Start;
    if (updating || LensLink::usbSerialInterface().firmwareUpdating()) {
        if (!messageShowing)
            tell("Common_UpdatingCannotEnd");
        return false;
    }
    if (vm.connect_state() != ConnectState::CONNECT_COMPLETE)
        return true;
    if (vm.is_safemode())
        return true;
    if (messageShowing)
        return false;
    tell("Common_AppEndError");
    return false;
}

void QuitCheck::tell(const char *key)
{
    // Messages come up one after another: until this one is answered, a second would only queue.
    messageAsked = true;
    vm.message()->showMessage(QLatin1String(key), [this] { messageAsked = false; });
}
