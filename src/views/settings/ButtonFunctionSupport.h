#pragma once

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// Whether the connected lens supports a button function; never for -1, an option left out.
class ButtonFunctionSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)

public:
    explicit ButtonFunctionSupport(QObject *parent = nullptr);

    int code() const { return m_code; }
    void setCode(int code);
    bool supported() const { return m_supported; }

signals:
    void codeChanged();
    void supportedChanged();

private:
    void refresh();

    const AppViewModel &app;
    int m_code = -1;
    bool m_supported = false;
};
