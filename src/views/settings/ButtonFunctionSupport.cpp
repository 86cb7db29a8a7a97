/*
 * Caches whether the lens supports one function code, asking again when the code or the lens's
 * support changes and signalling only when the answer flips.
 */
#include "ButtonFunctionSupport.h"

#include "AppViewModel.h"

ButtonFunctionSupport::ButtonFunctionSupport(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
    // No first refresh is needed, as the initial code -1 already agrees with an unsupported
    // answer.
    connect(app.basic_info(), &BasicInfoViewModel::supportChanged, this, [this] { refresh(); });
}

void ButtonFunctionSupport::setCode(int code)
{
    if (m_code == code)
        return;
    m_code = code;
    emit codeChanged();
    refresh();
}

void ButtonFunctionSupport::refresh()
{
    const bool now = m_code >= 0 && app.basic_info()->isButtonFunctionSupported(m_code);
    if (now == m_supported)
        return;
    m_supported = now;
    emit supportedChanged();
}
