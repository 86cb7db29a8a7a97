/*
 * Keeps the label of one switch position current for QML. refresh() runs at construction, on model
 * changes and when setSw_id() picks another position, and it signals only if the visibility or the
 * text differs.
 */
#include "ReferenceButtonItem.h"

#include "AppViewModel.h"
#include "ModelChanges.h"

ReferenceButtonItem::ReferenceButtonItem(QObject *parent)
    : QObject(parent)
    , vm(AppViewModel::shared())
{
    ModelChanges::followApplication(vm, this, [this] { refresh(); });
    refresh();
}

void ReferenceButtonItem::setSw_id(int swId)
{
    if (position == swId)
        return;
    position = swId;
    emit sw_idChanged();
    refresh();
}

void ReferenceButtonItem::refresh()
{
    const QList<int> functions = vm.lens_setting()->bt_func();
    // Guards the index used on the next line: an empty function list or a position of -1 gives a
    // hidden item with an empty text.
    const bool held = position >= 0 && position < functions.size();
    const bool shown = held && vm.basic_info()->isButtonFunctionSupported(functions[position]);
    const QString text = shown ? vm.buttonFunctionLabel(position, true) : QString();
    if (shown == m_shown && text == m_text)
        return;
    m_shown = shown;
    m_text = text;
    emit changed();
}
