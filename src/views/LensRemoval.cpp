#include "LensRemoval.h"

#include "AppViewModel.h"
#include "CommDataFormat.h"
#include "LensClient.h"
#include "LocalizedText.h"

#include <QPointer>

using ConnectStates::ConnectState;

LensRemoval::LensRemoval(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
}

void LensRemoval::confirm()
{
    QPointer<LensRemoval> self(this);
    vm.message()->showYesNoMessage(LocalizedText::text(QStringLiteral("Header_LensRemovalConfirm")),
                                   [self] {
                                       if (self)
                                           self->remove();
                                   },
                                   {});
}

void LensRemoval::remove()
{
    // The question may have waited behind other messages: a lens already gone is left alone.
    if (vm.connect_state() != ConnectState::CONNECT_COMPLETE || m_removing)
        return;
    setRemoving(true);
    CommDataFormat frame;
    frame.makeDisconnectCommand();
    QPointer<LensRemoval> self(this);
    // Whatever the lens answers, the port closes, together with the state, on the GUI thread.
    LensClient::request(frame, [self](bool, const QByteArray &) {
        QMetaObject::invokeMethod(self, [self] {
            if (self)
                self->finish();
        }, Qt::QueuedConnection);
    });
}

void LensRemoval::finish()
{
    LensClient::closePort();
    vm.setConnect_state(ConnectState::NOT_CONNECT);
    vm.setSelected_menu(MenuIds::MenuId::CONNECT);
    setRemoving(false);
}

void LensRemoval::setRemoving(bool on)
{
    if (m_removing == on)
        return;
    m_removing = on;
    emit removingChanged();
}
